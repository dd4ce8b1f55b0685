// The reading comforts over the real chapter 1: the quick bar never moves the story, the history
// shows what was read and changes nothing, skipping and auto-advance run the same beats as a
// reader's taps, and what was read outlives a restart.
#include "story/reading_comforts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/state_dump.h"
#include "platform/atomic_file.h"
#include "state/seen_lines.h"
#include "story/chapter_controller.h"
#include "story/history_screen.h"
#include "story/notification.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

using testing::HeadlessGame;

constexpr double blank_x = 400;
constexpr double blank_y = 590;  // a point of the story screen no button covers
constexpr const char* choices[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};

// What a run did that the player or the save would notice: beats, picks, looks, follower gains and
// saves from the trace (ticks left out), every sound and music call, every popup raised.
struct Observed {
    std::vector<std::string> events;
    std::vector<std::string> popups;
    std::set<const Entity*> popups_on_screen;  // as of the last look, to tell a new one

    void take(HeadlessGame& game) {
        for (const std::string& line : game.headless.trace.lines()) {
            const std::string event = line.substr(line.find(' ') + 1);
            for (const char* kind : {"beat ", "pick ", "look ", "followers ", "save ", "save_failed"}) {
                if (event.starts_with(kind)) events.push_back(event);
            }
        }
        game.headless.trace.clear();
        for (const auto& call : game.headless.audio.calls()) events.push_back("audio " + call.action + " " + call.name);
        game.headless.audio.clear();
        std::set<const Entity*> now;
        for (Entity* entity : game.engine.live_entities()) {
            auto* popup = dynamic_cast<Notification*>(entity);
            if (!popup) continue;
            now.insert(popup);
            if (!popups_on_screen.contains(popup)) popups.push_back(popup->message());
        }
        popups_on_screen = std::move(now);
    }
};

std::string without_tick(const std::string& dump) { return dump.substr(dump.find('\n') + 1); }

class ReadingComforts : public ::testing::Test {
protected:
    HeadlessGame game{true};

    void tick(Observed& seen) {
        game.engine.tick();
        seen.take(game);
    }
    void tap(double x, double y, Observed& seen) {
        game.tap(x, y);
        seen.take(game);
    }
    bool tap_entity(const char* kind, Observed& seen) {
        const bool tapped = game.tap_entity(kind);
        seen.take(game);
        return tapped;
    }
    Reading& reading() { return *reading_of(game.engine); }

    // From the title to chapter 1's start card.
    void new_game() {
        game.tap(400, 300);
        game.wait(3);
        ASSERT_TRUE(game.tap_entity("button_newgame"));
        game.wait(3);
        game.headless.trace.clear();
        game.headless.audio.clear();
    }
    bool in_chapter_one() { return game.engine.scene() == "myroom_chapter_01"; }
    bool choosing() { return game.engine.count("button_choice_a") > 0; }

    // Chapter 1 read to its leave beat at a reader's pace: a tap, then time for the response.
    void read_by_taps(Observed& seen, const std::string& picks) {
        std::size_t picked = 0;
        for (int taps = 0; taps < 500 && in_chapter_one(); ++taps) {
            if (game.engine.count("button_confirm_look") > 0) {
                ASSERT_TRUE(tap_entity("button_confirm_look", seen));
            } else if (choosing()) {
                ASSERT_TRUE(tap_entity(choices[picks[picked++] - 'a'], seen));
            } else {
                tap(blank_x, blank_y, seen);
            }
            for (int i = 0; i < 11; ++i) tick(seen);
        }
        ASSERT_FALSE(in_chapter_one());
    }

