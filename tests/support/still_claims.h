// Holds the game to what it foresees: after every tick the engine says how many of the coming
// ticks are still (the window sleeps across them). Where the ticks that follow come without input,
// each of them must draw the frame of the tick that said so and emit no event. A tick with input
// ends what was foreseen, which assumed none. The game must be drawing through a
// ChangedFrameRenderer, whose count of changed frames tells a new drawing.
#pragma once

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/trace.h"

namespace summer::testing {

class StillClaims {
public:
    void after_tick(const Engine& engine, bool had_input) {
        const auto* frames = dynamic_cast<const ChangedFrameRenderer*>(&engine.renderer());
        if (!frames) {
            if (m_broken++ == 0) m_faults << "the game does not draw through a ChangedFrameRenderer\n";
            return;
        }
        const std::int64_t tick = engine.tick_count();
        const std::uint64_t changed = frames->frames_changed();
        const std::uint64_t events = engine.trace().events();
        if (had_input) {
            m_until = tick;
        } else if (tick <= m_until) {
            ++m_checked;
            if (changed != m_changed) fail(engine, "drew a new frame");
            if (events != m_events) fail(engine, "emitted an event");
        }
        m_changed = changed;
        m_events = events;
        const int still = engine.still_ticks();
        if (still == Entity::still_for_good) ++m_for_good;
        if (still > 0 && tick + still > m_until) {
            if (m_until <= tick) m_said_at = tick;
            m_until = still == Entity::still_for_good ? std::numeric_limits<std::int64_t>::max() : tick + still;
        }
    }

    // Ticks held to a claim, and ticks after which the engine foresaw no change at all.
    long checked() const { return m_checked; }
    long said_for_good() const { return m_for_good; }
    // The first few broken claims, one a line.
    std::string faults() const { return m_faults.str(); }
    bool held() const { return m_broken == 0; }

private:
    void fail(const Engine& engine, const char* what) {
        if (m_broken++ < 10) {
            m_faults << "tick " << engine.tick_count() << " in " << engine.scene() << " " << what
                     << ", though tick " << m_said_at << " said it would be still\n";
        }
    }

    std::int64_t m_until = 0;    // the last tick foreseen as still
    std::int64_t m_said_at = 0;  // the tick that foresaw the stretch being checked
    std::uint64_t m_changed = 0;
    std::uint64_t m_events = 0;
    long m_checked = 0;
    long m_for_good = 0;
    int m_broken = 0;
    std::ostringstream m_faults;
};

}  // namespace summer::testing
