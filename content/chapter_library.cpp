// Loading, checking and registering the chapters.
#include "content/chapter_library.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <regex>
#include <system_error>
#include <thread>
#include <vector>

#include "content/chapter_catalogue.h"
#include "content/house_style.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "story/chapter_lint.h"
#include "story/chapter_scenes.h"

namespace summer {

std::string chapter_file_name(int number) { return "chapter_" + two_digits(number) + ".toml"; }

namespace {

// Far above the longest chapter (about 12 KB): a file larger than this is a mistake.
constexpr std::size_t chapter_file_cap = std::size_t{1} << 20;

struct ReadChapter {
    std::optional<std::string> text;
    std::string refused;  // why a file that is there could not be read
    ScriptLoad load;
};

// Reads and parses every chapter file. Parsing is about half of reading and checking the story
// and needs nothing but the text, so a few threads share it (the lint after it needs the text
// measure and stays on one). The files are read on this thread: a file source may keep state
// for each thread that reads. With no thread to be had, this one does it all.
std::array<ReadChapter, chapter_count + 1> read_chapters(const FileSource& files, const std::string& prefix) {
    std::array<ReadChapter, chapter_count + 1> chapters;
    for (int number = 1; number <= chapter_count; ++number) {
        ReadChapter& chapter = chapters[static_cast<std::size_t>(number)];
        FileRead file = files.read_file(prefix + chapter_file_name(number), chapter_file_cap);
        if (file.ok()) chapter.text = std::move(file.contents);
        if (file.status == FileRead::Status::refused) chapter.refused = "the chapter file " + file.error;
    }
    std::atomic<int> next{1};
    auto work = [&] {
        for (int number = next++; number <= chapter_count; number = next++) {
            ReadChapter& chapter = chapters[static_cast<std::size_t>(number)];
            if (chapter.text) {
                chapter.load = load_chapter_script(*chapter.text, files.describe(prefix + chapter_file_name(number)));
            }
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

// The house style, style.toml in the folder that holds the chapters folder, checked against every
// chapter that has a file. A folder without one is linted without it.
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
    const HouseStyle style = load_house_style(style_file.contents, name, faults);
    for (const auto& [number, script] : library.scripts) {
        if (std::find(library.missing.begin(), library.missing.end(), number) != library.missing.end()) continue;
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
    auto chapters = read_chapters(files, prefix);
    for (int number = 1; number <= chapter_count; ++number) {
        const std::string name = files.describe(prefix + chapter_file_name(number));
        ReadChapter& chapter = chapters[static_cast<std::size_t>(number)];
        if (!chapter.refused.empty()) faults.push_back({name, 0, chapter.refused});
        if (!chapter.text) {
            library.missing.push_back(number);
            library.scripts[number] = stand_in_script(number);
            continue;
        }
        ScriptLoad& load = chapter.load;
        faults.insert(faults.end(), load.faults.begin(), load.faults.end());
        if (!load.script) {
            library.scripts[number] = stand_in_script(number);
            continue;
        }
        if (load.script->number != number && load.script->number != 0) {
            faults.push_back({name, load.script->number_line,
                              "the file of chapter " + std::to_string(number) + " says number = " +
                                  std::to_string(load.script->number)});
        }
        load.script->number = number;
        // A scene that does not exist would leave the player in an empty scene: the chain is fixed.
        const ChapterRecord* record = find_chapter_record(number);
        if (record && load.script->next_scene_line && load.script->next_scene != record->next_scene) {
            faults.push_back({name, load.script->next_scene_line,
                              "next_scene of chapter " + std::to_string(number) + " must be \"" +
                                  std::string(record->next_scene) + "\""});
        }
        auto lint = lint_chapter(*load.script, assets, measure, scope);
        faults.insert(faults.end(), lint.begin(), lint.end());
        library.scripts[number] = std::make_shared<const ChapterScript>(std::move(*load.script));
    }
    static const std::regex chapter_name("chapter_(0[1-9]|1[0-8])\\.toml");
    for (const std::string& entry : files.list(folder.empty() ? "." : folder)) {
        if (entry.ends_with(".toml") && !std::regex_match(entry, chapter_name)) {
            faults.push_back({files.describe(prefix + entry), 1,
                              "not a chapter file: chapters are chapter_01.toml to chapter_18.toml"});
        }
    }
    return library;
}

std::vector<ScriptFault> lint_chapter_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure) {
    std::error_code error;
    const bool nested = std::filesystem::is_directory(folder / "chapters", error);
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

std::shared_ptr<const ChapterScript> stand_in_script(int number) {
    const ChapterRecord* record = find_chapter_record(number);
    auto script = std::make_shared<ChapterScript>();
    script->file = chapter_file_name(number);
    script->number = number;
    if (record) {
        script->title = std::string(record->title);
        script->music = std::string(record->music);
        script->next_scene = std::string(record->next_scene);
    }
    Beat first;
    first.frame = 0;
    first.body.fields.speaker = "story";
    first.body.fields.line = "This chapter is still being written.";
    Beat end;
    end.kind = BeatKind::end;
    end.frame = 1;
    Beat leave;
    leave.kind = BeatKind::leave;
    leave.frame = 2;
    script->beats = {first, end, leave};
    return script;
}

ChapterLibrary stand_in_library() {
    ChapterLibrary library;
    for (int number = 1; number <= chapter_count; ++number) {
        library.scripts[number] = stand_in_script(number);
        library.missing.push_back(number);
    }
    return library;
}

void add_chapter_scenes(Engine& engine, const ChapterLibrary& library, LineFaultReport report) {
    for (const auto& [number, script] : library.scripts) {
        if (library.lines_checked) {
            add_chapter_scene(engine, script);
            continue;
        }
        // Checked once, on the tick the chapter first opens (a few milliseconds a chapter), so
        // that the start does not grow with the story.
        auto checked = std::make_shared<std::shared_ptr<const ChapterScript>>();
        add_chapter_scene(engine, number, [script, checked, report](Engine& e) {
            if (!*checked) {
                const auto faults = lint_chapter(*script, e.assets(), e.measure(), LintScope::fit);
                *checked = faults.empty() ? script : stand_in_script(script->number);
                if (!faults.empty() && report) report(faults);
            }
            return *checked;
        });
    }
    add_empty_scene(engine, after_last_chapter_scene);
}

}  // namespace summer