    // The same chapter with skipping (or auto-advance) on: the player only confirms, picks and
    // answers where it stops (skipping turns off there, auto-advance waits: for as long as no
    // line would wait), turns it on again, and taps on at the end.
    void read_with(Key toggle, Observed& seen, const std::string& picks, std::vector<std::string>& stops) {
        std::size_t picked = 0;
        const bool skip = toggle == Key::tab;
        int still = 0;
        double frame = -1;
        auto waiting = [&] {
            if (skip) return !reading().skipping();
            still = store_of(game.engine).current_frame == frame ? still + 1 : 0;
            frame = store_of(game.engine).current_frame;
            return game.engine.count("button_confirm_look") > 0 || choosing() || still > 2000;
        };
        game.press(toggle);
        seen.take(game);
        for (int ticks = 0; ticks < 60'000 && in_chapter_one(); ++ticks) {
            if (!waiting()) {
                tick(seen);
                continue;
            }
            still = 0;
            for (const std::string& line : game.headless.trace.lines()) stops.push_back(line);
            if (game.engine.count("button_confirm_look") > 0) {
                stops.emplace_back("look");
                ASSERT_TRUE(tap_entity("button_confirm_look", seen));
            } else if (choosing()) {
                stops.emplace_back("choice");
                ASSERT_TRUE(tap_entity(choices[picks[picked++] - 'a'], seen));
            } else {
                // The name prompt, the chapter's end or a beat not read: the player's own tap.
                stops.emplace_back("tap");
                tap(blank_x, blank_y, seen);
            }
            for (int i = 0; i < 11; ++i) tick(seen);
            if (!in_chapter_one()) break;
            if (skip || !reading().auto_reading()) {
                game.press(toggle);
                seen.take(game);
            }
        }
        ASSERT_FALSE(in_chapter_one());
    }
};

TEST_F(ReadingComforts, ATapOnTheQuickBarNeverMovesTheStory) {
    new_game();
    Observed seen;
    for (int i = 0; i < 3; ++i) {
        tap(blank_x, blank_y, seen);
        if (game.engine.count("button_confirm_look") > 0) tap_entity("button_confirm_look", seen);
        game.wait(11);
    }
    for (const char* button : {"button_history", "button_skip", "button_auto"}) {
        SCOPED_TRACE(button);
        const std::string before = without_tick(dump_state(game.engine));
        const std::string line = chapter_controller_in_scene(game.engine)->dialogue;
        ASSERT_TRUE(game.tap_entity(button));
        // The story is where it was, the line too; the bar's own action has happened.
        EXPECT_EQ(without_tick(dump_state(game.engine)).find("frame="), before.find("frame="));
        EXPECT_EQ(store_of(game.engine).current_frame, std::stod(before.substr(before.find("frame=") + 6)));
        EXPECT_EQ(chapter_controller_in_scene(game.engine)->dialogue, line);
        if (std::string(button) == "button_history") {
            EXPECT_EQ(game.engine.count("history"), 1);
            game.press(Key::escape);
            EXPECT_EQ(game.engine.count("history"), 0);
            EXPECT_FALSE(game.engine.ended());  // Escape closed the history, not the game
        } else {
            // Skip or auto is on: turned off again by the same button before it taps.
            ASSERT_TRUE(game.tap_entity(button));
            EXPECT_FALSE(reading().skipping());
            EXPECT_FALSE(reading().auto_reading());
        }
        EXPECT_EQ(without_tick(dump_state(game.engine)), before);
    }
}

