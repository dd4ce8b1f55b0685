// The chapter controller on small fixture chapters: creation, the start card, tap and response
// dispatch, every branch form, the end and leave beats.
#include "story/chapter_controller.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

// The chapter is read from a fixture and must leave a fixed starting state: chapter 12, frame 0
// and temp_choice 0, the value a pick of option A also gives. Speaker and line start empty because
// no beat has run yet. The title keeps its three leading spaces, so nothing on the way from the
// file may trim it.
TEST(ChapterController, CreationStopsSoundsStartsMusicPreloadsAndResetsTheStory) {
    auto script = fixture_script("branches.toml");
    ChapterRun run(script);
    std::vector<HeadlessAudio::Call> calls;
    // Only stop_all and then music may remain, in that order: a stop after the music call would
    // silence the track just started.
    for (const auto& call : run.headless.audio.calls()) {
        if (call.action != "gain") calls.push_back(call);  // the store's sound setting
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].action, "stop_all");
    EXPECT_EQ(calls[1].action, "music");
    EXPECT_EQ(calls[1].name, "bgm_calm_night");
    // The preload is looked for anywhere in the list, so other advert calls around it do not fail
    // the test.
    const auto& ads = run.headless.ads.calls();
    EXPECT_NE(std::find(ads.begin(), ads.end(), "preload"), ads.end());
    EXPECT_EQ(run.store().current_chapter, 12);
    EXPECT_EQ(run.store().current_frame, 0);
    EXPECT_EQ(run.store().temp_choice, 0);
    EXPECT_EQ(run.controller().kind(), "chapter_12");
    EXPECT_EQ(run.controller().chapter_number, "Chapter 12");
    EXPECT_EQ(run.controller().chapter_title, "   Missing");
    EXPECT_EQ(run.controller().character, "");
    EXPECT_EQ(run.controller().dialogue, "");
}

// Creating the run is enough to draw a frame, so the card shows before any tap. The backdrop must
// be the first call, since later calls paint over it. The absence of filled round rectangles and
// sprites shows that neither the dialogue box nor a portrait appears while the frame is still 0.
TEST(ChapterController, FrameZeroDrawsOnlyTheStartCardOverTheCardBackdrop) {
    ChapterRun run(fixture_script("branches.toml"));
    const auto& frame = run.headless.renderer.frame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].kind, DrawCall::Kind::background);
    EXPECT_EQ(frame[0].name, "bg_chapter_card");
    EXPECT_EQ(run.drawn_texts(), (std::vector<std::string>{"Chapter 12", "   Missing"}));
    for (const DrawCall& call : frame) {
        EXPECT_NE(call.kind, DrawCall::Kind::fill_round_rect);
        EXPECT_NE(call.kind, DrawCall::Kind::sprite);
    }
}

// A tap runs the beat at the current frame and then moves the frame on. That is why the store
// reads 1 while the trace line says frame=0: the trace names the beat that ran, not the one that
// comes next. The # in the line separates rows and stays in both the stored dialogue and the
// trace.
TEST(ChapterController, TheFirstTapRunsFrameZeroWithItsBackground) {
    ChapterRun run(fixture_script("branches.toml"));
    run.tap_blank();
    EXPECT_EQ(run.store().current_frame, 1);
    EXPECT_EQ(run.controller().character, "story");
    EXPECT_EQ(run.controller().dialogue, "The woods are quiet.#Too quiet.");
    EXPECT_EQ(run.engine->background(), Background::numbered(28));
    const auto beats = run.trace_lines("beat");
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0], "2 beat chapter=12 frame=0 speaker=\"story\" line=\"The woods are quiet.#Too quiet.\"");
}

// Plays with option 1 picked, then taps once more so that the leave beat at frame 16 runs too.
// Seventeen trace lines are expected, 0 to 16, with no frame skipped or repeated. Plain beats, the
// choice, the timed response, the end and the leave beat must therefore each log exactly once.
TEST(ChapterController, EveryBeatRunLeavesOneBeatLineInTheTrace) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.play_to(16, 1));
    run.tap_blank();
    std::vector<std::string> frames;
    for (const std::string& line : run.trace_lines("beat")) {
        const auto at = line.find(" frame=");
        // The match " frame=" is 7 characters long, so the number starts at at + 7 and runs to the
        // next space. The search for that space starts at at + 1 to step over the one the match
        // begins with: " frame=12 speaker" gives "12".
        frames.push_back(line.substr(at + 7, line.find(' ', at + 1) - at - 7));
    }
    std::vector<std::string> expected;
    for (int frame = 0; frame <= 16; ++frame) expected.push_back(std::to_string(frame));
    EXPECT_EQ(frames, expected);
    // Index 4 is also frame 4 here, because the list has just been shown to hold one line a frame.
    // It is the response beat, and option 1 must have given it B's line.
    EXPECT_NE(run.trace_lines("beat")[4].find("speaker=\"Chandra\" line=\"Response B\""), std::string::npos);
}

