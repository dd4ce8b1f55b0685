// What the game foresees of the coming ticks, held against what they do: over the golden
// transcripts' replays, the whole road at a reader's pace, and a chapter read with auto-advance
// and skipping, every tick that comes without input inside a stretch the engine said was still
// draws the same frame and emits nothing. A window sleeps across such stretches; a wrong claim
// would show a frame late.
#include <gtest/gtest.h>

#include <optional>

#include "app/game.h"
#include "bench/playthrough.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/house_advert.h"
#include "state/store.h"
#include "tests/support/golden_plans.h"
#include "tests/support/real_game_data.h"
#include "tests/support/still_claims.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

using testing::StillClaims;

class StillOverGoldenReplays : public ::testing::TestWithParam<testing::Plan> {};

TEST_P(StillOverGoldenReplays, EveryTickForeseenStillIsStill) {
    testing::TempFolder folder;
    StillClaims claims;
    testing::play_plan(GetParam(), folder.path(), [&](const Engine& engine, std::span<const InputEvent> inputs) {
        claims.after_tick(engine, !inputs.empty());
    });
    // A line every 12 ticks leaves few stretches at rest (a new speaker's portrait comes in over
    // 16 ticks, a popup rises for seconds); the whole road below reads slower.
    EXPECT_TRUE(claims.held()) << claims.faults();
    ::testing::Test::RecordProperty("ticks_checked", static_cast<int>(claims.checked()));
}

INSTANTIATE_TEST_SUITE_P(Chapters, StillOverGoldenReplays, ::testing::ValuesIn(testing::plans()),
                         [](const auto& info) { return info.param.name(); });

// The real game on the headless backend, drawing through the filter that sees changed frames,
// with the house advert, and every tick told to the claims.
struct ForeseeingGame {
    testing::TempFolder folder;
    DirectoryFileSource files{SUMMER_ASSETS_DIR};
    HeadlessPlatform headless;
    ChangedFrameRenderer frames{headless.renderer};
    HouseAdvert ads{headless.assets, headless.trace, true};
    std::optional<Engine> engine;
    StillClaims claims;

    ForeseeingGame() {
        std::vector<ManifestFault> faults;
        headless.assets = AssetCatalog::load(files, faults);
        headless.save_dir = folder.path();
        headless.prompt.answer_next("Sam");
        Platform platform = headless.platform();
        platform.renderer = &frames;
        ads.prepare_art_with(&frames);
        platform.ads = &ads;
        engine.emplace(platform);
        assemble_game(*engine, testing::real_game_data().data);
        engine->start();
    }

    void tick(std::optional<InputEvent> input = std::nullopt) {
        if (input) {
            engine->tick({&*input, 1});
        } else {
            engine->tick();
        }
        claims.after_tick(*engine, input.has_value());
    }
    void wait(int ticks) {
        for (int i = 0; i < ticks; ++i) tick();
    }
    bool tap_entity(const std::string& kind) {
        Entity* entity = engine->topmost(kind);
        const auto box = entity ? engine->bounds(*entity) : std::nullopt;
        if (!box) return false;
        tick(InputEvent::tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2));
        return true;
    }
};

TEST(StillTicks, EveryTickForeseenStillIsStillOnTheWholeRoadAtAReadersPace) {
    ForeseeingGame game;
    Playthrough road(*game.engine);
    // Long enough after each tap for the portraits, fades and popups to come to rest.
    road.set_pace(40);
    road.set_tick_observer([&](bool tapped) { game.claims.after_tick(*game.engine, tapped); });
    ASSERT_TRUE(road.run_to_stay_tuned()) << road.error();
    EXPECT_TRUE(game.claims.held()) << game.claims.faults();
    EXPECT_GT(game.ads.shows(), 0) << "the road passes the chapter-end advert";
    // A line read at rest is foreseen still for good: most of the road's ticks are held to it.
    EXPECT_GT(game.claims.said_for_good(), road.stats().ticks / 4);
    EXPECT_GT(game.claims.checked(), road.stats().ticks / 4);
}

TEST(StillTicks, AutoAdvanceAndSkippingForeseeTheirNextTap) {
    ForeseeingGame game;
    game.tick(InputEvent::tap(400, 300));
    game.wait(60);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    game.tick(InputEvent::press(Key::a));
    // Auto-advance reads the start card on and waits at the look chooser; Confirm and a tap past
    // the name prompt, then it reads on to the first choice by itself.
    for (int i = 0; i < 60 * 60 && game.engine->count("button_confirm_look") == 0; ++i) game.tick();
    ASSERT_TRUE(game.tap_entity("button_confirm_look"));
    game.wait(20);
    game.tick(InputEvent::tap(400, 590));
    const double at_name = store_of(*game.engine).current_frame;
    for (int i = 0; i < 60 * 120 && game.engine->count("button_choice_a") == 0; ++i) game.tick();
    ASSERT_GT(store_of(*game.engine).current_frame, at_name + 2) << "auto-advance read on";
    ASSERT_TRUE(game.tap_entity("button_choice_a"));
    game.wait(600);
    // Skipping, unseen lines too, taps on every few ticks until the next choice.
    game.headless.preferences.set(preference("skip_unseen"), 1);
    game.tick(InputEvent::press(Key::tab));
    ASSERT_TRUE(store_of(*game.engine).skipping);
    for (int i = 0; i < 60 * 60 && store_of(*game.engine).skipping; ++i) game.tick();
    game.wait(120);
    EXPECT_TRUE(game.claims.held()) << game.claims.faults();
    EXPECT_GT(game.claims.checked(), 600);
}

}  // namespace
}  // namespace summer
