// Chapter 1 played through the whole game on the headless backend, from New Game to the leave
// beat, for every combination of its two choices.
#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "platform/ini_document.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/line_text.h"
#include "tests/story/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

// Both numbers index the choice buttons, 0 for a; first is also the code by which the script's
// variants are looked up.
struct Combination {
    int first;   // option at frame 11: 0 friendly, 1 flirty
    int second;  // option at frame 27: 0 casual, 1 comfortable, 2 revealing
};

class ChapterOne : public ::testing::TestWithParam<Combination> {
protected:
    // Builds the game in an order that matters: the assets come before the game data, which is
    // checked against them, and the save folder and assets are set before the engine takes the
    // platform.
    void SetUp() override {
        headless.save_dir = folder.path();
        std::vector<ManifestFault> manifest_faults;
        const DirectoryFileSource files(SUMMER_ASSETS_DIR);
        headless.assets = AssetCatalog::load(files, manifest_faults);
        headless.trace.set_recording(true);
        std::vector<std::string> faults;
        auto data = load_game_data(files, headless.assets, headless.measure, faults);
        engine = std::make_unique<Engine>(headless.platform());
        assemble_game(*engine, data);
        engine->start();
        engine->tick();
    }

    Store& store() { return store_of(*engine); }
    // Works only while chapter 1's scene is open; after the leave beat there is no such
    // controller.
    ChapterController& chapter() {
        auto* c = engine->find_as<ChapterController>("chapter_01");
        EXPECT_NE(c, nullptr);
        return *c;
    }
    void tap(double x, double y) {
        const InputEvent event = InputEvent::tap(x, y);
        engine->tick({&event, 1});
    }
    void tap_blank() { tap(testing::blank_x, testing::blank_y); }
    // Taps the centre of the topmost entity of the kind. True means that the tap was sent, not
    // that the entity acted on it; false means there was nothing of that kind or it has no bounds,
    // and then no tick runs.
    bool tap_entity(const std::string& kind) {
        Entity* entity = engine->topmost(kind);
        if (!entity) return false;
        auto box = engine->bounds(*entity);
        if (!box) return false;
        tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
        return true;
    }
    void wait(int ticks) {
        for (int i = 0; i < ticks; ++i) engine->tick();
    }
    // Taps until the frame is reached, and taps nothing if it already is. A tap that does not move
    // the frame on, as at an open choice, ends the loop with a failure instead of running for
    // ever.
    void tap_to(int frame) {
        while (store().current_frame < frame) {
            const double before = store().current_frame;
            tap_blank();
            ASSERT_GT(store().current_frame, before) << "stuck at frame " << before;
        }
    }
    // A line of the chapter's script as the player sees it now.
    std::string script_line(int frame, int code, bool response) {
        // A tap beat and a response can stand on the same frame, so the caller says which one it
        // means. The code matters only where the beat has choice variants.
        const ChapterScript& script = chapter().script();
        const Beat* beat = response ? script.response_beat(frame) : script.tap_beat(frame);
        EXPECT_NE(beat, nullptr);
        const auto& entry = beat->body.by_choice ? (*beat->body.by_choice)[static_cast<std::size_t>(code)] : nullptr;
        const std::string line = entry ? entry->fields.line.value_or("") : beat->body.fields.line.value_or("");
        // Uses the name and followers of this moment, so call it after the tap that changes them.
        return insert_values(line, store().player_name, store().followers);
    }

    // With this order of members the engine is destroyed first, then the platform it runs on, and
    // the folder last.
    testing::TempFolder folder;
    HeadlessPlatform headless;
    std::unique_ptr<Engine> engine;
};

