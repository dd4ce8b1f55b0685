// Skip: lines seen in an earlier run (kept in the save folder) go by a few ticks each through the
// tap path, every beat in order, so the store is that of a tapped run; skip stops at the look
// chooser, the name prompt, a choice and the first unseen line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"
#include "state/seen_lines.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

std::vector<std::string> lines_with(const HeadlessGame& game, const std::string& what) {
    std::vector<std::string> found;
    for (const auto& line : game.headless.trace.lines()) {
        const auto at = line.find(' ');
        if (line.compare(at + 1, what.size(), what) == 0) found.push_back(line.substr(at + 1));
    }
    return found;
}

void new_game(HeadlessGame& game) {
    game.headless.prompt.answer_next("Zoë");
    game.tap(400, 300);
    ASSERT_TRUE(game.tap_entity("button_newgame"));
}

// Taps through chapter 1 to its first choice: the look confirmed, the name given.
void tap_to_first_choice(HeadlessGame& game) {
    for (int i = 0; i < 100 && game.engine.count("button_choice_a") == 0; ++i) {
        if (!game.tap_entity("button_confirm_look")) game.tap(400, 590);
    }
}

// Skips until skip stops by itself; the ticks it took.
int skip(HeadlessGame& game) {
    game.press(Key::tab);
    int ticks = 1;
    while (game.store().skipping && ticks < 5000) {
        game.wait(1);
        ++ticks;
    }
    return ticks;
}

void copy_folder(const HeadlessGame& from, const HeadlessGame& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from.folder.path())) {
        std::filesystem::copy(entry.path(), to.folder.path() / entry.path().filename(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

TEST(Skip, ASecondRunSkipsTheSeenLinesToTheFirstChoiceWithTheStoreOfATappedRun) {
    HeadlessGame first(true);
    new_game(first);
    tap_to_first_choice(first);
    ASSERT_TRUE(first.tap_entity("button_choice_a"));
    first.wait(11);
    first.engine.suspend();  // the app goes to the background: the seen lines are kept
    ASSERT_TRUE(std::filesystem::exists(first.folder.path() / seen_file_name));

    HeadlessGame second(true);
    copy_folder(first, second);
    new_game(second);
    skip(second);
    EXPECT_EQ(second.engine.count("player_look_choose"), 1);
    ASSERT_TRUE(second.tap_entity("button_confirm_look"));
    skip(second);  // to the name prompt, which only the player opens
    EXPECT_TRUE(second.headless.prompt.asked().empty());
    second.tap(400, 590);
    ASSERT_EQ(second.headless.prompt.asked().size(), 1u);
    const int ticks = skip(second);
    ASSERT_EQ(second.engine.count("button_choice_a"), 1);
    const auto beats = lines_with(second, "beat ");
    EXPECT_LT(ticks, 6 * static_cast<int>(beats.size()));  // a few ticks a beat
    EXPECT_EQ(lines_with(second, "skip "),
              (std::vector<std::string>{"skip action=on", "skip action=off at=look", "skip action=on",
                                        "skip action=off at=name", "skip action=on", "skip action=off at=choice"}));

    HeadlessGame tapped(true);
    new_game(tapped);
    tap_to_first_choice(tapped);
    EXPECT_EQ(beats, lines_with(tapped, "beat "));
    Store::for_each_field(
        tapped.store(), [&](std::string_view name, double value) { EXPECT_EQ(*second.store().number_field(name), value) << name; },
        [&](std::string_view name, const std::string& value) { EXPECT_EQ(*second.store().text_field(name), value) << name; });

    // Another option than the first run took: its response has not been seen, and skip stops there.
    ASSERT_TRUE(second.tap_entity("button_choice_b"));
    second.wait(11);
    const double frame = second.store().current_frame;
    skip(second);
    EXPECT_EQ(second.store().current_frame, frame);
    EXPECT_EQ(lines_with(second, "skip ").back(), "skip action=off at=unseen");
}

TEST(Skip, ADamagedSeenFileCountsEveryLineUnseenWithOneLine) {
    HeadlessGame game(true);
    std::ofstream(game.folder.path() / seen_file_name) << "# Summer Story: lines seen\nnot a key\n";
    new_game(game);
    skip(game);  // the start card is passed, the first line is new
    EXPECT_EQ(game.store().current_frame, 1);
    EXPECT_EQ(lines_with(game, "skip ").back(), "skip action=off at=unseen");
    const std::string said = game.headless.messages.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("seen-lines.txt: line 2 is not a key"), std::string::npos) << said;
}

TEST(Skip, TheSeenLinesFileReadsBackWhatWasWritten) {
    testing::TempFolder folder;
    SeenLines lines;
    EXPECT_TRUE(lines.mark(SeenLines::key(1, 4, "Hi!")));
    EXPECT_FALSE(lines.mark(SeenLines::key(1, 4, "Hi!")));
    lines.mark(SeenLines::key(2, 4, "Hi!"));
    ASSERT_TRUE(lines.write(folder.path() / seen_file_name));
    std::string fault;
    const SeenLines read = SeenLines::read(folder.path() / seen_file_name, &fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(read.size(), 2u);
    EXPECT_TRUE(read.seen(SeenLines::key(2, 4, "Hi!")));
    EXPECT_FALSE(read.seen(SeenLines::key(1, 4, "Hello!")));  // another variant of the frame

    // A line seen later is added at the end; a key added twice, and one cut off as it was added
    // (the game killed as it wrote), cost nothing; the next write then writes the file whole.
    const auto file = folder.path() / seen_file_name;
    SeenLines later = SeenLines::read(file, &fault);
    later.mark(SeenLines::key(3, 1, "Later."));
    ASSERT_TRUE(later.write(file));
    const std::string written = *read_whole_file(file);
    ASSERT_EQ(std::count(written.begin(), written.end(), '\n'), 4);
    const std::string last_key = written.substr(written.size() - 17);
    ASSERT_TRUE(append_to_file(file, last_key + last_key.substr(0, 9)));
    SeenLines torn = SeenLines::read(file, &fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(torn.size(), 3u);
    EXPECT_TRUE(torn.seen(SeenLines::key(3, 1, "Later.")));
    torn.mark(SeenLines::key(4, 1, "Last."));
    ASSERT_TRUE(torn.write(file));
    const std::string whole = *read_whole_file(file);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 5) << whole;
    EXPECT_EQ(SeenLines::read(file, &fault).size(), 4u);
    EXPECT_EQ(fault, "");
}

}  // namespace
}  // namespace summer
