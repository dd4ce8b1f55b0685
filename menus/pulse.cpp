// The pulse of the title images. The turn comes on the first step past a bound; a scale exactly on
// a bound (within the game's tolerance) does not turn.
#include "menus/pulse.h"

#include "platform/numbers.h"

namespace summer {

PulsingTitle::PulsingTitle(std::string kind, std::string sprite_name, double lower, double upper)
    : Entity(std::move(kind)), m_lower(lower), m_upper(upper) {
    sprite = std::move(sprite_name);
}

void PulsingTitle::on_tick() {
    if (same_number(grow, 0)) {
        scale_x += 0.001;
        scale_y += 0.001;
    }
    if (same_number(grow, 1)) {
        scale_x -= 0.001;
        scale_y -= 0.001;
    }
    if (above(scale_x, m_upper)) grow = 1;
    if (below(scale_x, m_lower)) grow = 0;
}

}  // namespace summer
