// A save interrupted at any moment (the process killed mid-write) never leaves a damaged file: it
// always holds the last save that finished or the one being written, whole.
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

// The child saves numbered stores in a loop and reports each finished save through the pipe.
[[noreturn]] void save_forever(const std::filesystem::path& file, long first, int report) {
    Store store;
    for (long n = first;; ++n) {
        store.player_name = "save " + std::to_string(n) + std::string(3000, '.');
        store.followers = static_cast<double>(n);
        store.current_chapter = static_cast<double>(n % 17 + 1);
        if (save_store(store, file)) {
            (void)!::write(report, &n, sizeof n);
        }
    }
}

TEST(SaveCrashSafety, killing_the_writer_at_random_moments_never_damages_the_save) {
    testing::TempFolder folder;
    const auto file = folder.path() / "savegame.ini";
    std::mt19937 random(20261222);
    long last_finished = -1;
    int kills = 0;
    for (; kills < 200; ++kills) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            save_forever(file, last_finished + 1, pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        long n = 0;
        while (::read(pipe_ends[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last_finished = n;
        ::close(pipe_ends[0]);

        auto contents = read_whole_file(file);
        if (last_finished < 0 && !contents) continue;  // killed before the very first save
        ASSERT_TRUE(contents.has_value()) << "kill " << kills;
        auto doc = IniDocument::parse(*contents);
        auto followers = doc.number("save1", "followers");
        auto name = doc.text("save1", "player_name");
        ASSERT_TRUE(followers && name) << "kill " << kills;
        const long saved = static_cast<long>(*followers);
        // Either the last save reported finished, or the next one, whose rename beat the report.
        EXPECT_TRUE(saved == last_finished || saved == last_finished + 1)
            << "kill " << kills << ": file holds " << saved << ", last finished " << last_finished;
        EXPECT_EQ(*name, "save " + std::to_string(saved) + std::string(3000, '.'));
        EXPECT_EQ(doc.number("save1", "adam_love"), 0);  // the last key is there: the file is whole
        last_finished = std::max(last_finished, saved);
    }
    EXPECT_EQ(kills, 200);
    EXPECT_GT(last_finished, 0);
}

}  // namespace
}  // namespace summer
