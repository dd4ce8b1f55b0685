// A storm of random input on the whole game keeps every promise: no crash, the story frame only
// moves forward and by one a tap (two where a button and the story hear the same tap), one pick a
// tap, no choice button outlives a pick, the save always parses, and no state is a dead end.
// tools/storm_full (target storm_full) runs the same storm with a million events.
#include "tests/app/tap_storm.h"

#include <gtest/gtest.h>

namespace summer::testing {
namespace {

class TapStorm : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(TapStorm, every_promise_holds_after_every_event) {
    const StormReport report = run_tap_storm(GetParam(), 2500);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.events, 2500);
    // The storm reaches the story: it picks, types names and finishes chapters.
    EXPECT_GT(report.picks, 0);
    EXPECT_GT(report.names_typed, 0);
    EXPECT_GT(report.chapters_ended, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TapStorm, ::testing::Values(20261222u, 7u));

}  // namespace
}  // namespace summer::testing