// A choice beat leaves the frame at 3 after it runs, so a tap that misses the buttons runs the
// same beat again. The second run adds a full new set of buttons without removing the first, hence
// the counts of 2.
TEST(ChapterController, AChoiceBeatWaitsAndATapBesideTheButtonsStacksAnotherSet) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    EXPECT_EQ(run.store().current_frame, 3);
    EXPECT_EQ(run.store().choice_a, "Yes, now");
    EXPECT_EQ(run.store().choice_b, "Why me?");
    EXPECT_EQ(run.store().choice_c, "I'm not sure");
    EXPECT_EQ(run.controller().dialogue, "Will you search the woods?");
    EXPECT_EQ(run.engine->count("button_choice_c"), 1);
    // This second blank tap hits no button, so the controller treats it like the tap that opened
    // the choice.
    run.tap_blank();
    EXPECT_EQ(run.store().current_frame, 3);
    EXPECT_EQ(run.engine->count("button_choice_a"), 2);
    EXPECT_EQ(run.engine->count("button_choice_c"), 2);
}

// The pick moves the frame from 3 to 4 at once, stores option B as temp_choice 1 and removes the
// buttons, but the response waits for the timer. The blank tap takes one tick and the wait eight,
// so after nine the frame is still 4. The tenth shows the response and moves the frame to 5. The
// old line stays on screen until then.
TEST(ChapterController, AResponseShowsTenTicksAfterThePickAndTapsMeanwhileDoNothing) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_b"));  // this tick counts as the timer's start
    EXPECT_EQ(run.store().current_frame, 4);
    EXPECT_EQ(run.store().temp_choice, 1);
    EXPECT_EQ(run.engine->count("button_choice_a"), 0);
    run.tap_blank();
    EXPECT_EQ(run.store().current_frame, 4);
    EXPECT_EQ(run.controller().dialogue, "Will you search the woods?");
    run.wait(8);
    EXPECT_EQ(run.store().current_frame, 4);
    run.wait(1);
    EXPECT_EQ(run.store().current_frame, 5);
    EXPECT_EQ(run.controller().character, "Chandra");
    EXPECT_EQ(run.controller().dialogue, "Response B");
}

// One route through the fixture: option 0, 1 or 2 is button a, b or c, and the two scores are put
// in the store before play starts.
struct BranchCase {
    int option;
    double chris_love;
    double sophia_love;
    std::vector<std::pair<std::string, std::string>> expected;  // frames 5 to 9: speaker, line
};

class Branches : public ::testing::TestWithParam<BranchCase> {};

// The response has already moved the frame to 5, so the first tap of the loop runs frame 5 and
// leaves 6. With i = 4 the tap runs frame 9 and leaves 10. Speaker and line are compared after
// each tap, and the failure message names the frame that ran.
TEST_P(Branches, EachTapTakesTheBeatOfThePickAndTheScores) {
    const BranchCase& c = GetParam();
    ChapterRun run(fixture_script("branches.toml"));
    run.store().player_name = "Zoë";
    run.store().chris_love = c.chris_love;
    run.store().sophia_love = c.sophia_love;
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity(c.option == 0 ? "button_choice_a" : c.option == 1 ? "button_choice_b" : "button_choice_c"));
    run.wait(10);
    ASSERT_EQ(run.store().current_frame, 5);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        run.tap_blank();
        EXPECT_EQ(run.store().current_frame, 6 + static_cast<double>(i)) << "frame " << 5 + i;
        EXPECT_EQ(run.controller().character, c.expected[i].first) << "frame " << 5 + i;
        EXPECT_EQ(run.controller().dialogue, c.expected[i].second) << "frame " << 5 + i;
    }
}

