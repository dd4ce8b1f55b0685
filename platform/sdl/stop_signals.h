// SIGTERM and SIGINT for a run with no window. With a window SDL turns them into its quit event;
// a run without one reads no events, so these signals would be ignored and the run go on.
#pragma once

namespace summer {

// While an object lives, SIGTERM or SIGINT asks the run to end as a closed window would; the
// handlers there were before come back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool requested() const;
};

}  // namespace summer
