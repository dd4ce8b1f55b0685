// The coverage report of a story folder.
#include "content/story_coverage.h"

#include <algorithm>

#include "content/chapter_library.h"
#include "platform/file_source.h"
#include "platform/trace.h"
#include "story/chapter_coverage.h"

namespace summer {

namespace {

// A text as a finding quotes it: whole if short, else its first words.
std::string quoted(const std::string& text) {
    // A text of up to 72 bytes is quoted whole. A longer one is cut at the last space at or before
    // index 72, so the cut falls between words. With no space there, or only one at index 0, the
    // cut is at 72 itself, so the quote is never just the dots.
    constexpr std::size_t most = 72;
    if (text.size() <= most) return quote_text(text);
    const std::size_t cut = text.rfind(' ', most);
    return quote_text(text.substr(0, cut == std::string::npos || cut == 0 ? most : cut) + " ...");
}

// The line is kept apart from the message so that findings can be sorted by number; the file name
// goes in front only when the report line is written.
struct Finding {
    int line = 0;
    std::string message;
};

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

StoryCoverageReport cover_story_folder(const std::filesystem::path& folder, const AssetCatalog& assets,
                                       TextMeasure& measure) {
    StoryCoverageReport report;
    // With an error code the directory test returns false instead of throwing, so a folder that
    // cannot be examined ends in the same fault as one that does not exist.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        report.faults.push_back(folder.string() + ": no such folder");
        return report;
    }
    const bool nested = std::filesystem::is_directory(folder / "chapters", error);
    const DirectoryFileSource files(folder);
    std::vector<ScriptFault> faults;
    const ChapterLibrary library =
        load_chapter_library(files, nested ? "chapters" : ".", assets, measure, faults, LintScope::structure);
    for (const auto& fault : faults) report.faults.push_back(fault.to_string());
    // A single fault stops the report before any chapter is played: `lines` stays empty and
    // `unreached` stays false, so a caller has to look at `faults` before it trusts either.
    if (!faults.empty()) return report;

    std::size_t texts = 0, unreached = 0, marked = 0, disproved = 0, never_varying = 0;
    int paths = 0, places = 0;
    for (const auto& [number, script] : library.scripts) {
        const ChapterCoverage chapter = cover_chapter(script, assets);
        texts += static_cast<std::size_t>(chapter.texts);
        unreached += chapter.unreached.size();
        marked += chapter.marked.size();
        disproved += chapter.shown_marked.size();
        never_varying += chapter.never_varying.size();
        paths += chapter.paths;
        places += chapter.places;
        std::vector<Finding> findings;
        for (const auto& text : chapter.unreached) {
            findings.push_back({text.line, "no path shows this text: " + quoted(text.text)});
        }
        for (const auto& text : chapter.shown_marked) {
            findings.push_back({text.line, "a path shows this text, though the unreached mark at line " +
                                               std::to_string(text.mark_line) + " says none does: " + quoted(text.text)});
        }
        for (const auto& text : chapter.marked) {
            findings.push_back({text.line, "no path shows this text, as the unreached mark at line " +
                                               std::to_string(text.mark_line) + " says: " + quoted(text.text)});
        }
        for (const auto& text : chapter.never_varying) {
            findings.push_back({text.line, "every path shows this beat's variants the same way: " + quoted(text.text)});
        }
        // The findings were gathered kind by kind, and the sort puts them in the order of the
        // script. Being stable, it leaves two findings on one line in the order of the loops
        // above.
        std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
        for (const auto& finding : findings) {
            report.lines.push_back(script->file + ":" + std::to_string(finding.line) + ": " + finding.message);
        }
    }
    // Only a text unreached without a mark or a disproved mark sets this. Texts unreached as
    // marked and variants that never vary are reported without it.
    report.unreached = unreached > 0 || disproved > 0;
    // Shown is what is left of the texts: 10 texts with 2 unreached and 3 marked give 5 shown. A
    // text with a disproved mark is not subtracted, so it counts as shown. The clause on disproved
    // marks appears only when there are some.
    report.lines.push_back("coverage: " + count(library.scripts.size(), "chapter", "chapters") + ", " +
                           count(texts, "text", "texts") + ": " + std::to_string(texts - unreached - marked) +
                           " shown, " + std::to_string(marked) + " unreached as marked, " + std::to_string(unreached) +
                           " unreached" + (disproved ? ", " + count(disproved, "mark", "marks") + " disproved" : "") +
                           "; " + count(never_varying, "variant that never varies", "variants that never vary") +
                           "; " + count(static_cast<std::size_t>(paths), "path", "paths") + " through " +
                           count(static_cast<std::size_t>(places), "place", "places"));
    return report;
}

}  // namespace summer
