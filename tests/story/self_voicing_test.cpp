// Self-voicing over the real game. Off (as it starts), nothing is said and nothing traced; V turns
// it on on any screen, and then each new line is said with its speaker's name first, a choice with
// its options, and every button the keyboard focus comes to, each text traced as it is handed to
// the voice. Off again, the voice falls silent; a voice that cannot be heard is told of once.
#include <gtest/gtest.h>

#include "platform/trace.h"
#include "story/chapter_controller.h"
#include "story/speakers.h"
#include "tests/support/game_cast.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

// The trace lines since the last look, without their ticks.
std::vector<std::string> take_events(HeadlessGame& game) {
    static std::size_t seen = 0;
    const auto& lines = game.headless.trace.lines();
    if (seen > lines.size()) seen = 0;  // another game's trace
    std::vector<std::string> events;
    for (; seen < lines.size(); ++seen) events.push_back(lines[seen].substr(lines[seen].find(' ') + 1));
    return events;
}

std::vector<std::string> all_events(const HeadlessGame& game) {
    std::vector<std::string> events;
    for (const std::string& line : game.headless.trace.lines()) events.push_back(line.substr(line.find(' ') + 1));
    return events;
}

std::vector<std::string> spoken(const std::vector<std::string>& events) {
    std::vector<std::string> found;
    for (const std::string& event : events) {
        if (event.starts_with("speak ")) found.push_back(event);
    }
    return found;
}

std::string speak_event(const std::string& text) { return "speak text=" + quote_text(text); }

