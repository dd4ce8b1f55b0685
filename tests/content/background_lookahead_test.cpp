// The story asks for each background ahead of the tick that first shows it, so that a renderer
// that is slow to make a picture can make it while the player reads: played through every
// chapter, once always taking the first option and once always the last.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

struct Player {
    bool last_option = false;

    void step(HeadlessGame& game) const {
        if (game.engine.count("button_confirm_look") > 0) {
            game.tap_entity("button_confirm_look");
            return;
        }
        const char* pick = nullptr;
        for (const char* button : {"button_choice_a", "button_choice_b", "button_choice_c"}) {
            if (game.engine.count(button) > 0 && (!pick || last_option)) pick = button;
        }
        if (pick) {
            game.tap_entity(pick);
            game.wait(11);
        } else {
            game.tap(400, 590);
        }
    }
};

std::string name_of(const Background& background) {
    return background.index ? std::to_string(*background.index) : background.name;
}

TEST(BackgroundLookahead, every_background_a_chapter_shows_was_asked_for_before_it_first_shows) {
    for (const bool last_option : {false, true}) {
        SCOPED_TRACE(last_option ? "always the last option" : "always the first option");
        HeadlessGame game;
        ASSERT_TRUE(game.data_faults.empty()) << game.data_faults.front();
        const Player player{last_option};
        std::vector<Background> shown;
        game.tap(400, 300);
        ASSERT_TRUE(game.tap_entity("button_newgame"));
        int checked = 0;
        for (int taps = 0; taps < 20000 && game.engine.scene() != "myroom_staytuned"; ++taps) {
            const std::size_t asked_before = game.headless.renderer.prepared().size();
            player.step(game);
            const Background& on_show = game.engine.background();
            if (!game.engine.scene().starts_with("myroom_chapter_") || on_show.empty() ||
                std::find(shown.begin(), shown.end(), on_show) != shown.end()) {
                continue;
            }
            shown.push_back(on_show);
            const auto& asked = game.headless.renderer.prepared();
            const auto asked_end = asked.begin() + static_cast<std::ptrdiff_t>(asked_before);
            EXPECT_NE(std::find(asked.begin(), asked_end, on_show), asked_end)
                << "background " << name_of(on_show) << " in " << game.engine.scene() << " at frame "
                << game.store().current_frame << " was not asked for ahead";
            ++checked;
        }
        EXPECT_EQ(game.engine.scene(), "myroom_staytuned");
        EXPECT_GT(checked, 20);  // the chapters show more than twenty backgrounds between them
    }
}

}  // namespace
}  // namespace summer
