// The shipped chapters held against the frames, texts and effects the design fixes: each chapter's
// title, opening music, end and leave frames and next scene, its choices with their options and
// the effect of every option, its responses (and which share their frame with a tap beat), its
// follower gains, its cast in order of first appearance and its number of plain beats. The game
// takes all of these from the chapter files; this is a check on them, not their source, so a
// change to the story's shape shows here as a departure from the design.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "tests/support/real_chapters.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

// One choice as the design has it: {11, 2} in chapter 1 is a choice at frame 11 with two options.
struct ChoiceIndex {
    int frame = 0;
    int options = 0;
};

// An entry may leave out the last member, which then stays false: in chapter 1 {12, 2} is a frame
// with the response alone, while {28, 3, true} also holds a tap beat.
struct ResponseIndex {
    int frame = 0;
    int codes = 0;               // codes 0 to codes - 1 have a line
    bool shares_frame = false;   // the frame also holds a tap beat
};

// The rows of design() fill these members by position, so a member moved or inserted here shifts
// the meaning of every row. The leave frame has no member of its own, as the test takes it to be
// end_frame + 1.
struct DesignChapter {
    int number = 0;
    std::string title;  // with its leading blanks
    std::string music;
    int end_frame = 0;
    std::string next_scene;
    std::vector<ChoiceIndex> choices;
    std::vector<ResponseIndex> responses;
    std::vector<int> follower_gains;
    std::vector<std::string> cast;  // speaker keys in order of first appearance
    int plain_beats = 0;
};

