// The full tap storm: a million events (or the count given), reported with the time it took. Not
// part of the test command; run it as build/<preset>/tests/storm_full [events] [seed].
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/app/tap_storm.h"

int main(int argc, char** argv) {
    const long events = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261222ULL;
    const auto start = std::chrono::steady_clock::now();
    const summer::testing::StormReport report = summer::testing::run_tap_storm(seed, events);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("storm seed %llu: %ld events in %.1f s, %ld launches, %ld chapters ended, %ld picks, "
                "%ld names typed, %ld probes\n",
                seed, report.events, seconds, report.launches, report.chapters_ended, report.picks,
                report.names_typed, report.probes);
    if (!report.failure.empty()) {
        std::printf("FAILED: %s\n", report.failure.c_str());
        return 1;
    }
    return 0;
}
