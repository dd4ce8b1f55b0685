// POSIX signal handlers that only set a flag the loop reads between ticks.
#include "platform/sdl/stop_signals.h"

#include <csignal>

namespace summer {

namespace {

volatile std::sig_atomic_t stop_asked = 0;
struct sigaction previous_term {};
struct sigaction previous_interrupt {};

void ask_to_stop(int) { stop_asked = 1; }

}  // namespace

StopSignals::StopSignals() {
    stop_asked = 0;
    struct sigaction action {};
    action.sa_handler = ask_to_stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previous_term);
    sigaction(SIGINT, &action, &previous_interrupt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previous_term, nullptr);
    sigaction(SIGINT, &previous_interrupt, nullptr);
}

bool StopSignals::requested() const { return stop_asked != 0; }

}  // namespace summer
