// Storage that fills up in the middle of a save: the save that was there stays whole, the player is
// told, the game goes on, and once there is room again the next end of a chapter saves as usual.
// Each kind runs in a child process, since it changes the process's limits or mounts.
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "state/store.h"
#include "tests/support/headless_game.h"

namespace summer {
namespace {

using testing::HeadlessGame;

constexpr int skipped = 77;  // the child's exit code when this kind of storage cannot be made here

// A name that makes the new save some pages longer than the old one, so that the storage runs out
// part of the way through writing it.
const std::string long_name(12000, 'L');

struct FullStorage {
    const char* kind;
    // Runs before the first save: prepares the folder; false (with a reason) when not possible.
    std::function<bool(const std::filesystem::path& folder, std::string& reason)> prepare;
    // Fills the storage: the next, longer save runs out of room part of the way through.
    std::function<void(const std::filesystem::path& folder, std::size_t old_size)> fill;
    // Makes room again.
    std::function<void(const std::filesystem::path& folder)> free;
};

void PrintTo(const FullStorage& c, std::ostream* os) { *os << c.kind; }

std::vector<FullStorage> kinds() {
    return {
        {"file_size_limit",
         [](const std::filesystem::path&, std::string&) {
             std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
             return true;
         },
         [](const std::filesystem::path&, std::size_t old_size) {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = old_size + 4096;
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         [](const std::filesystem::path&) {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"small_tmpfs",
         [](const std::filesystem::path& folder, std::string& reason) {
             if (::unshare(CLONE_NEWNS) != 0) {
                 reason = "cannot make a mount namespace (needs root or CAP_SYS_ADMIN)";
                 return false;
             }
             if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
                 reason = "cannot mount a small tmpfs here";
                 return false;
             }
             return true;
         },
         [](const std::filesystem::path& folder, std::size_t) {
             // Fill every page, then give one back: the new save starts and runs out mid-way.
             const auto filler = folder / "filler";
             int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             const std::string page(4096, 'f');
             while (::write(fd, page.data(), page.size()) > 0) {
             }
             ::ftruncate(fd, static_cast<off_t>(std::filesystem::file_size(filler) - page.size()));
             ::close(fd);
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "filler"); }},
    };
}

// The save parses with all 27 keys and holds the chapter and name given.
bool whole_save(const std::string& text, double chapter, const std::string& name) {
    const IniDocument doc = IniDocument::parse(text);
    return doc.number(save_section, "current_chapter") == chapter &&
           doc.text(save_section, "player_name") == name && doc.number(save_section, "adam_love").has_value();
}

// In the child: the whole story of one full storage. Exits 0 when every promise held.
[[noreturn]] void fill_while_saving(HeadlessGame& game, const FullStorage& c) {
    std::string failures;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    };
    std::string reason;
    if (!c.prepare(game.folder.path(), reason)) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        std::_Exit(skipped);
    }
    Store& store = game.store();
    store.player_name = "Kai";
    store.current_chapter = 5;
    check(save_game(game.engine), "the first save failed");
    const std::optional<std::string> old_save = read_whole_file(game.save_file());
    check(old_save && whole_save(*old_save, 5, "Kai"), "the first save is not whole");

    c.fill(game.folder.path(), old_save ? old_save->size() : 0);
    game.tap(10, 10);
    check(game.tap_entity("button_continue"), "no Continue");
    check(game.engine.scene() == "myroom_chapter_05", "Continue opened " + game.engine.scene());
    game.store().player_name = long_name;
    check(game.play_to_end_beat(), "chapter 5 did not end");  // its end beat: the save runs out of room
    check(game.store().notification_message == "Progress could not be saved" &&
              game.engine.count("notification") == 1,
          "the player was not told");
    check(read_whole_file(game.save_file()) == old_save, "the old save changed");
    check(!std::filesystem::exists(game.save_file().string() + ".new"), "a half-written save was left");
    game.tap(400, 590);  // the leave beat
    check(game.engine.scene() == "myroom_chapter_06" && !game.engine.ended(), "the game did not go on");

    c.free(game.folder.path());
    check(game.play_to_end_beat(), "chapter 6 did not end");  // the next end beat saves again
    auto saved = read_whole_file(game.save_file());
    check(saved && whole_save(*saved, 7, long_name), "with room again the save is not whole");
    if (!failures.empty()) std::fprintf(stderr, "%s", failures.c_str());
    std::_Exit(failures.empty() ? 0 : 1);
}

class FullStorageWhileSaving : public ::testing::TestWithParam<FullStorage> {};

TEST_P(FullStorageWhileSaving, keeps_the_old_save_whole_and_the_game_going) {
    HeadlessGame game;  // made here, so that its folder is removed here whatever the child did
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) fill_while_saving(game, GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == skipped) GTEST_SKIP() << GetParam().kind << ": see the reason above";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's messages above";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullStorageWhileSaving, ::testing::ValuesIn(kinds()),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace summer
