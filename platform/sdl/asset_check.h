// The check of every manifest entry before the window opens: each sprite frame, background, track,
// sound and font must be a file that loads, and the names the game itself draws must exist. Each
// fault names the asset and its file, so a broken asset stops the game at start with a message
// instead of leaving a blank screen later.
#pragma once

#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/ttf_text_measure.h"

namespace summer {

struct RequiredAssets {
    std::vector<std::string> sprites;
    std::vector<std::string> fonts;
};

// The names the platform itself draws with (the default font, the house advert).
RequiredAssets platform_required_assets(bool adverts_enabled);

// Needs no window and no SDL video. Returns one "file: what is wrong" line per fault.
std::vector<std::string> check_assets(const AssetCatalog& assets, const FileSource& files,
                                      const RequiredAssets& required);

// The same check in two halves, for two threads: everything but the fonts, which needs no
// FreeType; and the fonts, opened by the measure that will use them (FreeType is not to be used
// from two threads at once). The first half's faults come first.
std::vector<std::string> check_asset_files(const AssetCatalog& assets, const FileSource& files,
                                           const RequiredAssets& required);
std::vector<std::string> check_fonts(const AssetCatalog& assets, const FileSource& files,
                                     const RequiredAssets& required, TtfTextMeasure& measure);

}  // namespace summer
