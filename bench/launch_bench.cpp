// The start-up benchmark's driver: runs the bare SDL2 program and the game's first-frame replay
// alternately, each from process start to exit, and reports the median wall time and the median
// peak resident memory of each, and their ratios. Everything the two runs share (display, video,
// render and audio drivers) comes from the environment, so both run under the same settings.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double wall_ms = 0;
    double peak_mb = 0;
    int status = 0;
};

// fork, exec, wait4: the wall time covers the exec, dynamic linking and the exit; the peak is
// the child's own maximum resident set.
Run run_once(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    if (child < 0) {
        run.status = -1;
        return run;
    }
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    run.wall_ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // summer_bench_launch [--fresh DIR] RUNS BARE FONT -- GAME ARGS...
    // --fresh removes DIR before every run of the game: a first start, with nothing kept from
    // an earlier run.
    std::filesystem::path fresh;
    if (argc > 2 && std::string(argv[1]) == "--fresh") {
        fresh = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 6 || std::string(argv[4]) != "--") {
        std::fprintf(stderr, "usage: summer_bench_launch [--fresh DIR] RUNS BARE_PROGRAM FONT -- GAME [ARGS...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> bare{argv[2], argv[3]};
    const std::vector<std::string> game(argv + 5, argv + argc);
    auto run = [&](const std::vector<std::string>& command) {
        if (&command == &game && !fresh.empty()) {
            std::error_code io;
            std::filesystem::remove_all(fresh, io);
        }
        return run_once(command);
    };

    // One warm-up of each, so that both start from a warm file cache.
    for (const auto* command : {&bare, &game}) {
        const Run warm = run(*command);
        if (warm.status != 0) {
            std::fprintf(stderr, "summer_bench_launch: %s exited with %d\n", (*command)[0].c_str(), warm.status);
            return 1;
        }
    }
    std::vector<double> bare_ms, bare_mb, game_ms, game_mb;
    for (int i = 0; i < runs; ++i) {
        for (const auto* command : {&bare, &game}) {
            const Run done = run(*command);
            if (done.status != 0) {
                std::fprintf(stderr, "summer_bench_launch: %s exited with %d\n", (*command)[0].c_str(), done.status);
                return 1;
            }
            (command == &bare ? bare_ms : game_ms).push_back(done.wall_ms);
            (command == &bare ? bare_mb : game_mb).push_back(done.peak_mb);
        }
    }
    const double bw = median(bare_ms), bm = median(bare_mb), gw = median(game_ms), gm = median(game_mb);
    std::printf("first frame, %d alternating runs each, medians:\n", runs);
    std::printf("  bare SDL2 program   %8.1f ms  %6.1f MB peak\n", bw, bm);
    std::printf("  summerstory         %8.1f ms  %6.1f MB peak\n", gw, gm);
    // A start after the first keeps within 1.3 times the bare program's time; a first start,
    // which makes the title's pictures, within 1.5 times.
    const double wall_target = fresh.empty() ? 1.3 : 1.5;
    std::printf("  ratio               %8.2fx     %6.2fx    (targets: %.2fx, 2.50x)\n", gw / bw, gm / bm, wall_target);
    std::printf("  wall  %s, memory %s\n", gw <= wall_target * bw ? "within target" : "OVER target",
                gm <= 2.5 * bm ? "within target" : "OVER target");
    return 0;
}
