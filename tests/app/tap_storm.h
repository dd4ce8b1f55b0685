// The tap storm: the whole game with its real chapters, played from launch by a seeded random
// stream of events (taps anywhere, taps on buttons, the keys, name answers of any text and length,
// long waits), launched again whenever it ends, with the game's promises checked after every event.
#pragma once

#include <cstdint>
#include <string>

namespace summer::testing {

struct StormReport {
    long events = 0;
    long launches = 0;          // 1 + the times the game ended and was started again
    long chapters_ended = 0;    // end beats run
    long picks = 0;
    long names_typed = 0;
    long probes = 0;            // checks that some input moves the story on
    std::string failure;        // empty when every promise held; else what broke, at which event
};

// Runs `events` events from `seed`. Stops at the first broken promise.
StormReport run_tap_storm(std::uint64_t seed, long events);

}  // namespace summer::testing
