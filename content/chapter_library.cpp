// Loading, checking and registering the chapters.
#include "content/chapter_library.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <toml++/toml.h>

#include "content/house_style.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "story/checked_toml.h"
#include "story/chapter_lint.h"
#include "story/chapter_scenes.h"

namespace summer {

namespace {

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// A name of the list: a file of the story's own folder, never a path out of it.
bool is_plain_file_name(const std::string& name) {
    if (!name.ends_with(".toml") || name.size() <= 5) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    }) && !name.starts_with(".");
}

struct ListedChapter {
    std::string file;
    int line = 0;  // in the list
    bool unreached = false;
};

struct StoryList {
    std::vector<ListedChapter> chapters;  // chapter 1 first
    int unreached_line = 0;
    bool readable = false;  // the file could be read as TOML: what it lists is known
};

StoryList read_story_list(std::string_view text, const std::string& file, std::vector<ScriptFault>& faults) {
    StoryList list;
    auto fault = [&](int line, std::string message) { faults.push_back({file, line, std::move(message)}); };
    const auto parsed = parse_checked_toml(text, file, faults);
    if (!parsed) return list;
    list.readable = true;
    auto names = [&](const toml::node& node, const char* what, auto each) {
        const auto* array = node.as_array();
        if (!array) {
            fault(line_of(node), std::string(what) + " is a list of file names: [\"chapter_01.toml\"]");
            return;
        }
        for (const auto& element : *array) {
            auto name = element.value_exact<std::string>();
            if (!name || !is_plain_file_name(*name)) {
                fault(line_of(element), std::string("an entry of ") + what +
                                            " is the name of a .toml file in this folder, such as \"chapter_01.toml\"");
                continue;
            }
            each(*name, line_of(element));
        }
    };
    const toml::node* unreached = nullptr;
    for (const auto& [key, node] : *parsed) {
        if (key.str() == "chapters") {
            std::set<std::string> seen;
            names(node, "chapters", [&](const std::string& name, int line) {
                if (!seen.insert(name).second) {
                    fault(line, name + " is listed twice: a chapter has one place in the story");
                    return;
                }
                list.chapters.push_back({name, line});
            });
        } else if (key.str() == "unreached") {
            unreached = &node;
            list.unreached_line = line_of(node);
        } else {
            fault(line_of(node), "unknown key '" + std::string(key.str()) + "' (the list has chapters and unreached)");
        }
    }
    if (list.chapters.empty()) fault(1, "the story lists no chapters: chapters = [\"chapter_01.toml\", ...]");
    if (unreached) {
        names(*unreached, "unreached", [&](const std::string& name, int line) {
            auto listed = std::find_if(list.chapters.begin(), list.chapters.end(),
                                       [&](const ListedChapter& c) { return c.file == name; });
            if (listed == list.chapters.end()) {
                fault(line, name + " is under unreached but not under chapters");
            } else {
                listed->unreached = true;
            }
        });
    }
    return list;
}

struct ReadChapter {
    std::optional<std::string> text;
    ScriptLoad load;
};

// Reads and parses every chapter file. Parsing is about half of reading and checking the story
// and needs nothing but the text, so a few threads share it (the lint after it needs the text
// measure and stays on one). The files are read on this thread: a file source may keep state
// for each thread that reads. With no thread to be had, this one does it all.
std::vector<ReadChapter> read_chapters(const FileSource& files, const std::string& prefix, const StoryList& list) {
    std::vector<ReadChapter> chapters(list.chapters.size());
    for (std::size_t i = 0; i < chapters.size(); ++i) chapters[i].text = files.read(prefix + list.chapters[i].file);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < chapters.size(); i = next++) {
            ReadChapter& chapter = chapters[i];
            if (chapter.text) chapter.load = load_chapter_script(*chapter.text, files.describe(prefix + list.chapters[i].file));
        }
    };
    const unsigned helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (auto& thread : threads) thread.join();
    return chapters;
}

std::shared_ptr<const Cast> read_cast(const FileSource& files, const std::string& prefix, const AssetCatalog& assets,
                                      std::vector<ScriptFault>& faults) {
    const std::string name = files.describe(prefix + cast_file_name);
    auto text = files.read(prefix + cast_file_name);
    if (!text) {
        faults.push_back({name, 0, "the cast file is missing: every speaker of the story is listed there"});
        return nullptr;
    }
    CastLoad load = load_cast(*text, name);
    faults.insert(faults.end(), load.faults.begin(), load.faults.end());
    if (!load.cast) return nullptr;
    auto lint = lint_cast(*load.cast, assets);
    faults.insert(faults.end(), lint.begin(), lint.end());
    return std::make_shared<const Cast>(std::move(*load.cast));
}

// Which chapter a scene opens, if it is a chapter's scene.
std::optional<int> chapter_of_scene(const std::string& scene, int chapters) {
    for (int number = 1; number <= chapters; ++number) {
        if (scene == chapter_scene_name(number)) return number;
    }
    return std::nullopt;
}