TEST_P(ChapterOne, PlaysFromNewGameToTheNextChapter) {
    const Combination c = GetParam();
    const char* buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
    tap_blank();  // the title
    ASSERT_EQ(engine->scene(), "myroom_mainmenu");
    ASSERT_TRUE(tap_entity("button_newgame"));
    ASSERT_EQ(engine->scene(), "myroom_chapter_01");
    // current_frame is the next frame to run, not the one on the screen: 0 here means that nothing
    // has been shown yet, and after frame 2 it reads 3.
    ASSERT_EQ(store().current_frame, 0);

    tap_blank();
    EXPECT_EQ(engine->background(), Background::numbered(7));
    tap_blank();  // the look beat
    ASSERT_EQ(engine->count("player_look_choose"), 1);
    tap_blank();  // a tap beside the chooser spawns nothing more
    EXPECT_EQ(engine->count("player_look_choose"), 1);
    EXPECT_EQ(engine->count("button_confirm_look"), 1);
    ASSERT_TRUE(tap_entity("player_look_choose"));
    ASSERT_TRUE(tap_entity("player_look_choose"));
    EXPECT_EQ(store().player_look, 2);
    ASSERT_TRUE(tap_entity("button_confirm_look"));
    // Confirm acts first, so the same tap runs frame 2 at once.
    EXPECT_EQ(store().current_frame, 3);
    EXPECT_EQ(chapter().character, "player");
    EXPECT_EQ(chapter().dialogue, script_line(2, 0, false));
    EXPECT_EQ(engine->count("player_look_choose"), 0);
    EXPECT_EQ(engine->count("button_confirm_look"), 0);

    // Queued first, because the prompt is asked during the tap. The name has a letter outside
    // ASCII and a space, and has to come back unchanged from the save file further down.
    headless.prompt.answer_next("Zoë Ann");
    tap_blank();  // the name beat
    ASSERT_EQ(headless.prompt.asked().size(), 1u);
    EXPECT_EQ(headless.prompt.asked()[0].message, "Enter your name.");
    EXPECT_EQ(headless.prompt.asked()[0].prefilled, "Player");
    EXPECT_EQ(store().player_name, "Zoë Ann");
    EXPECT_NE(chapter().dialogue.find("Zoë Ann"), std::string::npos);

    tap_to(11);
    tap_blank();  // the first choice
    EXPECT_EQ(engine->count("button_choice_b"), 1);
    EXPECT_EQ(engine->count("button_choice_c"), 0);
    ASSERT_TRUE(tap_entity(buttons[c.first]));
    EXPECT_EQ(store().temp_choice, c.first);
    EXPECT_EQ(store().notification_message, c.first == 0 ? "Sophia Friend +1" : "Sophia Love +1");
    EXPECT_EQ(engine->count("notification"), 1);
    // The response comes by itself within these ticks, without a tap; it shows frame 12 and leaves
    // the frame at 13.
    wait(10);
    EXPECT_EQ(store().current_frame, 13);
    EXPECT_EQ(chapter().character, "player");
    EXPECT_EQ(chapter().dialogue, script_line(12, c.first, true));
    tap_blank();
    EXPECT_EQ(chapter().character, "Sophia");
    EXPECT_EQ(chapter().dialogue, script_line(13, c.first, false));

    tap_to(27);
    tap_blank();  // the second choice
    // Earlier popups may still be live, so the test compares counts: only the third option adds
    // one.
    const int popups = engine->count("notification");
    ASSERT_TRUE(tap_entity(buttons[c.second]));
    EXPECT_EQ(engine->count("notification"), popups + (c.second == 2 ? 1 : 0));
    // The pick acts first, so its tap finds frame 28's tap beat: the response line is never shown.
    EXPECT_EQ(store().current_frame, 29);
    EXPECT_EQ(chapter().character, "player");
    EXPECT_EQ(chapter().dialogue, script_line(28, 0, false));
    wait(12);
    EXPECT_EQ(store().current_frame, 29);
    EXPECT_EQ(chapter().dialogue, script_line(28, 0, false));

    tap_to(29);
    tap_blank();
    EXPECT_EQ(engine->background(), Background::numbered(17));
    EXPECT_TRUE(headless.audio.is_playing("bgm_possible"));

    const double popularity = c.second == 2 ? 3 : 1;
    EXPECT_EQ(store().popularity, popularity);
    tap_to(54);
    // Set before the tap that draws it. The gain is the rounded 5 plus popularity, so popularity 3
    // gives 347 + 8 = 355 followers and popularity 1 gives 353.
    headless.random.push(4.6);  // rounds to 5
    tap_blank();
    EXPECT_EQ(store().followers, 347 + 5 + popularity);
    EXPECT_EQ(store().notification_message, "Gained Followers +" + whole_number_text(5 + popularity));

    // At 63 the end beat has run: the store already names chapter 2 and the save is on disk, while
    // chapter 1's scene is still open and its dialogue is empty.
    tap_to(63);
    EXPECT_EQ(store().current_chapter, 2);
    EXPECT_EQ(chapter().dialogue, "");
    EXPECT_EQ(engine->background(), Background::numbered(19));
    auto text = read_whole_file(folder.path() / "savegame.ini");
    ASSERT_TRUE(text);
    const IniDocument saved = IniDocument::parse(*text);
    EXPECT_EQ(saved.number("save1", "current_chapter"), 2);
    EXPECT_EQ(saved.text("save1", "player_name"), "Zoë Ann");
    EXPECT_EQ(saved.number("save1", "player_look"), 2);
    EXPECT_EQ(saved.number("save1", "sophia_friend"), c.first == 0 ? 1 : 0);
    EXPECT_EQ(saved.number("save1", "sophia_love"), c.first == 1 ? 1 : 0);
    EXPECT_EQ(saved.number("save1", "popularity"), popularity);
    EXPECT_EQ(saved.number("save1", "followers"), 347 + 5 + popularity);

    tap_blank();  // the leave beat
    EXPECT_EQ(engine->scene(), "myroom_chapter_02");
    EXPECT_EQ(engine->count("chapter_02"), 1);
    EXPECT_EQ(store().current_chapter, 2);
    EXPECT_EQ(store().current_frame, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCombination, ChapterOne,
                         ::testing::Values(Combination{0, 0}, Combination{0, 1}, Combination{0, 2},
                                           Combination{1, 0}, Combination{1, 1}, Combination{1, 2}),
                         [](const auto& info) {
                             // Turns the indices into letters, so options 0 and 2 are named
                             // a_then_c.
                             return std::string(1, static_cast<char>('a' + info.param.first)) + "_then_" +
                                    std::string(1, static_cast<char>('a' + info.param.second));
                         });

}  // namespace
}  // namespace summer