// The table is built on the first call and kept, so callers share one copy by reference. It
// supplies the parameters of the DesignFrames suite, and the two plain tests use it for the number
// of chapters and for the scenes to open.
const std::vector<DesignChapter>& design() {
    static const std::vector<DesignChapter> chapters{
    {1, " Summertime", "bgm_calm_night", 62, "myroom_chapter_02",
     {{11, 2}, {27, 3}}, {{12, 2}, {28, 3, true}}, {54},
     {"story", "player", "Sophia", "Chris", "Alyssa", "Lily", "Peter", "Beth", "Adam", "Anna", "Chandra"},
     52},
    {2, "  The Lake", "bgm_possible", 57, "myroom_chapter_03",
     {{11, 3}, {23, 3}}, {{12, 3}, {24, 3}}, {},
     {"story", "Sophia", "player", "Chris", "Chandra", "Isaac", "Anna", "Adam", "Lily", "Alyssa", "Jacob"},
     50},
    {3, "  Campfire", "bgm_calm_night", 61, "myroom_chapter_04",
     {{21, 3}}, {{22, 3}}, {},
     {"story", "Alyssa", "Sophia", "player", "Anna", "Chandra", "Adam", "Isaac", "Lily", "Chris", "Jacob"},
     58},
    {4, "   Sunrise", "bgm_beautiful_mystery", 57, "myroom_chapter_05",
     {{14, 3}}, {{15, 3, true}}, {15},
     {"story", "Adam", "player", "Lily", "Anna", "Sophia", "Chandra", "Jacob", "Chris", "Isaac"},
     55},
    {5, "   Popcorn", "bgm_calm_night", 58, "myroom_chapter_06",
     {{18, 3}, {25, 3}}, {{19, 3}, {26, 3}}, {3},
     {"story", "Sophia", "player", "Chandra", "Jacob", "Chris", "Isaac"},
     48},
    {6, "   New Hire", "bgm_calm_night", 56, "myroom_chapter_07",
     {{8, 2}, {42, 2}}, {{9, 2}, {43, 2}}, {},
     {"story", "Sophia", "player", "Chandra", "Isaac", "Jacob", "Chris"},
     48},
    {7, "  Night Out", "bgm_possible", 56, "myroom_chapter_08",
     {{6, 2}, {26, 3}}, {{7, 2}, {27, 3, true}}, {19},
     {"story", "player", "Chris", "Sophia", "Alyssa", "Lily", "Cory"},
     47},
    {8, "  Homebound", "bgm_calm_night", 53, "myroom_chapter_09",
     {{10, 3}}, {{11, 3}}, {40},
     {"story", "Sophia", "player", "Cory", "Peter", "Beth"},
     46},
    // Frames 35 to 44 have Anna for option A and Adam for option B.
    {9, "Sweet Dreams", "bgm_possible", 51, "myroom_chapter_10",
     {{18, 2}, {33, 2}}, {{19, 2}, {34, 2}}, {3},
     {"story", "Sophia", "player", "Anna", "Adam", "Peter"},
     32},
    {10, "   Lusting", "bgm_calm_night", 61, "myroom_chapter_11",
     {{8, 2}}, {{9, 2}}, {3},
     {"story", "Sophia", "player", "Beth", "Anna", "Lily", "Adam", "Alyssa", "Cory"},
     57},
    {11, " Until Dawn", "bgm_possible", 66, "myroom_chapter_12",
     {{7, 2}, {27, 2}}, {{8, 2}, {28, 2}}, {62},
     {"story", "Cory", "Isaac", "Chandra", "Jacob", "player", "Lily", "Sophia", "Anna"},
     56},
    {12, "   Missing", "bgm_calm_night", 48, "myroom_chapter_13",
     {{3, 3}, {26, 2}}, {{4, 3}, {27, 2}}, {},
     {"story", "Chandra", "Sophia", "player", "Isaac", "Jacob"},
     27},
    {13, " Cold Trail", "bgm_drama", 57, "myroom_chapter_14",
     {{11, 2}}, {{12, 2}}, {29},
     {"Chandra", "story", "Isaac", "Jacob", "player", "Sophia", "Lily", "Beth", "Peter", "Chris", "Alyssa"},
     47},
    {14, "  Ambition", "bgm_possible", 52, "myroom_chapter_15",
     {{35, 2}}, {{36, 2}}, {9},
     {"story", "Sophia", "player", "Chandra", "Isaac", "Jacob", "Alyssa", "Chris"},
     46},
    {15, "    Flings", "bgm_calm_night", 65, "myroom_chapter_16",
     {{3, 2}}, {{4, 2}}, {2},
     {"player", "story", "Beth", "Peter", "Alyssa", "Lily", "Anna", "Chris", "Sophia", "Cory"},
     60},
    {16, " County Fair", "bgm_calm_night", 54, "myroom_chapter_17",
     {{12, 3}, {37, 3}}, {{13, 3}, {38, 3}}, {16},
     {"story", "Sophia", "player", "Adam", "Chris", "Lily", "Alyssa", "Peter", "Beth"},
     44},
    {17, "    Sunset", "bgm_calm_night", 59, "myroom_staytuned",
     {{41, 2}}, {{42, 2}}, {},
     {"story", "Sophia", "player", "Anna", "Peter", "Beth", "Isaac", "Chandra", "Jacob", "Alyssa",
      "Chris", "Adam", "Lily"},
     51},
    {18, " Stand By Me", "bgm_possible", 64, "myroom_chapter_19",
     {{21, 2}, {26, 2}, {45, 2}}, {{22, 2}, {27, 2}, {46, 2}}, {},
     {"story", "Sophia", "player"},
     53},
    };
    return chapters;
}

// The effect of one option: the field it changes, by how much, and the popup; no field is no change.
struct DesignEffect {
    // False marks a slot the choice does not have. That is not the same as an option that is
    // offered and changes nothing, which keeps true and an empty field.
    bool offered = true;
    std::string field;
    double change = 0;
    // Compared letter by letter and kept apart from the change, so the wording and the number are
    // each checked on their own.
    std::string popup;
};

// The array has three slots for every choice, so a choice of two options fills the third with
// absent.
struct DesignChoice {
    int chapter = 0;
    int frame = 0;
    std::array<DesignEffect, 3> options;  // A, B, C
};

// These two constants are copied into the table when design_effects() is first called. That
// happens inside a test body, after the constants of this namespace have been initialised.
const DesignEffect none{true, "", 0, ""};
const DesignEffect absent{false, "", 0, ""};
// Takes losses as well: the change carries its own sign, as in the -1 for chris_friend at chapter
// 2, frame 11.
DesignEffect up(const std::string& field, double change, const std::string& popup) { return {true, field, change, popup}; }

