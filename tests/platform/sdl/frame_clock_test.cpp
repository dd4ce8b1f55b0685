// The fixed tick clock, and a window's loop on it that sleeps across the ticks the game says are
// still: every tick still runs, at its number, and an input that wakes the loop early is delivered
// on the tick of its time, after the ticks slept across.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/frame_clock.h"

namespace summer {
namespace {

TEST(FrameClock, SixtyTicksASecondWhateverTheRefreshRate) {
    for (double refresh : {30.0, 60.0, 144.0, 240.0}) {
        FrameClock clock;
        clock.reset(0);
        int ticks = 0;
        const int frames = static_cast<int>(refresh * 10);
        for (int i = 1; i <= frames; ++i) ticks += clock.ticks_due(i / refresh);
        EXPECT_NEAR(ticks, 600, 1) << refresh << " Hz";
    }
}

TEST(FrameClock, AStallCatchesUpAFewTicksOnly) {
    FrameClock clock;
    clock.reset(0);
    EXPECT_EQ(clock.ticks_due(5.0), FrameClock::most_ticks_per_call);
    EXPECT_EQ(clock.ticks_due(5.0), 0);
    EXPECT_EQ(clock.ticks_due(5.0 + 1.0 / 60 + 1e-9), 1);
}

TEST(FrameClock, TicksForeseenStillAreSleptAcrossAndAllComeDueOnWaking) {
    FrameClock clock;
    clock.reset(0);
    ASSERT_EQ(clock.ticks_due(1.0 / 60), 1);
    clock.hold_still(100, 1.0 / 60);
    EXPECT_NEAR(clock.seconds_to_next_tick(1.0 / 60), 101.0 / 60, 1e-9);
    // Woken by the time: the still ticks and the one after them, not a stall's few.
    EXPECT_EQ(clock.ticks_due(102.0 / 60 + 1e-9), 101);
    EXPECT_EQ(clock.still_ticks(), 0);
    // A stall beyond the still ticks still catches up a few ticks only.
    clock.hold_still(10, 2.0);
    EXPECT_EQ(clock.ticks_due(10.0), 10 + FrameClock::most_ticks_per_call);
    // So does a tick that took long (a name typed into the prompt it opened): what it owed is
    // not taken for still ticks slept across.
    clock.hold_still(100, 15.0);
    EXPECT_NEAR(clock.seconds_to_next_tick(15.0), (101.0 - FrameClock::most_ticks_per_call) / 60, 1e-9);
    EXPECT_EQ(clock.ticks_due(15.0), FrameClock::most_ticks_per_call);
}

// Blinks every 90 ticks by its timer and says when it saw a tap: otherwise still.
class Blinker : public Entity {
public:
    Blinker() : Entity("blinker") { sprite = "spr_blinker"; }
    void on_create() override { set_timer(0, 90); }
    void on_timer(int) override {
        frame = 1 - frame;
        engine().trace().emit("blink");
        set_timer(0, 90);
    }
    void on_any_tap(double, double) override { engine().trace().emit("tapped"); }
    int still_ticks() const override { return still_for_good; }
};

// The loop's steps as a window takes them, on a clock that jumps to the end of each wait: the
// time asked for, or the arrival of the next input.
struct SleepingLoop {
    Engine& engine;
    std::deque<double> taps;  // arrival times, in order
    FrameClock clock;
    int wakes = 0;

    void run_until_tick(std::int64_t last) {
        double now = 0;
        clock.reset(now);
        std::vector<InputEvent> inputs;
        bool woken_by_input = false;
        while (engine.tick_count() < last) {
            const int due = clock.ticks_due(now);
            if (woken_by_input) clock.hold_still(0, now);
            for (int i = 0; i < due; ++i) {
                if (i + 1 == due) {
                    engine.tick(inputs);
                    inputs.clear();
                } else {
                    engine.tick();
                }
            }
            if (due > 0) clock.hold_still(engine.still_ticks(), now);
            const double wake = now + clock.seconds_to_next_tick(now);
            woken_by_input = !taps.empty() && taps.front() < wake;
            if (woken_by_input) {
                now = taps.front();
                taps.pop_front();
                inputs.push_back(InputEvent::tap(10, 10));
            } else {
                now = wake + 1e-6;
            }
            ++wakes;
        }
    }
};

TEST(SleepingLoop, SleepsAcrossStillTicksAndStillRunsEachAtItsNumber) {
    HeadlessPlatform headless;
    headless.trace.set_recording(true);
    Engine engine(headless.platform());
    engine.add_scene("blinking", [](Engine& e) { e.create<Blinker>(0, 0); });
    engine.set_first_scene("blinking");
    engine.start();
    // A tap in the middle of the second sleep, at 2.505 s: tick 150's time.
    SleepingLoop loop{engine, {2.505}, {}};
    loop.run_until_tick(600);

    // The loop woke for the blink after tick 600, and ran every tick up to it.
    EXPECT_EQ(engine.tick_count(), 630);
    std::vector<std::string> expected;
    for (int tick = 90; tick <= 630; tick += 90) {
        expected.push_back(std::to_string(tick) + " blink");
        if (tick == 90) expected.emplace_back("150 tapped");
    }
    std::vector<std::string> got = headless.trace.lines();
    std::erase(got, "0 start");
    std::erase(got, "0 scene name=blinking");
    EXPECT_EQ(got, expected);
    // Once a blink, and for the tap and the tick after it: nowhere near once a tick.
    EXPECT_LE(loop.wakes, 7 + 2 + 1);
}

}  // namespace
}  // namespace summer
