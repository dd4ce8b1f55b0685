// Frame times of the real game in a window: the whole road from the title to the stay-tuned
// screen, played by a replay at a reader's pace or with taps as fast as the ticks, and the work
// of every step of the window's loop on the main thread (events, the ticks due, drawing and the
// present; the sleep between steps left out), as wall time and as the main thread's own CPU time
// (which a machine busy with other work does not inflate). A frame the name prompt shows inside a
// step is a step of its own: the replay answers it at once, a player only after a while. Also the
// peak memory of a playthrough.
//
//   summer_bench_frames ASSETS SAVE_DIR PACE [PROGRAM]
//
// PACE is the ticks without input after every tap. The road is found first on the headless
// backend with the same pace, so the window plays the very ticks it took. With PROGRAM (the
// summerstory binary) the same road is played once more by the real program, whose peak
// resident memory is reported: this process holds the benchmark's own work besides the game.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_hooks.h"
#include "app/session.h"
#include "bench/playthrough.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/house_advert.h"
#include "platform/seeded_random.h"

namespace {

std::string road(const std::filesystem::path& assets, int pace, std::string& error) {
    using namespace summer;
    HeadlessPlatform headless;
    const DirectoryFileSource files(assets);
    std::vector<ManifestFault> manifest_faults;
    headless.assets = AssetCatalog::load(files, manifest_faults);
    headless.save_dir = std::filesystem::temp_directory_path();
    headless.prompt.answer_next("Sam");
    std::vector<std::string> faults;
    const auto data = load_game_data(files, headless.assets, headless.measure, faults);
    // The same random source as the session's with --seed 1, so that both take the same road.
    SeededRandom random(1);
    // The house advert covers the screen at a chapter's end and takes the tap that closes it.
    HouseAdvert ads(headless.assets, headless.trace, true);
    Platform platform = headless.platform();
    platform.random = &random;
    platform.ads = &ads;
    Engine engine(platform);
    assemble_game(engine, data);
    engine.start();
    Playthrough play(engine);
    play.set_pace(pace);
    if (!play.run_to_stay_tuned()) error = play.error();
    return "type Sam\n" + play.replay() + "wait 60\nquit\n";
}

// The peak resident memory of the program playing the replay, in MB; negative if it failed.
double program_peak_mb(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) return -1;
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: summer_bench_frames ASSETS SAVE_DIR PACE [PROGRAM]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::string save_dir = argv[2];
    const int pace = std::max(0, std::atoi(argv[3]));
    std::string error;
    const std::string script = road(assets, pace, error);
    if (!error.empty()) {
        std::fprintf(stderr, "summer_bench_frames: the road is blocked: %s\n", error.c_str());
        return 1;
    }
    // A name of its own, so that runs side by side do not play each other's road.
    std::string replay_name =
        (std::filesystem::temp_directory_path() / ("summer_bench_road_" + std::to_string(pace) + "_XXXXXX")).string();
    const int replay_file = mkstemp(replay_name.data());
    if (replay_file < 0) {
        std::fprintf(stderr, "summer_bench_frames: cannot write the road's replay in %s\n", replay_name.c_str());
        return 1;
    }
    close(replay_file);
    const std::filesystem::path replay = replay_name;
    std::ofstream(replay) << script;

    std::vector<double> work_ms;
    std::vector<double> cpu_ms;  // the main thread's CPU time in each step
    // The slowest steps by wall time and by CPU time: the work and the step's last tick.
    std::vector<std::pair<double, std::int64_t>> slowest;
    std::vector<std::pair<double, std::int64_t>> busiest;
    auto keep_top = [](std::vector<std::pair<double, std::int64_t>>& top, double ms, std::int64_t tick) {
        top.emplace_back(ms, tick);
        std::sort(top.rbegin(), top.rend());
        if (top.size() > 5) top.pop_back();
    };
    double cpu_before = thread_cpu_ms();
    int presents = 0;
    int ticks = 0;
    summer::GameHooks hooks = summer::game_hooks();
    // The first step's CPU is counted from the game's assembly on: the first scene's start and
    // its first frame, not the start-up before them (the window, the workers' joins), which the
    // first-frame benchmark measures.
    hooks.assemble = [assemble = hooks.assemble, &cpu_before](summer::Engine& engine,
                                                             std::shared_ptr<const summer::GameData> data) {
        assemble(engine, std::move(data));
        cpu_before = thread_cpu_ms();
    };
    hooks.step_observer = [&](const summer::StepReport& step) {
        if (step.ticks == 0 && !step.presented) return;  // the start's own work is the first step's
        work_ms.push_back(step.work_seconds * 1000);
        const double cpu_now = thread_cpu_ms();
        // The thread's CPU time since the last step, but never more than this step's wall time:
        // what is above it was spent before the step began (the wait, or the first scene's start
        // before the first step).
        const double step_cpu = std::min(cpu_now - cpu_before, step.work_seconds * 1000);
        cpu_ms.push_back(step_cpu);
        keep_top(slowest, step.work_seconds * 1000, step.last_tick);
        keep_top(busiest, step_cpu, step.last_tick);
        cpu_before = cpu_now;
        presents += step.presented ? 1 : 0;
        ticks += step.ticks;
    };
    const std::vector<std::string> arguments{"--assets", assets.string(), "--save-dir", save_dir,
                                             "--replay", replay.string(), "--seed", "1"};
    std::ostringstream out;
    const int code = summer::run_session(arguments, hooks, out, std::cerr);
    const double program_mb = argc == 5 ? program_peak_mb(argv[4], arguments) : 0;
    std::filesystem::remove(replay);
    if (code != 0 || program_mb < 0) {
        std::fprintf(stderr, "summer_bench_frames: the session failed\n");
        return 1;
    }
    auto over = [](const std::vector<double>& ms) {
        return std::count_if(ms.begin(), ms.end(), [](double m) { return m > 1000.0 / 60; });
    };
    auto worst = [](const std::vector<double>& ms) { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); };
    std::printf("    %d ticks, %zu steps, %d presents\n", ticks, work_ms.size(), presents);
    std::printf("    main-thread work a step, wall: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms, %ld over 16.7 ms\n",
                percentile(work_ms, 0.5), percentile(work_ms, 0.99), worst(work_ms), over(work_ms));
    std::printf("    main-thread work a step, CPU:  median %.2f ms, 99th percentile %.2f ms, worst %.2f ms, %ld over 16.7 ms\n",
                percentile(cpu_ms, 0.5), percentile(cpu_ms, 0.99), worst(cpu_ms), over(cpu_ms));
    auto print_top = [](const char* what, const std::vector<std::pair<double, std::int64_t>>& top) {
        std::printf("    slowest steps (%s):", what);
        for (const auto& [ms, tick] : top) std::printf(" %.1f ms (tick %lld)", ms, static_cast<long long>(tick));
        std::printf("\n");
    };
    print_top("wall", slowest);
    print_top("CPU", busiest);
    if (!work_ms.empty()) {
        std::printf("    the first step (tick 1, the title drawn): wall %.1f ms, CPU %.1f ms with the first scene's start\n",
                    work_ms.front(), cpu_ms.front());
    }
    if (program_mb > 0) {
        std::printf("  the same road played again by summerstory: peak memory %.1f MB (target 40 MB)\n", program_mb);
    }
    return 0;
}
