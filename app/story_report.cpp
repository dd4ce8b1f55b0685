// The reports read the story through the chapter library, as the lint and the game do: a story
// the game would refuse is not described, its faults are named instead.
#include "app/story_report.h"

#include <system_error>

#include "content/chapter_library.h"
#include "content/story_graph.h"
#include "content/story_stats.h"

namespace summer {

namespace {

// Answers one report request in a straight line of checks: the folder exists, the story reads
// without faults, the chapter asked for is there. Each refusal writes to err and returns before
// out is touched, so out gets a whole report or nothing.
constexpr const char* program = "summerstory: ";

}  // namespace

int report_on_story(const StoryReportRequest& request, const AssetCatalog& assets, TextMeasure& measure,
                    std::ostream& out, std::ostream& err) {
    std::error_code io;
    // The error_code overload makes a path that cannot be examined count as no folder instead of
    // throwing.
    if (!std::filesystem::is_directory(request.folder, io)) {
        err << program << request.folder.string()
            << ": no such folder (give the folder of story.toml, or leave it out for the game's own story)\n";
        return exit_cannot_start;
    }
    std::vector<ScriptFault> faults;
    const ChapterLibrary library = read_chapter_folder(request.folder, assets, measure, faults, LintScope::structure);
    if (!faults.empty()) {
        for (const ScriptFault& fault : faults) err << program << fault.to_string() << '\n';
        err << program << faults.size() << (faults.size() == 1 ? " problem" : " problems")
            << " found; the story is described once it reads clean\n";
        return exit_cannot_start;
    }
    // A chapter asked for wins over the statistics: the json flag is not looked at on this path.
    if (request.graph_chapter) {
        const auto chapter = library.scripts.find(*request.graph_chapter);
        if (chapter == library.scripts.end()) {
            // The range comes from the number of scripts, so it is right only while chapters are
            // numbered from 1 without gaps: 17 scripts give "1 to 17".
            err << program << "the story in " << request.folder.string() << " has no chapter " << *request.graph_chapter
                << " (it has chapters 1 to " << library.scripts.size() << ")\n";
            return exit_cannot_start;
        }
        out << chapter_graph(*chapter->second);
        return exit_ok;
    }
    const StoryStats stats = story_stats(library);
    out << (request.json ? stats_json(stats) : stats_table(stats));
    return exit_ok;
}

}  // namespace summer