// Rows stand in order of chapter and then frame. The test of the whole story compares them as a
// sequence with the choices it gathers from the files, so a row in the wrong place fails there
// even if its effects are right.
const std::vector<DesignChoice>& design_effects() {
    static const std::vector<DesignChoice> rows{
    {1, 11, {up("sophia_friend", 1, "Sophia Friend +1"), up("sophia_love", 1, "Sophia Love +1"), absent}},
    {1, 27, {none, none, up("popularity", 2, "Popularity +2")}},
    {2, 11, {up("chris_friend", 1, "Chris Friend +1"), up("chris_friend", -1, "Chris Friend -1"),
             up("chris_love", 1, "Chris Love +1")}},
    {2, 23, {none, none, none}},
    {3, 21, {none, none, none}},
    {4, 14, {up("popularity", 3, "Popularity +3"), up("popularity", 2, "Popularity +2"),
             up("popularity", 2, "Popularity +2")}},
    {5, 18, {up("popularity", 1, "Popularity +1"), up("popularity", 1, "Popularity +1"),
             up("popularity", 1, "Popularity +1")}},
    {5, 25, {up("chris_friend", 1, "Chris Friend +1"), up("jacob_friend", 1, "Jacob Friend +1"),
             up("sophia_friend", 1, "Sophia Friend +1")}},
    {6, 8, {none, none, absent}},
    {6, 42, {up("chris_friend", 1, "Chris Friend +1"), up("chris_love", 1, "Chris Love +1"), absent}},
    {7, 6, {up("chris_friend", 1, "Chris Friend +1"), none, absent}},
    {7, 26, {none, none, up("popularity", 1, "Popularity +1")}},
    {8, 10, {none, none, none}},
    // The lower-case "friend" of option A is the game's own text.
    {9, 18, {up("sophia_friend", 1, "Sophia friend +1"), up("sophia_friend", 1, "Sophia Friend +1"), absent}},
    {9, 33, {none, none, absent}},
    {10, 8, {none, none, absent}},
    {11, 7, {up("jacob_friend", 1, "Jacob Friend +1"), up("jacob_love", 1, "Jacob Love +1"), absent}},
    {11, 27, {none, none, absent}},
    {12, 3, {up("popularity", 2, "Popularity +2"), none, none}},
    {12, 26, {up("jacob_friend", 1, "Jacob Friend +1"), up("sophia_friend", 1, "Sophia Friend +1"), absent}},
    {13, 11, {up("popularity", 2, "Popularity +2"), none, absent}},
    {14, 35, {up("alyssa_friend", 1, "Alyssa Friend +1"), up("alyssa_friend", 1, "Alyssa Friend +1"), absent}},
    {15, 3, {up("popularity", -1, "Popularity -1"), up("popularity", 1, "Popularity +1"), absent}},
    {16, 12, {none, up("adam_friend", 1, "Adam Friend +1"), up("adam_love", 1, "Adam Love +1")}},
    {16, 37, {none, none, none}},
    {17, 41, {none, none, absent}},
    {18, 21, {none, none, absent}},
    {18, 26, {none, none, absent}},
    {18, 45, {none, none, absent}},
};
    return rows;
}

// Goes through the beats in script order and keeps each speaker key where it first turns up. The
// result is compared with the design as a sequence, so the order counts as much as the names.
std::vector<std::string> cast_of(const ChapterScript& script) {
    std::vector<std::string> cast;
    auto add = [&](const std::string& key) {
        // A linear search in a vector keeps the order of appearance, which a sorted set would
        // lose.
        if (std::find(cast.begin(), cast.end(), key) == cast.end()) cast.push_back(key);
    };
    for (const Beat& beat : script.beats) {
        // Beats of these three kinds count as the story speaking, whatever speaker their fields
        // may hold, so their nodes are not visited.
        if (beat.kind == BeatKind::end || beat.kind == BeatKind::look || beat.kind == BeatKind::name) {
            add("story");
            continue;
        }
        // Speakers inside variants count too, not only the one on the beat's body. Chapter 9 lists
        // both Anna and Adam, though its frames 35 to 44 have one or the other depending on the
        // option taken.
        visit_levels(beat.body, [&](const BeatNode& node) {
            if (node.fields.speaker) add(*node.fields.speaker);
        });
    }
    return cast;
}