// A chapter read from the list's file `listed` takes its place there: its number is the list's (a
// file that says another is a fault), its cast the story's, and its next scene must be one the
// story has, since a scene that does not exist would leave the player in an empty scene.
void take_place(ChapterScript& script, const std::string& listed, int number, int count,
                std::shared_ptr<const Cast> cast, std::vector<ScriptFault>& faults) {
    if (script.number != number && script.number != 0) {
        faults.push_back({script.file, script.number_line,
                          "number = " + std::to_string(script.number) + ", but " + listed + " is chapter " +
                              std::to_string(number) + " of " + story_file_name});
    }
    script.number = number;
    script.cast = std::move(cast);
    const std::string& next = script.next_scene;
    const std::string after_last = scene_after_last_chapter(count);
    if (script.next_scene_line && !chapter_of_scene(next, count) && next != story_end_scene && next != after_last) {
        faults.push_back({script.file, script.next_scene_line,
                          "next_scene \"" + next + "\" is no scene the story has: a chapter's scene (\"" +
                              chapter_scene_name(std::min(number + 1, count)) + "\"), \"" + story_end_scene +
                              "\" where the run of chapters ends, or \"" + after_last + "\""});
    }
}

// New Game opens chapter 1; each chapter's leave beat opens its next scene. A chapter that this
// chain does not reach is a fault unless the list says it is meant to be so, and the other way
// round.
void check_reach(const ChapterLibrary& library, const StoryList& list, const std::string& list_name,
                 std::vector<ScriptFault>& faults) {
    const int count = static_cast<int>(list.chapters.size());
    std::set<int> reached;
    std::map<int, int> opened_by;
    for (int number = 1; number <= count && !reached.contains(number);) {
        reached.insert(number);
        auto script = library.scripts.find(number);
        // A chapter that could not be read breaks the chain: where it leads is not known, and its
        // own fault is the one to mend.
        if (script == library.scripts.end()) return;
        auto next = chapter_of_scene(script->second->next_scene, count);
        if (!next) break;
        opened_by[*next] = number;
        number = *next;
    }
    for (int number = 1; number <= count; ++number) {
        const ListedChapter& listed = list.chapters[static_cast<std::size_t>(number - 1)];
        auto script = library.scripts.find(number);
        if (script == library.scripts.end()) continue;
        if (!reached.contains(number) && !listed.unreached) {
            faults.push_back({script->second->file, script->second->number_line ? script->second->number_line : 1,
                              "no scene opens chapter " + std::to_string(number) +
                                  ": New Game opens chapter 1 and each chapter's next_scene the one it names; if "
                                  "that is meant, list " + listed.file + " under unreached in " + story_file_name});
        } else if (reached.contains(number) && listed.unreached) {
            faults.push_back({list_name, list.unreached_line,
                              listed.file + " is under unreached, but " +
                                  (number == 1 ? std::string("New Game opens it")
                                               : "chapter " + std::to_string(opened_by[number]) + "'s next_scene opens it")});
        }
    }
}

// The house style, style.toml in the folder that holds the chapters folder, checked against every
// chapter. A folder without one is linted without it.
void lint_house_style_beside(const ChapterLibrary& library, const std::filesystem::path& folder,
                             std::vector<ScriptFault>& faults) {
    const DirectoryFileSource files(folder);
    const FileRead style_file = files.read_file("style.toml", default_read_cap);
    if (!style_file.exists()) return;
    const std::string name = files.describe("style.toml");
    if (!style_file.ok()) {
        faults.push_back({name, 0, style_file.error});
        return;
    }
    const HouseStyle style = load_house_style(style_file.contents, name, library.cast.get(), faults);
    for (const auto& [number, script] : library.scripts) {
        auto slips = lint_house_style(*script, style);
        faults.insert(faults.end(), slips.begin(), slips.end());
    }
}

}  // namespace

ChapterLibrary load_chapter_library(const FileSource& files, const std::string& folder,
                                    const AssetCatalog& assets, TextMeasure& measure,
                                    std::vector<ScriptFault>& faults, LintScope scope) {
    ChapterLibrary library;
    library.lines_checked = scope != LintScope::structure;
    const std::string prefix = folder.empty() || folder == "." ? std::string() : folder + "/";
    const std::string list_name = files.describe(prefix + story_file_name);
    const auto list_text = files.read(prefix + story_file_name);
    if (!list_text) {
        faults.push_back({list_name, 0, "the chapter list is missing: it names the story's chapters in order"});
        return library;
    }
    const StoryList list = read_story_list(*list_text, list_name, faults);
    library.cast = read_cast(files, prefix, assets, faults);
    auto chapters = read_chapters(files, prefix, list);
    const int count = static_cast<int>(list.chapters.size());
    library.chapter_count = count;
    for (int number = 1; number <= count; ++number) {
        const ListedChapter& listed = list.chapters[static_cast<std::size_t>(number - 1)];
        ReadChapter& chapter = chapters[static_cast<std::size_t>(number - 1)];
        if (!chapter.text) {
            faults.push_back({list_name, listed.line,
                              "chapter " + std::to_string(number) + "'s file " + listed.file + " does not exist"});
            continue;
        }
        ScriptLoad& load = chapter.load;
        faults.insert(faults.end(), load.faults.begin(), load.faults.end());
        if (!load.script) continue;
        take_place(*load.script, listed.file, number, count, library.cast, faults);
        auto lint = lint_chapter(*load.script, assets, measure, scope);
        faults.insert(faults.end(), lint.begin(), lint.end());
        if (listed.unreached) library.unreached.push_back(number);
        library.scripts[number] = std::make_shared<const ChapterScript>(std::move(*load.script));
        library.files[number] = prefix + listed.file;
    }
    check_reach(library, list, list_name, faults);
    // Which files a list that cannot be read names is not known: its own fault is the one to mend.
    std::set<std::string> known{story_file_name, cast_file_name};
    for (const ListedChapter& listed : list.chapters) known.insert(listed.file);
    for (const std::string& entry : list.readable ? files.list(folder.empty() ? "." : folder) : std::vector<std::string>{}) {
        if (entry.ends_with(".toml") && !known.contains(entry)) {
            faults.push_back({files.describe(prefix + entry), 1,
                              std::string("not a chapter of the story: ") + story_file_name + " does not list it"});
        }
    }
    return library;
}

