// The real window on an X server: under Xvfb the game's window opens, a click sent with xdotool
// reaches the game as a tap at logical coordinates, and the X screen shows what the replay's
// screenshot shows, and the window carries the game's icon. Skips, saying why, where Xvfb or xdotool is not installed or cannot start.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/rgb_image.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace summer {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<fs::path> on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t colon = folders.find(':', start);
        if (colon == std::string::npos) colon = folders.size();
        fs::path candidate = fs::path(folders.substr(start, colon - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = colon + 1;
    }
    return std::nullopt;
}

// A child process with its standard output on a pipe we read.
struct Child {
    pid_t pid = -1;
    int out = -1;

    static Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       bool with_errors = false) {
        Child child;
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return child;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        if (with_errors) posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The given variables replace the test's own (ctest sets SDL_VIDEODRIVER=dummy).
        std::vector<std::string> environment = env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('=') + 1);
            bool replaced = false;
            for (const auto& own : env) replaced = replaced || own.starts_with(name);
            if (!replaced) environment.push_back(entry);
        }
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipe_fds[1]);
        child.out = pipe_fds[0];
        return child;
    }

    // Reads until the text appears in the output or the time is up.
    bool read_until(const std::string& text, std::chrono::milliseconds limit, std::string& seen) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (seen.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t got = read(out, buffer, sizeof buffer);
            if (got <= 0) return false;
            seen.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Waits for the exit status, ending the child if it does not exit in time.
    int finish(std::chrono::milliseconds limit) {
        if (pid < 0) return -1;
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                pid = -1;
                return -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ~Child() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }
};

// Runs a short command to its end and gives its output.
std::string run_command(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    Child child = Child::spawn(args, env, true);
    std::string seen;
    child.read_until("\x01never", 10s, seen);
    child.finish(10s);
    return seen;
}

std::optional<RgbImage> grab_window(const std::string& display_name, unsigned long window) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, 800, 600, AllPlanes, ZPixmap);
    std::optional<RgbImage> result;
    if (image) {
        RgbImage rgb{800, 600, {}};
        rgb.pixels.reserve(std::size_t{800} * 600);
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                rgb.pixels.push_back({static_cast<std::uint8_t>((p & image->red_mask) >> 16),
                                      static_cast<std::uint8_t>((p & image->green_mask) >> 8),
                                      static_cast<std::uint8_t>(p & image->blue_mask)});
            }
        }
        XDestroyImage(image);
        result = std::move(rgb);
    }
    XCloseDisplay(display);
    return result;
}

// The icon the window gives the window manager (_NET_WM_ICON: width, height, then ARGB pixels);
// nothing if it has none.
struct WindowIcon {
    unsigned long width = 0;
    unsigned long height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB
    std::uint32_t at(unsigned long x, unsigned long y) const { return pixels.at(y * width + x); }
};
std::optional<WindowIcon> window_icon(const std::string& display_name, unsigned long window) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<WindowIcon> result;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, icon, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count >= 2) {
        // Xlib hands 32-bit items over as (sign-extended) longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        WindowIcon found{items[0], items[1], {}};
        for (unsigned long i = 2; i < count; ++i) found.pixels.push_back(static_cast<std::uint32_t>(items[i]));
        if (found.pixels.size() == found.width * found.height) result = std::move(found);
    }
    if (data) XFree(data);
    XCloseDisplay(display);
    return result;
}