// A frame whose only beat is a plain beat without variants, follower gain or inserted value.
bool plain_frame(const ChapterScript& script, int frame) {
    // Stays null until a beat of this frame is found; a second one ends the search with false.
    // Frame 28 of chapter 1, where a response shares its frame with a tap beat, is therefore not
    // plain.
    const Beat* only = nullptr;
    for (const Beat& beat : script.beats) {
        if (beat.frame != frame) continue;
        if (only) return false;
        only = &beat;
    }
    // A frame without a beat is not plain either, so the caller may ask about any number.
    if (!only || only->kind != BeatKind::plain) return false;
    const BeatNode& body = only->body;
    // A follower gain that is unset reads the same as one set to false; only a true one rules the
    // frame out.
    if (body.by_choice || body.by_love || body.fields.follower_gain.value_or(false) || body.fields.switch_unless) {
        return false;
    }
    // A beat without a line is treated as having an empty one and can still count as plain.
    const std::string line = body.fields.line.value_or("");
    return line.find("{name}") == std::string::npos && line.find("{followers}") == std::string::npos;
}

class DesignFrames : public ::testing::TestWithParam<DesignChapter> {};

// Runs once for each design row. The story's shape is first gathered from the script into lists
// and compared as a whole, then each option's effect is checked against design_effects().
TEST_P(DesignFrames, TheChapterFileKeepsThem) {
    const DesignChapter& record = GetParam();
    // The script reference below points into what loaded holds, so loaded has to stay in scope for
    // the whole test.
    auto loaded = testing::real_chapter(record.number);
    ASSERT_TRUE(loaded);
    const ChapterScript& script = *loaded;

    EXPECT_EQ(script.title, record.title);
    EXPECT_EQ(script.music, record.music);
    EXPECT_EQ(script.next_scene, record.next_scene);
    // The player leaves one frame after the end beat: chapter 1 ends at 62 and leaves at 63.
    EXPECT_EQ(script.leave_frame(), record.end_frame + 1);
    const Beat* end = script.tap_beat(record.end_frame);
    // Stops the test here when there is no beat, since the next check reads through the pointer.
    ASSERT_NE(end, nullptr) << "no beat at the end frame " << record.end_frame;
    EXPECT_EQ(end->kind, BeatKind::end) << "frame " << record.end_frame;

    // Whole lists are compared, so a beat that is missing, extra or out of order fails just as a
    // wrong frame does, and the message shows both lists.
    std::vector<std::pair<int, int>> choices, expected_choices;
    std::vector<std::tuple<int, int, bool>> responses, expected_responses;
    std::vector<int> gains;
    for (const Beat& beat : script.beats) {
        if (beat.kind == BeatKind::choice) choices.emplace_back(beat.frame, static_cast<int>(beat.options.size()));
        if (beat.kind == BeatKind::response && beat.body.by_choice) {
            int codes = 0;
            // An entry of by_choice may be empty, so only the filled ones are counted as codes.
            for (const auto& entry : *beat.body.by_choice) codes += entry ? 1 : 0;
            responses.emplace_back(beat.frame, codes, script.tap_beat(beat.frame) != nullptr);
        }
        bool gain = false;
        // The flag may sit on any node visited, and it is gathered into one bool so that a beat
        // whose variants gain followers several times still lists its frame once.
        visit_levels(beat.body, [&](const BeatNode& node) { gain = gain || node.fields.follower_gain.value_or(false); });
        if (gain) gains.push_back(beat.frame);
    }
    for (const ChoiceIndex& c : record.choices) expected_choices.emplace_back(c.frame, c.options);
    for (const ResponseIndex& r : record.responses) expected_responses.emplace_back(r.frame, r.codes, r.shares_frame);
    EXPECT_EQ(choices, expected_choices) << "choice frames and option counts";
    EXPECT_EQ(responses, expected_responses) << "response frames, codes, and whether a tap beat shares the frame";
    EXPECT_EQ(gains, record.follower_gains) << "follower-gain frames";
    EXPECT_EQ(cast_of(script), record.cast) << "cast in order of first appearance";
    int plain = 0;
    // The range takes in the leave frame. Chapter 3 has frames 0 to 62, which is 63; without the
    // choice at 21, the response at 22, the end at 61, the leave at 62 and frame 20, whose line
    // holds {name}, 58 remain.
    for (int frame = 0; frame <= record.end_frame + 1; ++frame) plain += plain_frame(script, frame) ? 1 : 0;
    EXPECT_EQ(plain, record.plain_beats)
        << "plain beats (a frame of a branch run counts as none, even where every option reads alike)";

    // The effects table covers the whole story, so the rows of other chapters are passed over.
    for (const DesignChoice& row : design_effects()) {
        if (row.chapter != record.number) continue;
        const Beat* choice = script.tap_beat(row.frame);
        ASSERT_TRUE(choice && choice->kind == BeatKind::choice) << "no choice at frame " << row.frame;
        for (std::size_t option = 0; option < 3; ++option) {
            const DesignEffect& want = row.options[option];
            SCOPED_TRACE("frame " + std::to_string(row.frame) + " option " + std::string(1, static_cast<char>('a' + option)));
            // Checks the number of options slot by slot: with two effects, slot 2 gives 2 < 2,
            // which is false and must meet an absent entry. It is an ASSERT because the code below
            // indexes effects with the same number.
            ASSERT_EQ(option < choice->effects.size(), want.offered);
            if (!want.offered) continue;
            const OptionEffect& got = choice->effects[option];
            EXPECT_EQ(got.field, want.field);
            EXPECT_EQ(got.change, want.change);
            EXPECT_EQ(got.popup, want.popup);
        }
    }
}

