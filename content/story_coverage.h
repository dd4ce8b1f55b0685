// summerstory --coverage: every chapter of a story folder played down every path, and what a
// writer needs to hear of it: each text no path shows, each mark a path disproves, each text
// left unshown as its mark says, and each beat whose variants every path shows the same way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace summer {

class AssetCatalog;
class TextMeasure;

struct StoryCoverageReport {
    std::vector<std::string> faults;  // the story does not load: its faults, file:line: message
    std::vector<std::string> lines;   // one finding a line, file:line: message, then the sums
    bool unreached = false;  // a text no path shows without a mark, or a mark that a path disproves
};

// The folder holds the story's files, or its subfolder chapters/ does.
StoryCoverageReport cover_story_folder(const std::filesystem::path& folder, const AssetCatalog& assets,
                                       TextMeasure& measure);

}  // namespace summer
