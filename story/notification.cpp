// The popup's course: one pixel up per tick, fading by 0.005 per tick once above y = 400.
#include "story/notification.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/legible_text.h"
#include "story/line_text.h"

namespace summer {

Notification::Notification() : Entity("notification") {}

void Notification::on_create() {
    x = start_x;
    y = start_y;
    alpha = 1;
    m_message = store_of(engine()).notification_message;
    // The first row free of the popups still within a row of the start point.
    std::vector<int> taken;
    // Only popups above y = 476 in value, raised fewer than 24 ticks ago, hold a row; the new one
    // takes the lowest number left free. With rows 0 and 2 held, it gets row 1.
    for (Entity* entity : engine().live_entities()) {
        const auto* other = dynamic_cast<const Notification*>(entity);
        if (other && other != this && other->y > start_y - row_height) taken.push_back(other->m_row);
    }
    while (std::find(taken.begin(), taken.end(), m_row) != taken.end()) ++m_row;
}

void Notification::on_tick() {
    // Fading starts at y = 399, after 101 ticks, and takes about 200 ticks more until alpha falls
    // below 0 and the popup removes itself.
    y -= 1;
    if (below(y, 400)) alpha -= 0.005;
    if (below(alpha, 0)) engine().destroy(*this);
}

void Notification::on_draw(Renderer& renderer) {
    // The row shifts only the drawing, never y, so it does not change when the fade starts.
    draw_popup_message(renderer, engine().measure(), x, y + row_height * m_row, m_message, std::max(alpha, 0.0));
}

void notify(Engine& engine, const std::string& message) {
    // The message must be in the store before the popup is created, because on_create copies it
    // from there.
    store_of(engine).notification_message = message;
    engine.create<Notification>(0, 0);
}

void gain_random_followers(Engine& engine) {
    Store& store = store_of(engine);
    // Rounding makes the ends rarer: 1 comes only from 1 to 1.5, but 2 from 1.5 to 2.5, so 1 and 5
    // are each half as likely as 2, 3 or 4.
    const double gain = std::round(engine.random().uniform(1, 5)) + store.popularity;
    store.followers += gain;
    notify(engine, "Gained Followers +" + whole_number_text(gain));
    engine.trace().emit("followers", {TraceField::number("gain", gain),
                                      TraceField::number("followers", store.followers)});
}

}  // namespace summer