TEST(XvfbWindow, AClickIsATapAndTheScreenShowsWhatTheScreenshotShows) {
    const auto xvfb = on_path("Xvfb");
    const auto xdotool = on_path("xdotool");
    if (!xvfb || !xdotool) GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/setup.sh installs both)";

    // Xvfb writes the display number it took to the given descriptor.
    int display_pipe[2];
    ASSERT_EQ(pipe(display_pipe), 0);
    fcntl(display_pipe[0], F_SETFD, FD_CLOEXEC);
    Child server;
    {
        std::vector<std::string> args{xvfb->string(), "-displayfd", std::to_string(display_pipe[1]),
                                      "-screen", "0", "800x600x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&server.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) server.pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    close(display_pipe[1]);
    server.out = display_pipe[0];
    std::string number;
    server.read_until("\n", 10s, number);
    if (server.pid < 0 || number.empty() || number.back() != '\n') {
        GTEST_SKIP() << "Xvfb could not start here (no display number within 10 s)";
    }
    const std::string display = ":" + number.substr(0, number.size() - 1);

    testing::TempFolder folder;
    const fs::path replay = folder.path() / "window.txt";
    // The replay photographs the first frames, then waits while the test clicks.
    std::ofstream(replay) << "wait 20\nshot window\nwait 3600\n";
    const std::vector<std::string> env{"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                                       "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                       "SDL_AUDIODRIVER=dummy",
                                       // X11 and D-Bus keep a few KB to the end that no suppression
                                       // can match; the offscreen tests cover the game's own memory.
                                       "ASAN_OPTIONS=detect_leaks=0"};
    Child game = Child::spawn({SUMMER_DEMO_PROGRAM, "--assets", SUMMER_DEMO_ASSETS_DIR, "--save-dir",
                               (folder.path() / "save").string(), "--cache-dir", (folder.path() / "cache").string(),
                               "--shots", (folder.path() / "shots").string(),
                               "--replay", replay.string(), "--trace"},
                              env);
    ASSERT_GT(game.pid, 0);
    std::string trace;
    ASSERT_TRUE(game.read_until("scene name=demo", 20s, trace)) << trace;

    const fs::path shot = folder.path() / "shots" / "window.png";
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (!fs::exists(shot) && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(shot));

    const std::string found = run_command({xdotool->string(), "search", "--sync", "--name", "Summer Story backend test"},
                                          {"DISPLAY=" + display});
    ASSERT_FALSE(found.empty()) << "the window did not appear on " << display;
    const unsigned long window = std::stoul(found);

    // The window carries the game's icon (the scene's spr_app_icon at its 64 x 64: a yellow disc
    // on blue).
    const auto icon = window_icon(display, window);
    ASSERT_TRUE(icon) << "the window has no icon of 64 x 64";
    EXPECT_EQ(icon->width, 64u);
    EXPECT_EQ(icon->at(2, 2), 0xff5fc0dbu);
    EXPECT_EQ(icon->at(32, 32), 0xffffc857u);

    const auto picture = read_png(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 800);
    const auto differing_pixels = [&](const RgbImage& screen) {
        int different = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const Color a = screen.at(x, y);
                const Color b = picture->at(x, y);
                if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) ++different;
            }
        }
        return different;
    };
    // The screenshot is written as the frame is drawn; on a busy machine the X server may show it
    // a little later, so the screen is looked at again until it does (or the game has had ample time).
    int different = 800 * 600;
    const auto shown_by = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < shown_by) {
        const auto screen = grab_window(display, window);
        ASSERT_TRUE(screen);
        different = differing_pixels(*screen);
        if (different < 800 * 600 / 200) break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(different, 800 * 600 / 200) << "pixels that differ between the X screen and the screenshot";

    // A click on the Advert button (x 200 to 340, y 300 to 350) is a tap there.
    run_command({xdotool->string(), "mousemove", "--window", std::to_string(window), "270", "325", "click", "1"},
                {"DISPLAY=" + display});
    EXPECT_TRUE(game.read_until("tap x=270 y=325\n", 10s, trace)) << trace;
    EXPECT_TRUE(game.read_until("advert action=show frame=0\n", 10s, trace)) << trace;

    // Closing ends the game (SDL turns the terminate signal into a quit, like the close button).
    kill(game.pid, SIGTERM);
    EXPECT_EQ(game.finish(10s), 0);
    kill(server.pid, SIGTERM);
    server.finish(10s);
}

}  // namespace
}  // namespace summer
