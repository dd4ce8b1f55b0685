// The desktop's house advert: a show needs a preload, covers the screen, alternates its frames,
// is closed by the first tap (which the game never sees), and a setting turns it off.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/house_advert.h"

namespace summer {
namespace {

// Runs a real engine on the headless platform with the house advert put in as its advert service.
// The one scene holds an entity that counts the taps reaching the game. Tests call the advert
// directly to preload and show, then send taps through the engine's tick, so the count tells
// whether the advert or the game got them. What the advert did is read from its state, the drawn
// frame and the trace.
struct Tapped : Entity {
    Tapped() : Entity("tapped") {}
    void on_any_tap(double, double) override { ++taps; }
    int taps = 0;
};

// The order of the members matters: they are destroyed in reverse, so the engine goes before the
// advert it points to, and both go before the headless platform.
struct AdvertGame : ::testing::Test {
    HeadlessPlatform headless;
    std::unique_ptr<HouseAdvert> advert;
    std::unique_ptr<Engine> engine;
    // Null until the scene's builder has run; the tests read it only after a tick.
    Tapped* tapped = nullptr;

    // The art, when wanted, is two frames of 800 x 600, registered before the advert is made.
    void start(bool enabled, bool with_art) {
        if (with_art) {
            headless.assets.add_sprite("spr_house_advert", {{"a.svg", "b.svg"}, 800, 600, 0, 0});
        }
        headless.trace.set_recording(true);
        advert = std::make_unique<HouseAdvert>(headless.assets, headless.trace, enabled);
        Platform platform = headless.platform();
        // Has to be swapped in before the engine is built from this platform.
        platform.ads = advert.get();
        engine = std::make_unique<Engine>(platform);
        engine->add_scene("s", [this](Engine& e) { tapped = &e.create<Tapped>(0, 0); });
        engine->set_first_scene("s");
        engine->start();
    }
    // One tick with one event; the span views a local, which outlives the call.
    void tap() {
        const InputEvent event = InputEvent::tap(400, 300);
        engine->tick({&event, 1});
    }
    // Keeps the advert's lines and cuts each after its first space, so "0 advert action=closed"
    // becomes "advert action=closed" and the tests need not know the leading number.
    std::vector<std::string> advert_lines() const {
        std::vector<std::string> lines;
        for (const auto& line : headless.trace.lines()) {
            if (line.find(" advert ") != std::string::npos) lines.push_back(line.substr(line.find(' ') + 1));
        }
        return lines;
    }
};

TEST_F(AdvertGame, AShowWithoutAPreloadShowsNothing) {
    start(true, true);
    advert->show_interstitial();
    EXPECT_FALSE(advert->covers_screen());
    tap();
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(AdvertGame, TheFirstTapClosesTheAdvertAndDoesNotReachTheGame) {
    start(true, true);
    advert->preload_interstitial();
    advert->show_interstitial();
    EXPECT_TRUE(advert->covers_screen());
    engine->tick();
    // Drawn last, over the whole screen.
    ASSERT_FALSE(headless.renderer.frame().empty());
    EXPECT_EQ(headless.renderer.frame().back().name, "spr_house_advert");
    tap();
    EXPECT_FALSE(advert->covers_screen());
    EXPECT_EQ(tapped->taps, 0);
    tap();
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(AdvertGame, OnePreloadServesOneShowAndFramesTakeTurns) {
    start(true, true);
    // The store is not in this engine: the game itself initialises the service.
    advert->initialise(headless.settings.ad_unit_id);
    // Two frames over three shows give 0, 1, 0. Each tap closes its advert before the next round
    // preloads.
    for (int i = 0; i < 3; ++i) {
        advert->preload_interstitial();
        advert->show_interstitial();
        tap();
    }
    // The third show used up the last preload, so this one is skipped, with its reason traced.
    advert->show_interstitial();
    const std::vector<std::string> expected{
        "advert action=initialise unit=3f6a1c9e0b7d42e58a1f6c3b9d0e7a24 enabled=true",
        "advert action=preload", "advert action=show frame=0", "advert action=closed",
        "advert action=preload", "advert action=show frame=1", "advert action=closed",
        "advert action=preload", "advert action=show frame=0", "advert action=closed",
        "advert action=skipped reason=not_preloaded"};
    EXPECT_EQ(advert_lines(), expected);
}

TEST_F(AdvertGame, TheSettingTurnsAdvertsOff) {
    start(false, true);
    advert->preload_interstitial();
    advert->show_interstitial();
    EXPECT_FALSE(advert->covers_screen());
    tap();
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(AdvertGame, WithoutItsArtTheAdvertIsADrawnPanel) {
    start(true, false);
    advert->preload_interstitial();
    advert->show_interstitial();
    engine->tick();
    bool panel = false;
    for (const DrawCall& call : headless.renderer.frame()) {
        // The panel is known by its span, the full logical width from 0 to 800.
        panel = panel || (call.kind == DrawCall::Kind::fill_round_rect && call.x == 0 && call.x2 == 800);
    }
    EXPECT_TRUE(panel);
    tap();
    EXPECT_FALSE(advert->covers_screen());
}

}  // namespace
}  // namespace summer
