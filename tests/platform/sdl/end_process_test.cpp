// Ending the game's process at once: what was written to the standard streams still arrives, and
// the exit code is the session's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/sdl/sdl_system.h"

namespace summer {
namespace {

TEST(EndProcess, FlushesWhatWasWrittenAndExitsWithTheCode) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe_ends[0]);
        dup2(pipe_ends[1], STDOUT_FILENO);
        // Left in the buffers: a pipe is not a terminal, so nothing has gone out yet.
        std::printf("saved ");
        std::cout << "chapter 3";
        end_process(7);
    }
    close(pipe_ends[1]);
    std::string got;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(got, "saved chapter 3");
}

}  // namespace
}  // namespace summer
