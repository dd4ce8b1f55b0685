// The game's chapters read from its files: every chapter_NN.toml checked by the lint, and a
// stand-in for each chapter whose file is not there yet, so that every chapter scene leads on.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
};

// "chapter_01.toml".
std::string chapter_file_name(int number);

// Reads chapters/chapter_01.toml to chapter_18.toml (or another folder) and lints each file; any
// fault is appended. Also faults a file in the folder that is no chapter's.
ChapterLibrary load_chapter_library(const FileSource& files, const std::string& folder,
                                    const AssetCatalog& assets, TextMeasure& measure,
                                    std::vector<ScriptFault>& faults);

// The same checks on a folder on disk: the folder itself holds the chapter files, or its
// subfolder chapters/ does.
std::vector<ScriptFault> lint_chapter_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure);

// A short chapter that shows its start card, says it is not written yet and leads to the next
// scene as the real one would.
std::shared_ptr<const ChapterScript> stand_in_script(int number);
ChapterLibrary stand_in_library();

// The chapter scenes of every chapter in the library, and the empty scene after chapter 18.
void add_chapter_scenes(Engine& engine, const ChapterLibrary& library);

}  // namespace summer
