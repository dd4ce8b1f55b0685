// The head entities and the name label, which only the main menu shows.
#include "story/head_entities.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

// Opens the named scene with the three heads and draws one frame. headless is declared before
// engine, so it is destroyed after it; the engine is built on its platform.
struct HeadScene {
    HeadlessPlatform headless;
    std::unique_ptr<Engine> engine;

    explicit HeadScene(const std::string& scene, double look = 0) {
        headless.assets = testing::story_test_assets();
        engine = std::make_unique<Engine>(headless.platform());
        engine->add_persistent([] { return std::make_unique<Store>(); });
        engine->add_scene(scene, [](Engine& e) {
            e.create<HeadPlayer>(100, 300);
            e.create<HeadPlayerMenu>(400, 300);
            e.create<HeadPj>(700, 300);
        });
        engine->add_scene("other", [](Engine&) {});
        // Starting in an empty scene brings up the persistent store before a head exists. The look
        // and name are then in place when the scene with the heads is entered, which matters
        // because the menu head reads the look only once.
        engine->set_first_scene("other");
        engine->start();
        store_of(*engine).player_look = look;
        store_of(*engine).player_name = "Sam";
        engine->change_scene(scene);
        engine->tick();
    }
    std::vector<DrawCall> calls(DrawCall::Kind kind) const {
        std::vector<DrawCall> out;
        for (const DrawCall& call : headless.renderer.frame()) {
            if (call.kind == kind) out.push_back(call);
        }
        return out;
    }
};

TEST(Heads, OnTheMainMenuTheFirstTwoDrawTheNameLabel) {
    HeadScene scene("myroom_mainmenu", 3);
    const auto sprites = scene.calls(DrawCall::Kind::sprite);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].name, "spr_head_player");
    EXPECT_EQ(sprites[0].frame, 0);
    EXPECT_EQ(sprites[1].name, "spr_head_player_menu");
    EXPECT_EQ(sprites[1].frame, 3);
    EXPECT_EQ(sprites[2].name, "spr_head_pj");
    const auto labels = scene.calls(DrawCall::Kind::text);
    // Two labels for three heads: the last one draws none. The first two heads stand at x 100 and
    // 400, y 300, so the labels land at 100 - 28 = 72 and 400 - 28 = 372, both at 300 + 96 / 2 =
    // 348.
    ASSERT_EQ(labels.size(), 2u);
    // (x - 28, y + h / 2) with heads 96 pixels high.
    EXPECT_EQ(std::pair(labels[0].x, labels[0].y), std::pair(72.0, 348.0));
    EXPECT_EQ(std::pair(labels[1].x, labels[1].y), std::pair(372.0, 348.0));
    EXPECT_EQ(labels[1].text, "Sam");
    EXPECT_FALSE(labels[1].wrapped);
    EXPECT_EQ(labels[1].corners, (Corners{colors::magenta, colors::silver, colors::magenta, colors::silver}));
}

TEST(Heads, ElsewhereNoNameLabelIsDrawn) {
    HeadScene scene("myroom_credits", 1);
    EXPECT_EQ(scene.calls(DrawCall::Kind::sprite).size(), 3u);
    EXPECT_TRUE(scene.calls(DrawCall::Kind::text).empty());
}

TEST(Heads, TheMenuHeadReadsTheLookOnceAndThePjHeadAnimates) {
    HeadScene scene("myroom_mainmenu", 2);
    // Changed after the head was made, so it must have no effect: the frame stays at 2.
    store_of(*scene.engine).player_look = 5;
    for (int i = 0; i < 10; ++i) scene.engine->tick();
    EXPECT_EQ(scene.engine->find("head_player_menu")->frame, 2);
    // The constructor's tick counts too, so ten here make 11. Sums of 0.1 are not exact in binary,
    // hence the tolerance.
    EXPECT_NEAR(scene.engine->find("head_pj")->frame, 1.1, 1e-9);  // 11 ticks at 0.1
    EXPECT_EQ(scene.engine->find("head_player")->frame, 0);
}

}  // namespace
}  // namespace summer
