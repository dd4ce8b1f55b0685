// The fixed tick rate: 60 ticks a second whatever the display's refresh rate. The clock counts
// how many ticks are due since the last call; after a stall it catches up a few ticks at most
// instead of racing through the backlog. Ticks the game has said are still may be slept across:
// they are not a stall, and all of them come due together when the loop wakes.
#pragma once

namespace summer {

class FrameClock {
public:
    static constexpr double tick_seconds = 1.0 / 60;
    static constexpr int most_ticks_per_call = 4;

    void reset(double now) { m_last = now; m_owed = 0; m_still = 0; m_started = true; }
    int ticks_due(double now);
    // From now, the next `ticks` ticks change nothing on screen: the wait may last across them.
    // Time owed before now (a tick that took long) is a stall's, caught up a few ticks at most.
    void hold_still(int ticks, double now);
    int still_ticks() const { return m_still; }
    // How long from now until the next tick that may change something is due (0 if one is due
    // already): the next tick, or the first after the still ones.
    double seconds_to_next_tick(double now) const;

private:
    double m_last = 0;
    double m_owed = 0;
    int m_still = 0;  // ticks from the next one on that change nothing
    unsigned m_handed_out = 0;  // ticks due since the start, each run by the loop
    bool m_started = false;
};

}  // namespace summer
