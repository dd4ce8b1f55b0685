// The popup's course: one pixel up per tick, fading by 0.005 per tick once above y = 400.
#include "story/notification.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "story/line_text.h"

namespace summer {

Notification::Notification() : Entity("notification") {}

void Notification::on_create() {
    x = 300;
    y = 500;
    alpha = 1;
}

void Notification::on_tick() {
    y -= 1;
    if (below(y, 400)) alpha -= 0.005;
    if (below(alpha, 0)) engine().destroy(*this);
}

void Notification::on_draw(Renderer& renderer) {
    const std::string& message = store_of(engine()).notification_message;
    const double shown = std::max(alpha, 0.0);
    renderer.draw_text_wrapped(x + 1, y + 1, message, 24, 784, Corners::all(colors::black), shown);
    renderer.draw_text_wrapped(x, y, message, 24, 784,
                               Corners{colors::white, colors::silver, colors::white, colors::silver},
                               shown);
}

void notify(Engine& engine, const std::string& message) {
    store_of(engine).notification_message = message;
    engine.create<Notification>(0, 0);
}

void gain_random_followers(Engine& engine) {
    Store& store = store_of(engine);
    const double gain = std::round(engine.random().uniform(1, 5)) + store.popularity;
    store.followers += gain;
    notify(engine, "Gained Followers +" + whole_number_text(gain));
    engine.trace().emit("followers", {TraceField::number("gain", gain),
                                      TraceField::number("followers", store.followers)});
}

}  // namespace summer
