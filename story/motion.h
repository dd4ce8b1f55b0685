// Motion between ticks: how far a fade, slide or ease has come, worked out while drawing from the
// tick count and the tick it started on. The logic never reads it, so taps, beats and traces are
// the same with motion on and off; with the reduced-motion preference everything shows at once.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine.h"

namespace summer {

// 0 to 1 over `ticks` ticks from `since`, eased out (fast start, soft landing); 1 without motion.
inline double eased_progress(const Engine& engine, std::int64_t since, int ticks) {
    if (!engine.motion() || ticks <= 0) return 1;
    const double t = std::clamp(static_cast<double>(engine.tick_count() - since + 1) / ticks, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Whether the next tick draws the same motion further on: false once it has landed (or without
// motion), and from then on for good.
inline bool still_moving(const Engine& engine, std::int64_t since, int ticks) {
    return engine.motion() && ticks > 0 && engine.tick_count() - since + 1 < ticks;
}

}  // namespace summer