// Frame 8 follows sophia_love whichever option was picked: 0 gives "Gated zero", 2 gives "Gated
// more". Frame 9 combines the pick with a score: option A looks at chris_love (0 gives form 1, 1
// gives form 2), option B at sophia_love (0 gives form 3, 2 gives form 4). The third case sets
// chris_love to 5 and still gets form 3, which shows that option B's branch ignores that score.
INSTANTIATE_TEST_SUITE_P(
    Forms, Branches,
    ::testing::Values(
        BranchCase{0, 0, 0, {{"Sophia", "Branch A"}, {"Chris", "Several frames, first"},
                             {"player", "Second frame A"}, {"Sophia", "Gated zero"}, {"Chris", "Form 1, Zoë?"}}},
        BranchCase{0, 1, 0, {{"Sophia", "Branch A"}, {"Chris", "Several frames, first"},
                             {"player", "Second frame A"}, {"Sophia", "Gated zero"}, {"Chris", "Form 2"}}},
        BranchCase{1, 5, 0, {{"Sophia", "Branch B"}, {"Jacob", "Several frames, first"},
                             {"player", "Second frame B"}, {"Sophia", "Gated zero"}, {"Sophia", "Form 3, Zoë?"}}},
        BranchCase{1, 0, 2, {{"Sophia", "Branch B"}, {"Jacob", "Several frames, first"},
                             {"player", "Second frame B"}, {"story", "Gated more"}, {"Sophia", "Form 4"}}},
        // A love score below 0 (an edited save) takes the first variant, as 0 does.
        BranchCase{1, 0, -3, {{"Sophia", "Branch B"}, {"Jacob", "Several frames, first"},
                              {"player", "Second frame B"}, {"Sophia", "Gated zero"}, {"Sophia", "Form 3, Zoë?"}}}));

// Option C has entries at frames 5 and 6 but none at 7. The tap there must leave the frame, the
// speaker's line and the game as they were, rather than skip ahead or fall back to another
// option's words.
TEST(ChapterController, APickWithNoBeatAtAFrameOfTheRunDoesNothingOnATap) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_c"));
    run.wait(10);
    run.tap_blank();
    EXPECT_EQ(run.controller().dialogue, "Branch C, Player.");
    run.tap_blank();
    EXPECT_EQ(run.controller().character, "Sophia");
    EXPECT_EQ(run.controller().dialogue, "Several frames, first, C");
    run.tap_blank();  // frame 7 has no beat for option C
    EXPECT_EQ(run.store().current_frame, 7);
    EXPECT_EQ(run.controller().dialogue, "Several frames, first, C");
}

// Walks frames 10 to 14, one tap a beat: inserted values, sounds, music, background, then the
// follower gain.
TEST(ChapterController, InsertedValuesCuesAndTheFollowerGain) {
    ChapterRun run(fixture_script("branches.toml"));
    run.store().player_name = "{followers}";
    run.store().followers = 1234;
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_a"));
    run.wait(10);
    ASSERT_TRUE(run.tap_to(10));
    // The recorded calls are cleared before the taps, so the counts below hold only what the next
    // beats play.
    run.headless.audio.clear();
    run.tap_blank();
    // One pass: the name is shown as typed, never read again.
    EXPECT_EQ(run.controller().dialogue, "{followers} has 1234 followers. 1234!");
    run.tap_blank();
    const auto& sounds = run.headless.audio.calls();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].action, "sound");
    EXPECT_EQ(sounds[1].action, "sound");
    EXPECT_EQ(sounds[1].name, "sfx_thud");
    run.headless.audio.clear();
    run.tap_blank();
    ASSERT_EQ(run.headless.audio.calls().size(), 2u);
    // The stop has to come before the new track, otherwise it would cut off the music this beat
    // starts.
    EXPECT_EQ(run.headless.audio.calls()[0].action, "stop_all");
    EXPECT_EQ(run.headless.audio.calls()[1].action, "music_once");
    EXPECT_EQ(run.headless.audio.calls()[1].name, "bgm_possible");
    run.tap_blank();
    EXPECT_EQ(run.engine->background(), Background::named("bg_road_snowy"));
    // Queuing the random value first makes the gain predictable: 3.2 counts as 3, popularity adds
    // 3, and followers go from 1234 to 1240 with "+6" in the popup.
    run.headless.random.push(3.2);
    const double popularity = run.store().popularity;  // raised by 2 at the pick
    EXPECT_EQ(popularity, 3);
    run.tap_blank();
    EXPECT_EQ(run.store().followers, 1234 + 3 + 3);
    EXPECT_EQ(run.store().notification_message, "Gained Followers +6");
    EXPECT_EQ(run.engine->count("notification"), 2);  // the pick's popup is still rising
}