// A field of a trace line, as the trace wrote it (quoted texts with their quotes).
std::string field(const std::string& event, const std::string& key) {
    const std::size_t at = event.find(" " + key + "=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size() + 2;
    if (event[start] != '"') return event.substr(start, event.find(' ', start) - start);
    std::size_t end = start + 1;
    while (end < event.size() && event[end] != '"') end += event[end] == '\\' ? 2 : 1;
    return event.substr(start, end + 1 - start);
}

std::string rows_as_one(std::string line) {
    for (char& c : line) {
        if (c == '#') c = ' ';
    }
    return line;
}

void to_main_menu(HeadlessGame& game) {
    game.headless.prompt.answer_next("Zoë");
    game.tap(400, 300);
    game.wait(3);
}

bool on_screen(HeadlessGame& game, const char* kind) { return game.engine.count(kind) > 0; }

// One tap of a reader who confirms the look and taps on where no button stands.
void read_on(HeadlessGame& game) {
    if (!game.tap_entity("button_confirm_look")) game.tap(400, 590);
}

TEST(SelfVoicing, OffNothingIsSaidOrTraced) {
    HeadlessGame game;
    EXPECT_FALSE(game.engine.voicing());
    to_main_menu(game);
    game.press(Key::down);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    for (int i = 0; i < 100 && !on_screen(game, "button_choice_a"); ++i) read_on(game);
    ASSERT_TRUE(on_screen(game, "button_choice_a"));
    game.press(Key::down);
    EXPECT_TRUE(spoken(take_events(game)).empty());
    EXPECT_TRUE(game.headless.speech.said().empty());
}

TEST(SelfVoicing, LinesWithTheirSpeakersChoicesWithTheirOptionsAndFocusedButtonsAreSaid) {
    HeadlessGame game;
    to_main_menu(game);
    take_events(game);
    game.press(Key::v);
    EXPECT_TRUE(game.engine.voicing());
    EXPECT_EQ(spoken(take_events(game)), std::vector<std::string>{speak_event("Self-voicing on")});

    // Every button of the main menu the focus comes to is said as the button shows itself.
    for (int i = 0; i < 8; ++i) {
        game.press(Key::down);
        const Entity* focused = game.engine.focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_NE(focused->spoken(), "") << focused->kind();
        EXPECT_EQ(spoken(take_events(game)), std::vector<std::string>{speak_event(focused->spoken())});
    }

    // Each new line of chapter 1, up to its first choice: the speaker's name as shown, then the
    // line as shown, its rows read as one.
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    take_events(game);
    int lines = 0;
    for (int i = 0; i < 100 && !on_screen(game, "button_choice_a"); ++i) {
        const std::size_t asked = game.headless.prompt.asked().size();
        read_on(game);
        const std::vector<std::string> events = take_events(game);
        std::vector<std::string> expected;
        if (game.headless.prompt.asked().size() > asked) {
            expected.push_back(speak_event(game.headless.prompt.asked().back().message));
        }
        for (const std::string& event : events) {
            if (!event.starts_with("beat ") || field(event, "line") == "\"\"") continue;
            const std::string key = field(event, "speaker");
            const Speaker* speaker = testing::game_cast().find(key.substr(1, key.size() - 2));
            const std::string name = !speaker ? "" : speaker->player ? game.store().player_name : speaker->name;
            const std::string line = chapter_controller_in_scene(game.engine)->dialogue;
            if (on_screen(game, "button_choice_a")) break;  // the choice, below
            expected.push_back(speak_event(name.empty() ? rows_as_one(line) : name + ": " + rows_as_one(line)));
            ++lines;
        }
        if (!on_screen(game, "button_choice_a")) {
            EXPECT_EQ(spoken(events), expected) << "tap " << i;
        }
    }
    EXPECT_GE(lines, 8);
    ASSERT_TRUE(on_screen(game, "button_choice_a"));

    // The choice: its question, then its options in their order, as the buttons show them.
    const std::vector<std::string>& said = game.headless.speech.said();
    const std::string& choice = said.back();
    const std::string question = rows_as_one(chapter_controller_in_scene(game.engine)->dialogue);
    const std::size_t asks = choice.find(question);
    EXPECT_NE(asks, std::string::npos) << choice;
    const std::size_t first = choice.find("Option 1: " + game.store().choice_a);
    const std::size_t second = choice.find("Option 2: " + game.store().choice_b);
    EXPECT_NE(first, std::string::npos) << choice;
    EXPECT_NE(second, std::string::npos) << choice;
    EXPECT_LT(asks, first);
    EXPECT_LT(first, second);
    // A tap beside the buttons runs the question again: it is no new line, and is not said again.
    const std::size_t before = said.size();
    game.tap(400, 590);
    EXPECT_EQ(said.size(), before);
    // The focus on an option says it.
    game.press(Key::down);
    const Entity* focused = game.engine.focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(said.back(), focused->spoken());
    EXPECT_TRUE(said.back().starts_with("Option ")) << said.back();

    // The trace holds exactly what the voice was handed, in order.
    std::vector<std::string> handed;
    handed.reserve(said.size());
    for (const std::string& text : said) handed.push_back(speak_event(text));
    EXPECT_EQ(spoken(all_events(game)), handed);
}

TEST(SelfVoicing, OffAgainTheVoiceFallsSilentAndAFaultIsToldOnce) {
    HeadlessGame game;
    to_main_menu(game);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
    read_on(game);
    game.press(Key::v);
    read_on(game);
    const std::size_t said = game.headless.speech.said().size();
    EXPECT_EQ(said, 2u);  // "on", then the line
    // Over the history too, V switches the voice; off, it stops at once and says nothing more.
    game.press(Key::page_up);
    ASSERT_EQ(game.engine.count("history"), 1);
    game.press(Key::v);
    EXPECT_FALSE(game.engine.voicing());
    EXPECT_EQ(game.headless.speech.silenced(), 1);
    EXPECT_EQ(game.engine.count("history"), 1);
    game.press(Key::escape);
    read_on(game);
    game.press(Key::down);
    EXPECT_EQ(game.headless.speech.said().size(), said);

    // The voice's fault is told on standard error as the voice finds it, and the game plays on.
    game.headless.speech.fail("self-voicing cannot be heard: no voice data; playing on silently");
    game.wait(3);
    read_on(game);
    EXPECT_EQ(game.headless.messages.str(),
              "summerstory: self-voicing cannot be heard: no voice data; playing on silently\n");
}

}  // namespace
}  // namespace summer
