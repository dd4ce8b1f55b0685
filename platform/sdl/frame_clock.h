// The fixed tick rate: 60 ticks a second whatever the display's refresh rate. The clock counts
// how many ticks are due since the last call; after a stall it catches up a few ticks at most
// instead of racing through the backlog.
#pragma once

namespace summer {

class FrameClock {
public:
    static constexpr double tick_seconds = 1.0 / 60;
    static constexpr int most_ticks_per_call = 4;

    void reset(double now) { m_last = now; m_owed = 0; m_started = true; }
    int ticks_due(double now);
    // How long from now until the next tick is due (0 if one is due already).
    double seconds_to_next_tick(double now) const;

private:
    double m_last = 0;
    double m_owed = 0;
    unsigned m_handed_out = 0;  // ticks due since the start, each run by the loop
    bool m_started = false;
};

}  // namespace summer
