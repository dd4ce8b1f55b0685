// Keyboard play, as players of story games expect it: Space and Return advance the story as a tap
// would, the arrows move a visible focus over the buttons, Return presses the focused button and a
// button's hotkey (the digits of the choice buttons) presses it. Every press is a tap: the same
// handlers in the same order as a finger on the screen.
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/renderer.h"

namespace summer {

namespace {

// A key-made tap lands nowhere on the screen: it reaches the any-tap handlers only, exactly as a
// tap that hits no button does.
constexpr double nowhere = -1;

struct Centre {
    double x;
    double y;
};

Centre centre_of(const std::array<double, 4>& box) { return {(box[0] + box[2]) / 2, (box[1] + box[3]) / 2}; }

// Reading order: rows top to bottom, then left to right.
bool reads_before(Centre a, Centre b) {
    if (std::fabs(a.y - b.y) > 1) return a.y < b.y;
    return a.x < b.x;
}

}  // namespace

Entity* Engine::focused() const {
    if (!m_focus) return nullptr;
    for (const auto& entity : m_entities) {
        if (entity->alive() && entity->m_serial == *m_focus) return entity.get();
    }
    return nullptr;
}

void Engine::press_entity(const Entity& entity) {
    auto box = bounds(entity);
    if (!box) return;
    const Centre c = centre_of(*box);
    deliver_tap(c.x, c.y);
}

void Engine::play_key(Key key) {
    switch (key) {
        case Key::space:
            deliver_tap(nowhere, nowhere);
            return;
        case Key::enter:
            if (Entity* focus = focused()) {
                press_entity(*focus);
            } else {
                deliver_tap(nowhere, nowhere);
            }
            return;
        case Key::up:
        case Key::down:
        case Key::left:
        case Key::right:
            move_focus(key);
            return;
        default:
            break;
    }
    Entity* pressed = nullptr;
    for (const auto& entity : m_entities) {
        if (!entity->alive() || entity->hotkey != key) continue;
        // The topmost of stacked copies, as a finger would hit it.
        if (!pressed || entity->depth > pressed->depth ||
            (entity->depth == pressed->depth && entity->m_serial > pressed->m_serial)) {
            pressed = entity.get();
        }
    }
    if (pressed) press_entity(*pressed);
}

// The nearest focusable entity in the arrow's direction, counting sideways distance double so that
// a button straight ahead wins over one further across; with none that way, the next (or
// previous) one in reading order, round the end, so every button can be reached.
void Engine::move_focus(Key arrow) {
    struct Candidate {
        Entity* entity;
        Centre centre;
    };
    std::vector<Candidate> candidates;
    for (Entity* entity : snapshot()) {
        if (!entity->focusable) continue;
        if (auto box = bounds(*entity)) candidates.push_back({entity, centre_of(*box)});
    }
    if (candidates.empty()) return;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return reads_before(a.centre, b.centre); });
    const bool forward = arrow == Key::down || arrow == Key::right;
    Entity* current = focused();
    std::size_t at = candidates.size();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].entity == current) at = i;
    }
    Entity* next = nullptr;
    if (at == candidates.size()) {
        next = forward ? candidates.front().entity : candidates.back().entity;
    } else {
        const Centre from = candidates[at].centre;
        const bool vertical = arrow == Key::up || arrow == Key::down;
        const double sign = forward ? 1 : -1;
        double best = std::numeric_limits<double>::infinity();
        for (const Candidate& c : candidates) {
            if (c.entity == current) continue;
            const double ahead = sign * (vertical ? c.centre.y - from.y : c.centre.x - from.x);
            const double across = std::fabs(vertical ? c.centre.x - from.x : c.centre.y - from.y);
            if (ahead <= 1) continue;
            const double score = ahead + 2 * across;
            if (score < best) {
                best = score;
                next = c.entity;
            }
        }
        if (!next) {
            const std::size_t n = candidates.size();
            next = candidates[forward ? (at + 1) % n : (at + n - 1) % n].entity;
        }
    }
    m_focus = next->m_serial;
    trace().emit("focus", {TraceField::word("name", next->kind())});
    speak(next->spoken());
}

void Engine::draw_focus(Renderer& renderer) const {
    Entity* focus = focused();
    if (!focus) return;
    auto box = bounds(*focus);
    if (!box) return;
    // Two rings, dark outside light, so the focus shows on every background.
    constexpr double gap = 4;
    const auto& b = *box;
    renderer.outline_round_rect(b[0] - gap - 2, b[1] - gap - 2, b[2] + gap + 2, b[3] + gap + 2, colors::black, 0.8);
    renderer.outline_round_rect(b[0] - gap, b[1] - gap, b[2] + gap, b[3] + gap, colors::yellow, 1);
    renderer.outline_round_rect(b[0] - gap + 1, b[1] - gap + 1, b[2] + gap - 1, b[3] + gap - 1, colors::yellow, 1);
}

}  // namespace summer