// Each test is named after its chapter number, which must be unique in the table because
// GoogleTest does not accept two parameters with the same name.
INSTANTIATE_TEST_SUITE_P(Chapters, DesignFrames, ::testing::ValuesIn(design()),
                         [](const auto& info) { return "chapter_" + two_digits(info.param.number); });

TEST(DesignFrames, TheStoryHasTheDesignsChaptersAndOnlyChapterEighteenIsUnreached) {
    EXPECT_EQ(testing::real_chapters().scripts.size(), design().size());
    // Chapter 17 goes on to myroom_staytuned and no other row names chapter 18 as its next scene,
    // so 18 is in the files but cannot be reached by playing on.
    EXPECT_EQ(testing::real_chapters().unreached, std::vector<int>{18});
    std::vector<std::pair<int, int>> effect_rows;
    for (const DesignChoice& row : design_effects()) effect_rows.emplace_back(row.chapter, row.frame);
    std::vector<std::pair<int, int>> choices;
    for (const auto& [number, script] : testing::real_chapters().scripts) {
        for (const Beat& beat : script->beats) {
            if (beat.kind == BeatKind::choice) choices.emplace_back(number, beat.frame);
        }
    }
    // Works in both directions: a choice in the files without a row fails, and so does a row whose
    // choice is gone. The test for each chapter looks only at the rows that exist and would not
    // notice a new choice.
    EXPECT_EQ(choices, effect_rows) << "every choice of the files is one the design gives effects for";
}

TEST(DesignFrames, EveryChapterSceneHoldsItsOwnControllerAndSceneNineteenHoldsNothing) {
    testing::TempFolder save;  // an opened chapter keeps its place beside the save
    HeadlessPlatform headless;
    // The save folder is set before the engine is built from the platform.
    headless.save_dir = save.path();
    Engine engine(headless.platform());
    // The store is persistent, so it outlives the scene changes below and can be asked for the
    // current chapter after each one.
    engine.add_persistent([] { return std::make_unique<Store>(); });
    add_chapter_scenes(engine, testing::real_chapters());
    // The design has no chapter 19, but chapter 18 names this scene as its next, so the scene has
    // to exist and open without a controller.
    engine.set_first_scene("myroom_chapter_19");
    engine.start();
    EXPECT_EQ(engine.live_entities().size(), 1u);  // the store alone
    for (const DesignChapter& record : design()) {
        // The checks follow with no tick between, so they rely on the scene being open when
        // change_scene returns. One engine goes through all the chapters, so each one after the
        // first opens straight from another chapter's scene.
        engine.change_scene(chapter_scene_name(record.number));
        EXPECT_EQ(engine.count(chapter_controller_kind(record.number)), 1) << record.number;
        EXPECT_EQ(store_of(engine).current_chapter, record.number);
        EXPECT_EQ(engine.find_as<ChapterController>(chapter_controller_kind(record.number))->chapter_number,
                  "Chapter " + two_digits(record.number));
    }
}

}  // namespace
}  // namespace summer
