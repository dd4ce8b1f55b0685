// The story engine's own assets: the game's manifest has them all, and a missing one is named.
#include "story/story_assets.h"

#include <gtest/gtest.h>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "tests/story/story_fixture.h"
#include "tests/support/game_cast.h"

namespace summer {
namespace {

TEST(StoryAssets, TheGamesManifestHoldsEveryAssetTheStoryDraws) {
    std::vector<ManifestFault> faults;
    const AssetCatalog assets = AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), faults);
    EXPECT_EQ(missing_story_assets(assets, &testing::game_cast()), std::vector<std::string>{});
}

TEST(StoryAssets, AMissingButtonAndLooksThatDoNotMatchAreNamed) {
    AssetCatalog assets = testing::story_test_assets();
    EXPECT_EQ(missing_story_assets(assets), std::vector<std::string>{});
    AssetCatalog broken;
    for (const auto& [name, info] : assets.sprites()) {
        if (name == "spr_button_choice") continue;
        SpriteInfo copy = info;
        if (name == "spr_head_player_menu" || name == "spr_npc_player") copy.frames.resize(3);
        broken.add_sprite(name, copy);
    }
    for (const auto& [name, file] : assets.named_backgrounds()) broken.add_background(Background::named(name), file);
    for (const auto& [name, font] : assets.fonts()) broken.add_font(name, font);
    EXPECT_EQ(missing_story_assets(broken, &testing::game_cast()),
              (std::vector<std::string>{
                  "asset manifest: no sprite 'spr_button_choice' (the choice buttons)",
                  "asset manifest: sprite 'spr_head_player_menu' has 3 frames, but the look chooser has 8 looks",
                  "asset manifest: sprite 'spr_npc_player' has 3 frames, but the look chooser has 8 looks"}));
}

}  // namespace
}  // namespace summer