namespace {

// A folder given on the command line holds the story's files itself, or in its subfolder chapters/.
bool holds_chapters_folder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "chapters", error);
}

}  // namespace

ChapterLibrary read_chapter_folder(const std::filesystem::path& folder, const AssetCatalog& assets,
                                   TextMeasure& measure, std::vector<ScriptFault>& faults, LintScope scope) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        faults.push_back({folder.string(), 0, "no such folder"});
        return {};
    }
    const DirectoryFileSource files(folder);
    return load_chapter_library(files, holds_chapters_folder(folder) ? "chapters" : ".", assets, measure, faults, scope);
}

std::vector<ScriptFault> lint_chapter_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure) {
    std::error_code error;
    const bool nested = holds_chapters_folder(folder);
    std::vector<ScriptFault> faults;
    if (!std::filesystem::is_directory(folder, error)) {
        faults.push_back({folder.string(), 0, "no such folder"});
        return faults;
    }
    DirectoryFileSource files(folder);
    const ChapterLibrary library = load_chapter_library(files, nested ? "chapters" : ".", assets, measure, faults);
    const std::filesystem::path chapters = nested ? folder / "chapters" : folder.has_filename() ? folder : folder.parent_path();
    lint_house_style_beside(library, chapters.parent_path(), faults);
    return faults;
}

std::shared_ptr<const ChapterScript> reread_chapter(const FileSource& files, const ChapterSources& sources, int number,
                                                    const AssetCatalog& assets, TextMeasure& measure,
                                                    std::vector<ScriptFault>& faults) {
    const auto file = sources.files.find(number);
    if (file == sources.files.end()) {
        faults.push_back({story_file_name, 0, "chapter " + std::to_string(number) + " was not read from a file"});
        return nullptr;
    }
    const std::string name = files.describe(file->second);
    const FileRead read = files.read_file(file->second, default_read_cap);
    if (!read.ok()) {
        faults.push_back({name, 0, read.exists() ? "the file " + read.error : "the file is missing"});
        return nullptr;
    }
    ScriptLoad load = load_chapter_script(read.contents, name);
    faults.insert(faults.end(), load.faults.begin(), load.faults.end());
    if (!load.script) return nullptr;
    const std::string listed = std::filesystem::path(file->second).filename().string();
    take_place(*load.script, listed, number, sources.chapter_count, sources.cast, faults);
    auto lint = lint_chapter(*load.script, assets, measure, LintScope::everything);
    faults.insert(faults.end(), lint.begin(), lint.end());
    if (!faults.empty()) return nullptr;
    return std::make_shared<const ChapterScript>(std::move(*load.script));
}

PlayedChapters add_chapter_scenes(Engine& engine, const ChapterLibrary& library, const LineFaultReport& report) {
    auto played = std::make_shared<std::map<int, PlayedChapter>>();
    for (const auto& [number, script] : library.scripts) {
        (*played)[number] = {script, library.lines_checked};
        // A chapter read without measuring is checked once, on its first tick after the one that
        // opened it (a few milliseconds a chapter, which would come on top of the music and the
        // pictures the opening tick starts), so that the start does not grow with the story.
        // The binding copied by name: clang 14 cannot capture a structured binding itself.
        add_chapter_scene(
            engine, number, [played, number = number](Engine&) { return played->at(number).script; },
            [played, number = number, report](Engine& e) {
                PlayedChapter& chapter = played->at(number);
                if (chapter.lines_checked) return;
                chapter.lines_checked = true;
                const auto faults = lint_chapter(*chapter.script, e.assets(), e.measure(), LintScope::fit);
                if (!faults.empty() && report) report(faults);
            });
    }
    add_empty_scene(engine, scene_after_last_chapter(library.chapter_count));
    return played;
}

std::vector<int> played_chapters(const ChapterLibrary& library) {
    std::vector<int> played;
    for (const auto& [number, script] : library.scripts) {
        if (std::find(library.unreached.begin(), library.unreached.end(), number) == library.unreached.end()) {
            played.push_back(number);
        }
    }
    return played;
}

}  // namespace summer
