// The writers' reports of summerstory on the real story's files: --stats and --graph N.
#pragma once

#include <ostream>

#include "app/session.h"

namespace summer {

// Reads the story of the request's folder as the game's start does (no line measured), then
// writes the figures or the chapter's graph to out. A missing folder or chapter, and every fault
// of the story, go to err as `summerstory: file:line: what is wrong`, with exit code 2.
int report_on_story(const StoryReportRequest& request, const AssetCatalog& assets, TextMeasure& measure,
                    std::ostream& out, std::ostream& err);

}  // namespace summer
