// A save interrupted at any moment (the process killed mid-write) never leaves a damaged file: it
// always holds the last save that finished or the one being written, whole. Two copies of the game
// saving into one folder never lose or mix a save. No check here depends on how long a save takes.
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "state/store.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

// Saves save number `n` of a writer: its name says which, and is long enough that a write takes
// more than one system call.
bool save_numbered(const std::filesystem::path& file, const std::string& writer, long n) {
    Store store;
    store.player_name = writer + " " + std::to_string(n) + std::string(3000, '.');
    store.followers = static_cast<double>(n);
    store.current_chapter = static_cast<double>(n % 17 + 1);
    return save_store(store, file);
}

// The number of the save the file holds, after checking it is whole; -1 if it is not.
long whole_save_number(const std::string& contents, const std::string& writer) {
    auto doc = IniDocument::parse(contents);
    auto followers = doc.number("save1", "followers");
    auto name = doc.text("save1", "player_name");
    if (!followers || !name || doc.number("save1", "adam_love") != 0) return -1;  // the last key is there
    const long n = static_cast<long>(*followers);
    return *name == writer + " " + std::to_string(n) + std::string(3000, '.') ? n : -1;
}

// The child saves numbered stores in a loop and reports each finished save through the pipe.
[[noreturn]] void save_forever(const std::filesystem::path& file, long first, int report) {
    for (long n = first;; ++n) {
        if (save_numbered(file, "save", n)) {
            (void)!::write(report, &n, sizeof n);
        }
    }
}

WriteStep step_to_die_at = WriteStep::done;

void die_at_the_chosen_step(WriteStep step) {
    if (step == step_to_die_at) ::raise(SIGKILL);
}

TEST(SaveCrashSafety, a_writer_killed_at_each_step_leaves_the_old_save_or_the_new_one_whole) {
    testing::TempFolder folder;
    const auto file = folder.path() / "savegame.ini";
    ASSERT_TRUE(save_numbered(file, "save", 0));
    long expected = 0;
    for (WriteStep step : {WriteStep::locked, WriteStep::created, WriteStep::half_written, WriteStep::written,
                           WriteStep::flushed, WriteStep::closed, WriteStep::renamed, WriteStep::done}) {
        const long next = expected + 1;
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            step_to_die_at = step;
            set_write_step_hook(die_at_the_chosen_step);
            save_numbered(file, "save", next);
            std::_Exit(0);  // the hook never fired
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << static_cast<int>(step);
        const bool replaced = step >= WriteStep::renamed;
        auto contents = read_whole_file(file);
        ASSERT_TRUE(contents.has_value()) << "step " << static_cast<int>(step);
        EXPECT_EQ(whole_save_number(*contents, "save"), replaced ? next : expected)
            << "step " << static_cast<int>(step);
        if (replaced) expected = next;
    }
    // The next save clears what the killed writers left, and only the save is in the folder.
    ASSERT_TRUE(save_numbered(file, "save", expected + 1));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{file});
}

TEST(SaveCrashSafety, killing_the_writer_at_random_moments_never_damages_the_save) {
    testing::TempFolder folder;
    const auto file = folder.path() / "savegame.ini";
    std::mt19937 random(20261222);
    long last_finished = -1;
    constexpr int kills = 100;
    for (int kill = 0; kill < kills; ++kill) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            save_forever(file, last_finished + 1, pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        // The kill follows a number of finished saves, not a span of time: it lands somewhere in
        // the save after them however fast or slow the machine is.
        const int reports = std::uniform_int_distribution<int>(1, 3)(random);
        long n = 0;
        for (int r = 0; r < reports && ::read(pipe_ends[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n); ++r) {
            last_finished = n;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(pipe_ends[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last_finished = n;
        ::close(pipe_ends[0]);

        auto contents = read_whole_file(file);
        ASSERT_TRUE(contents.has_value()) << "kill " << kill;
        const long saved = whole_save_number(*contents, "save");
        // Either the last save reported finished, or the next one, whose rename beat the report.
        EXPECT_TRUE(saved == last_finished || saved == last_finished + 1)
            << "kill " << kill << ": file holds " << saved << ", last finished " << last_finished;
        last_finished = std::max(last_finished, saved);
    }
    EXPECT_GE(last_finished, kills);
}

// Two copies of the game, each saving as fast as it can into one folder, while a third reads.
TEST(SaveCrashSafety, two_copies_saving_into_one_folder_never_fail_lose_or_mix_a_save) {
    testing::TempFolder folder;
    const auto file = folder.path() / "savegame.ini";
    constexpr long saves = 150;
    std::vector<pid_t> writers;
    for (const char* writer : {"first", "second"}) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (long n = 0; n < saves; ++n) failed += save_numbered(file, writer, n) ? 0 : 1;
            std::_Exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    int reads = 0;
    int bad_reads = 0;
    int running = 2;
    bool seen = false;
    while (running > 0) {
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
                writer = 0;
                --running;
            }
        }
        auto contents = read_whole_file(file);
        if (!contents && !seen) continue;  // before the first save
        seen = true;
        ++reads;
        if (!contents || (whole_save_number(*contents, "first") < 0 && whole_save_number(*contents, "second") < 0)) {
            ++bad_reads;
        }
    }
    EXPECT_EQ(bad_reads, 0) << "of " << reads << " reads";
    auto contents = read_whole_file(file);
    ASSERT_TRUE(contents.has_value());
    // The last save of one of them, and nothing of the other's mixed in.
    const long last = std::max(whole_save_number(*contents, "first"), whole_save_number(*contents, "second"));
    EXPECT_EQ(last, saves - 1);
    EXPECT_EQ(IniDocument::parse(*contents).serialize(), *contents);
}

}  // namespace
}  // namespace summer