TEST_F(ReadingComforts, TheHistoryShowsTheLinesReadAndChangesNothing) {
    new_game();
    Observed seen;
    std::vector<std::string> shown;
    for (int i = 0; i < 14 && !choosing(); ++i) {
        tap(blank_x, blank_y, seen);
        if (game.engine.count("button_confirm_look") > 0) tap_entity("button_confirm_look", seen);
        game.wait(11);
    }
    ASSERT_TRUE(choosing());
    ASSERT_TRUE(tap_entity("button_choice_b", seen));
    game.wait(11);
    const std::string before = without_tick(dump_state(game.engine));
    const auto& history = reading().log().history();
    ASSERT_GE(history.size(), 3u);
    // The newest entries: the question, the option picked (marked) and the response as shown.
    const HistoryEntry& picked = history[history.size() - 2];
    EXPECT_TRUE(picked.picked);
    EXPECT_EQ(picked.text, store_of(game.engine).choice_b);
    EXPECT_EQ(history.back().text, chapter_controller_in_scene(game.engine)->dialogue);

    game.press(Key::page_up);
    auto* screen = game.engine.find_as<HistoryScreen>("history");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->at_bottom());
    const int bottom = screen->first_row();
    ASSERT_GT(bottom, 0);
    // Keys that would move the story on scroll the history instead, or nothing.
    for (Key key : {Key::up, Key::up, Key::space, Key::enter, Key::one, Key::tab, Key::a}) game.press(key);
    EXPECT_EQ(screen->first_row(), bottom - 2);
    EXPECT_FALSE(reading().skipping());
    EXPECT_FALSE(reading().auto_reading());
    const InputEvent wheel_down = InputEvent::scroll(-1);
    game.engine.tick({&wheel_down, 1});
    EXPECT_TRUE(screen->at_bottom());
    game.tap(400, 300);  // inside the panel: stays open
    EXPECT_EQ(game.engine.count("history"), 1);
    game.press(Key::page_down);  // at the bottom: closes
    EXPECT_EQ(game.engine.count("history"), 0);
    const InputEvent wheel_up = InputEvent::scroll(1);
    game.engine.tick({&wheel_up, 1});
    EXPECT_EQ(game.engine.count("history"), 1);
    game.tap(10, 300);  // outside the panel
    EXPECT_EQ(game.engine.count("history"), 0);
    EXPECT_EQ(without_tick(dump_state(game.engine)), before);
    // Each opening and closing is traced.
    std::vector<std::string> traced;
    for (const std::string& line : game.headless.trace.lines()) {
        if (line.find(" history ") != std::string::npos) traced.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(traced, (std::vector<std::string>{"history action=open", "history action=close",
                                                "history action=open", "history action=close"}));
}

struct PaceCase {
    const char* name;
    Key toggle;
    std::vector<std::string> stops;  // where the player acts: "look", "choice", or "tap" (on)
};

class ReadingPace : public ReadingComforts, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(ReadingPace, RunsTheSameBeatsAsTapsAndStopsWhereThePlayerMustAct) {
    const std::string picks = "bc";
    new_game();
    Observed tapped;
    read_by_taps(tapped, picks);
    const std::string store_after_taps = without_tick(dump_state(game.engine));
    const auto save_after_taps = read_whole_file(game.save_file());
    ASSERT_TRUE(save_after_taps);
    EXPECT_GT(seen_lines(game.engine).size(), 20u);

