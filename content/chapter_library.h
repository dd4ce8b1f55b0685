// The game's chapters read from its files: every chapter_NN.toml checked by the lint, and a
// stand-in for each chapter whose file is not there yet, so that every chapter scene leads on.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/chapter_lint.h"
#include "story/chapter_script.h"
#include "story/script_loader.h"

namespace summer {

class AssetCatalog;
class Engine;
class FileSource;
class TextMeasure;

struct ChapterLibrary {
    std::map<int, std::shared_ptr<const ChapterScript>> scripts;  // by chapter number, 1 to 18
    std::vector<int> missing;  // chapters without a file, played by their stand-in
    // False when the library was read without measuring its lines (the game's start): each
    // chapter's lines are then checked when its scene first opens.
    bool lines_checked = true;
};

// Told the faults a chapter's lines have when its scene first opens; the chapter is then played
// by its stand-in, never shown with a line that overflows its box.
using LineFaultReport = std::function<void(const std::vector<ScriptFault>&)>;

// "chapter_01.toml".
std::string chapter_file_name(int number);

// Reads chapters/chapter_01.toml to chapter_18.toml (or another folder) and lints each file; any
// fault is appended. Also faults a file in the folder that is no chapter's. With
// LintScope::structure no line is measured (lines_checked is false).
ChapterLibrary load_chapter_library(const FileSource& files, const std::string& folder,
                                    const AssetCatalog& assets, TextMeasure& measure,
                                    std::vector<ScriptFault>& faults,
                                    LintScope scope = LintScope::everything);

// The same checks on a folder on disk: the folder itself holds the chapter files, or its
// subfolder chapters/ does.
std::vector<ScriptFault> lint_chapter_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure);

// A short chapter that shows its start card, says it is not written yet and leads to the next
// scene as the real one would.
std::shared_ptr<const ChapterScript> stand_in_script(int number);
ChapterLibrary stand_in_library();

// The chapter scenes of every chapter in the library, and the empty scene after chapter 18. The
// lines of a library read without measuring them are checked as each chapter first opens, with
// the engine's text measure; faults go to the report.
void add_chapter_scenes(Engine& engine, const ChapterLibrary& library, LineFaultReport report = {});

}  // namespace summer
