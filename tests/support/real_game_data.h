// The game's real data (the chapter files of the build's assets folder), read once per test
// binary, for tests that play the whole game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/headless/headless_renderer.h"

namespace summer::testing {

struct RealGameData {
    std::shared_ptr<const GameData> data;
    std::vector<std::string> faults;  // what the start-up checks found
};

// Lines are measured one pixel a character: how text fits is the content lint's test, not these.
inline const RealGameData& real_game_data() {
    static const RealGameData loaded = [] {
        RealGameData result;
        const DirectoryFileSource folder(SUMMER_ASSETS_DIR);
        std::vector<ManifestFault> manifest_faults;
        const AssetCatalog assets = AssetCatalog::load(folder, manifest_faults);
        FixedWidthMeasure measure(1, 24);
        result.data = load_game_data(folder, assets, measure, result.faults);
        return result;
    }();
    return loaded;
}

}  // namespace summer::testing
