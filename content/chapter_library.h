// The game's story read from its files: the chapter list (story.toml), the cast (cast.toml) and
// every chapter file the list names, each checked by the lint. How many chapters there are, and
// in which order they are numbered, is the list's to say.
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
#include "story/speakers.h"

namespace summer {

class AssetCatalog;
class Engine;
class FileSource;
class TextMeasure;

inline constexpr const char* story_file_name = "story.toml";
inline constexpr const char* cast_file_name = "cast.toml";
// Where the run of chapters ends: the scene after the last chapter that is played.
inline constexpr const char* story_end_scene = "myroom_staytuned";

struct ChapterLibrary {
    std::map<int, std::shared_ptr<const ChapterScript>> scripts;  // by chapter number, from 1
    std::shared_ptr<const Cast> cast;
    std::vector<int> unreached;  // chapters that no scene opens, as the list says
    // The file of each chapter read, relative to the file source's root; and how many the list has.
    std::map<int, std::string> files;
    int chapter_count = 0;
    // False when the library was read without measuring its lines (the game's start): each
    // chapter's lines are then checked when its scene first opens.
    bool lines_checked = true;
};

// Told the faults a chapter's lines have when its scene first opens; the chapter plays as written.
using LineFaultReport = std::function<void(const std::vector<ScriptFault>&)>;

// What reading one chapter again needs of the library it came from.
struct ChapterSources {
    std::map<int, std::string> files;  // as in the library
    std::shared_ptr<const Cast> cast;
    int chapter_count = 0;
};

// The script each chapter scene opens, by chapter number: a developer's reload puts a chapter's
// new script here, so that its scene opens that one from then on.
struct PlayedChapter {
    std::shared_ptr<const ChapterScript> script;
    bool lines_checked = true;  // false: its lines are checked on its first tick after its scene opens
};
using PlayedChapters = std::shared_ptr<std::map<int, PlayedChapter>>;

// Reads the chapter list, the cast and every chapter of a folder (chapters/, or another) and lints
// each; any fault is appended. A listed file that is missing, a chapter that no scene reaches, a
// portrait that is not in the manifest and a file in the folder that the list does not name are
// faults too. A chapter that cannot be read is left out of the library. With LintScope::structure
// no line is measured (lines_checked is false).
ChapterLibrary load_chapter_library(const FileSource& files, const std::string& folder,
                                    const AssetCatalog& assets, TextMeasure& measure,
                                    std::vector<ScriptFault>& faults,
                                    LintScope scope = LintScope::everything);

// The story of a folder on disk, read and checked as load_chapter_library does: the folder itself
// holds the story's files, or its subfolder chapters/ does. A folder that does not exist is a fault.
ChapterLibrary read_chapter_folder(const std::filesystem::path& folder, const AssetCatalog& assets,
                                   TextMeasure& measure, std::vector<ScriptFault>& faults,
                                   LintScope scope = LintScope::everything);

// The same checks on a folder on disk: the folder itself holds the story's files, or its
// subfolder chapters/ does.
std::vector<ScriptFault> lint_chapter_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure);

// Reads one chapter again from its file, with every check it had when the library was read (its
// place in the list, its next scene, the whole lint): the new script, or nothing with the faults.
std::shared_ptr<const ChapterScript> reread_chapter(const FileSource& files, const ChapterSources& sources, int number,
                                                    const AssetCatalog& assets, TextMeasure& measure,
                                                    std::vector<ScriptFault>& faults);

// The chapters that play reaches, in order: every chapter of the library that is not unreached.
// Continue opens these, and no other.
std::vector<int> played_chapters(const ChapterLibrary& library);

// The chapter scenes of every chapter in the library, and the empty scene after the last. The
// lines of a library read without measuring them are checked as each chapter first opens, with
// the engine's text measure; faults go to the report.
PlayedChapters add_chapter_scenes(Engine& engine, const ChapterLibrary& library, const LineFaultReport& report = {});

}  // namespace summer
