// Default behaviour shared by all entities.
#include "platform/entity.h"

#include <algorithm>
#include <cmath>

#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/renderer.h"

namespace summer {

// Supplies the default sprite drawing, which rounds the fractional animation frame down to a whole
// one, along with group lookup and timer setting for the engine's countdown.
void Entity::on_draw(Renderer& renderer) {
    if (sprite.empty()) return;
    renderer.draw_sprite(sprite, static_cast<int>(std::floor(frame)), x, y, scale_x, scale_y, alpha);
}

bool Entity::in_group(const std::string& group) const {
    return std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
}

// Zero or a negative count switches the timer off; an unknown slot is ignored.
void Entity::set_timer(int slot, int ticks) {
    if (slot < 0 || slot >= timer_slots) return;
    m_timers[static_cast<std::size_t>(slot)] = ticks > 0 ? ticks : -1;
}

}  // namespace summer