// Reaching frame 16 means the end beat at frame 15 has run. That beat alone must have moved the
// store to chapter 13, written the save file and shown the advert. The leave tap afterwards
// changes the scene and nothing here expects it to move the frame, which stays 16.
TEST(ChapterController, TheEndBeatSavesTheNextChapterShowsTheAdvertAndLeavesOnTheNextTap) {
    ChapterRun run(fixture_script("branches.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_a"));
    run.wait(10);
    ASSERT_TRUE(run.tap_to(16));
    EXPECT_EQ(run.store().current_chapter, 13);
    EXPECT_EQ(run.controller().dialogue, "");
    EXPECT_EQ(run.controller().character, "story");
    EXPECT_EQ(run.engine->background(), Background::numbered(19));
    EXPECT_EQ(run.headless.ads.calls().back(), "show");
    // Read back from disk before the leave tap, so a player who quits on the closing screen still
    // resumes at chapter 13.
    IniDocument saved = IniDocument::parse(*read_whole_file(run.save_file()));
    EXPECT_EQ(saved.number("save1", "current_chapter"), 13);
    // The closing background, and no box, portrait or name (the popups may still be rising).
    const auto& frame = run.headless.renderer.frame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].kind, DrawCall::Kind::background);
    for (const DrawCall& call : frame) {
        EXPECT_NE(call.kind, DrawCall::Kind::sprite);
        // Only popups: their pills in the lower part of the screen, their messages.
        if (call.kind == DrawCall::Kind::fill_round_rect || call.kind == DrawCall::Kind::outline_round_rect) {
            EXPECT_GT(call.y, 124);
        }
        // Popup messages such as "Popularity +1" contain a plus sign, so a text without one would
        // be a leftover name, line or card.
        if (call.kind == DrawCall::Kind::text) {
            EXPECT_NE(call.text.find('+'), std::string::npos) << call.text;
        }
    }
    run.tap_blank();
    EXPECT_EQ(run.engine->scene(), "myroom_chapter_13");
    EXPECT_EQ(run.store().current_frame, 16);
}

// Both runs pick option B and both still read "B first", because that beat chooses its line before
// the switch changes temp_choice. With sophia_love at 0 the stored pick then becomes 0, so the
// next branch reads "A second". With the score at 1 it stays 1 and reads "B second".
TEST(ChapterController, TheSwitchTurnsOptionBIntoOptionAWhenTheScoreIsZero) {
    for (double love : {0.0, 1.0}) {
        ChapterRun run(fixture_script("switch.toml"));
        run.store().sophia_love = love;
        ASSERT_TRUE(run.tap_to(8));
        run.tap_blank();
        ASSERT_TRUE(run.tap_entity("button_choice_b"));
        run.wait(10);
        EXPECT_EQ(run.controller().dialogue, "You hold her.");
        run.tap_blank();
        EXPECT_EQ(run.controller().character, "Sophia");
        EXPECT_EQ(run.controller().dialogue, "B first");
        EXPECT_EQ(run.store().temp_choice, love > 0 ? 1 : 0);
        run.tap_blank();
        EXPECT_EQ(run.controller().dialogue, love > 0 ? "B second" : "A second") << love;
    }
}

// The pick sets the frame to 4, and the tap that made it goes on to run frame 4's tap beat, which
// leaves 5. The pick's own effect still counts: popularity rises from 1 to 2 and its popup message
// is set.
TEST(ChapterController, OnAResponseFrameWithATapBeatThePickTapRunsTheTapBeat) {
    ChapterRun run(fixture_script("shared_frame.toml"));
    ASSERT_TRUE(run.tap_to(3));
    run.tap_blank();
    ASSERT_TRUE(run.tap_entity("button_choice_b"));
    // The button acts first, so the same tap already finds frame 4's tap beat.
    EXPECT_EQ(run.store().current_frame, 5);
    EXPECT_EQ(run.controller().character, "player");
    EXPECT_EQ(run.controller().dialogue, "The tap beat of frame 4");
    EXPECT_EQ(run.store().popularity, 2);
    EXPECT_EQ(run.store().notification_message, "Popularity +1");
    // Twelve ticks outlast the ten-tick response timer, so its expiry is certainly covered.
    run.wait(12);  // the timer expires at frame 5, which holds no response beat
    EXPECT_EQ(run.store().current_frame, 5);
    EXPECT_EQ(run.controller().dialogue, "The tap beat of frame 4");
}

}  // namespace
}  // namespace summer