    // The second run, after a restart: what was read is known again.
    game.engine.restart();
    EXPECT_GT(seen_lines(game.engine).size(), 20u);
    new_game();
    Observed paced;
    std::vector<std::string> stops;
    read_with(GetParam().toggle, paced, picks, stops);
    EXPECT_EQ(paced.events, tapped.events);
    EXPECT_EQ(paced.popups, tapped.popups);
    EXPECT_EQ(without_tick(dump_state(game.engine)), store_after_taps);
    EXPECT_EQ(read_whole_file(game.save_file()), save_after_taps);
    // It stopped at the look chooser, the name prompt, both choices and the chapter's end, and
    // nowhere else.
    std::vector<std::string> where;
    for (const std::string& stop : stops) {
        if (stop == "look" || stop == "choice" || stop == "tap") where.push_back(stop);
    }
    EXPECT_EQ(where, GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadingPace,
                         // Skipping stops before the end beat (the player taps it, then the
                         // advert and the leave beat); auto-advance runs the end beat itself.
                         ::testing::Values(PaceCase{"skip", Key::tab, {"look", "tap", "choice", "choice", "tap"}},
                                           PaceCase{"auto", Key::a, {"look", "tap", "choice", "choice", "tap"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadingComforts, WhatWasReadSurvivesARestartAndADamagedFileFallsBack) {
    new_game();
    Observed seen;
    for (int i = 0; i < 6; ++i) {
        tap(blank_x, blank_y, seen);
        if (game.engine.count("button_confirm_look") > 0) tap_entity("button_confirm_look", seen);
        game.wait(11);
    }
    const auto history = reading().log().history();
    const std::size_t beats = seen_lines(game.engine).size();
    ASSERT_GE(history.size(), 5u);
    game.engine.restart();
    EXPECT_EQ(reading().log().history(), history);
    EXPECT_EQ(seen_lines(game.engine).size(), beats);

    // In the history, a line cut short and a line of noise cost only themselves.
    const auto folder = game.folder.path();
    std::string history_text = *read_whole_file(folder / history_file_name);
    history_text += "line|Sophia|Soph\nsaid|x|y|z\nline|story||a broken escape \\q\n";
    ASSERT_TRUE(write_file_atomically(folder / history_file_name, history_text));
    game.engine.restart();
    EXPECT_EQ(reading().log().history(), history);
    EXPECT_EQ(seen_lines(game.engine).size(), beats);

    // A row cut off as it was added (the game killed as it wrote) is left out, and the rows of
    // the next lines read come after whole rows only.
    ASSERT_TRUE(append_to_file(folder / history_file_name, "line|Sophia|Sophia|Half a li"));
    game.engine.restart();
    EXPECT_EQ(reading().log().history(), history);
    new_game();
    for (int i = 0; i < 3; ++i) {
        tap(blank_x, blank_y, seen);
        game.wait(11);
    }
    const auto read_on = reading().log().history();
    ASSERT_GT(read_on.size(), history.size());
    game.engine.restart();
    EXPECT_EQ(reading().log().history(), read_on);

    // Files that are not files at all: the game starts afresh and plays on.
    std::filesystem::remove(folder / seen_file_name);
    std::filesystem::create_directory(folder / seen_file_name);
    std::ofstream(folder / history_file_name, std::ios::binary) << std::string("\0\xff\xfe|||", 6);
    game.engine.restart();
    EXPECT_EQ(seen_lines(game.engine).size(), 0u);
    new_game();
    tap(blank_x, blank_y, seen);
    EXPECT_EQ(store_of(game.engine).current_frame, 1);
}

TEST(ReadingLogFiles, EachSaveAddsItsRowsAndTheFileIsWrittenAgainBeforeItHoldsTwiceTheHistory) {
    testing::TempFolder folder;
    ReadingLog log;
    std::size_t most_rows = 0;
    for (std::size_t i = 0; i < 3 * history_length; ++i) {
        log.add_line({"Sophia", "Sophia", "line " + std::to_string(i), false});
        if (i % 7 == 0) log.add_line({"player", "Zoë", "option " + std::to_string(i), true});
        std::string error;
        ASSERT_TRUE(log.save(folder.path(), &error)) << error;
        const std::string text = *read_whole_file(folder.path() / history_file_name);
        most_rows = std::max(most_rows, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1);
    }
    EXPECT_GT(most_rows, history_length);
    EXPECT_LE(most_rows, 2 * history_length);
    ReadingLog read;
    std::string fault;
    read.load(folder.path(), &fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(read.history(), log.history());
}

TEST(ReadingLogFiles, TextsWithEveryAwkwardCharacterComeBackAsWritten) {
    ReadingLog log;
    log.add_line({"player", "Zoë|#1", "back\\slash | bar\nnew line", true});
    log.add_line({"story", "", "", false});
    for (int i = 0; i < 250; ++i) log.add_line({"Sophia", "Sophia", "line " + std::to_string(i), false});
    ASSERT_EQ(log.history().size(), history_length);
    ReadingLog read;
    int damaged = 0;
    read.read_history(log.history_text(), damaged);
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(read.history(), log.history());
    EXPECT_EQ(read.history().front().text, "line 50");

    ReadingLog small;
    small.add_line({"player", "Zoë|#1", "back\\slash | bar\nnew line", true});
    ReadingLog back;
    back.read_history(small.history_text(), damaged);
    EXPECT_EQ(back.history(), small.history());
}

}  // namespace
}  // namespace summer
