// Every path through a chapter, played by the real chapter controller on the headless engine, to
// find the texts no path shows: each option at each choice, each love score the chapter reads
// starting at 0 and above 0, and each tap order the engine allows (a tap while a response is on
// its way or the wait for it, a tap beside the choice buttons or the look chooser). A text counts
// as shown when it is on screen at the end of a tick: one that the next beat replaces in the same
// tick is never seen. A path ends at the chapter's end beat, or where it reaches a place that
// another path has already played on from (the same frame, pick, scores, speaker and moment).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/chapter_script.h"

namespace summer {

class AssetCatalog;

// One authored text: a line of a beat or of a variant, or an option's label.
struct AuthoredText {
    int line = 0;  // where the chapter file writes it
    std::string text;
    int mark_line = 0;  // the unreached mark over it, if any
    std::string mark;   // and the reason it gives
};

struct ChapterCoverage {
    int texts = 0;                            // authored texts in the chapter
    std::vector<AuthoredText> unreached;      // no path shows them and no mark says so
    std::vector<AuthoredText> marked;         // no path shows them, as their mark says
    std::vector<AuthoredText> shown_marked;   // a path shows them though a mark says none does
    std::vector<AuthoredText> never_varying;  // the first text of each beat with variants that
                                              // every path shows the same way (speaker and line)
    int paths = 0;   // paths played, each to its end or to a place already played on from
    int places = 0;  // different places met
    bool faulty() const { return !unreached.empty() || !shown_marked.empty(); }
};

// The chapter's sprites (the buttons a path taps) come from the assets. Nothing is written: the
// paths play with a save folder that does not exist.
ChapterCoverage cover_chapter(const std::shared_ptr<const ChapterScript>& script, const AssetCatalog& assets);

}  // namespace summer
