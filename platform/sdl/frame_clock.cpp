// Fixed-step accounting.
#include "platform/sdl/frame_clock.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace summer {

int FrameClock::ticks_due(double now) {
    if (!m_started) reset(now);
    if (now > m_last) m_owed += now - m_last;
    m_last = now;
    int due = 0;
    const int most = most_ticks_per_call + m_still;
    while (m_owed >= tick_seconds && due < most) {
        m_owed -= tick_seconds;
        ++due;
    }
    // Time that could not be caught up is dropped: the game slows down rather than jumps.
    if (m_owed >= tick_seconds) m_owed = 0;
    m_still = due < m_still ? m_still - due : 0;
    m_handed_out += static_cast<unsigned>(due);
#ifdef __EMSCRIPTEN__
    // The page can tell which tick is on the screen (the browser test photographs given ticks).
    if (due > 0) EM_ASM({ Module['ticks'] = $0; }, m_handed_out);
#endif
    return due;
}

void FrameClock::hold_still(int ticks, double now) {
    if (!m_started) reset(now);
    if (now > m_last) m_owed += now - m_last;
    m_last = now;
    constexpr double most_owed = most_ticks_per_call * tick_seconds;
    if (m_owed >= most_owed + tick_seconds) m_owed = most_owed;
    m_still = ticks > 0 ? ticks : 0;
}

double FrameClock::seconds_to_next_tick(double now) const {
    if (!m_started) return 0;
    const double owed = m_owed + (now > m_last ? now - m_last : 0);
    const double until = (m_still + 1) * tick_seconds;
    return owed >= until ? 0 : until - owed;
}

}  // namespace summer
