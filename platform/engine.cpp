// The tick loop and the entity bookkeeping. Handlers never run on a destroyed entity: destruction,
// scene changes and restarts are deferred until the event being delivered has reached everyone.
#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <ostream>

namespace summer {

namespace {
// A new background fades in over the one before for this many ticks.
constexpr std::int64_t cross_fade_ticks = 24;
}  // namespace

// Runs the game over one list of owned entities, kept in creation order. Each tick counts down
// timers, delivers posted inputs and then the player's, updates the entities and draws. Handlers
// are called from a copied list of pointers, while a destroyed entity is only flagged and stays in
// memory until settle removes it. Scene changes and restarts wait as pending values that settle
// applies between events. The first scene opens in start, so that call comes before the ticks.
Engine::Engine(Platform platform) : m_platform(std::move(platform)) {}

Engine::~Engine() = default;

void Engine::add_scene(std::string name, SceneBuilder builder) {
    m_scenes[std::move(name)] = std::move(builder);
}

// Holding m_in_tick makes a scene change or restart asked for by a starting handler wait; the
// settle at the end applies it once the first scene is open.
void Engine::start() {
    m_ended = false;
    m_voicing = voicing();
    m_in_tick = true;
    run_game_start();
    m_in_tick = false;
    settle();
}

void Engine::run_game_start() {
    for (auto& entity : m_entities) entity->m_alive = false;
    m_entities.clear();
    // A scene change still pending from before the restart is dropped here; one requested by the
    // handlers below survives and is followed after the first scene.
    m_pending_scene.reset();
    m_pending_restart = false;
    std::vector<Entity*> started;
    for (const auto& factory : m_persistent_factories) {
        auto entity = factory();
        Entity* raw = entity.get();
        raw->m_persistent = true;
        adopt(std::move(entity), 0, 0);
        started.push_back(raw);
    }
    // A second pass, so that every persistent entity exists before the first game-start handler
    // looks for another. A handler may also destroy an entity whose turn has not come.
    for (Entity* entity : started) {
        if (entity->alive()) entity->on_game_start();
    }
    trace().emit("start");
    open_scene(m_first_scene);
}

void Engine::adopt(std::unique_ptr<Entity> entity, double x, double y) {
    entity->m_engine = this;
    entity->m_serial = m_next_serial++;
    entity->x = x;
    entity->y = y;
    // The entity is in the list with its engine and position set before on_create runs, so the
    // handler can find itself and create others. The raw pointer stays good even if those
    // additions make the vector reallocate.
    Entity* raw = entity.get();
    m_entities.push_back(std::move(entity));
    raw->on_create();
}

// Callers loop over this copy because handlers may add to m_entities, which would invalidate its
// iterators. Destroyed entities stay in the copy, so callers check alive() again before each call.
std::vector<Entity*> Engine::snapshot() const {
    std::vector<Entity*> entities;
    entities.reserve(m_entities.size());
    for (const auto& entity : m_entities) {
        if (entity->alive()) entities.push_back(entity.get());
    }
    return entities;
}

std::vector<Entity*> Engine::live_entities() const { return snapshot(); }

void Engine::tick(std::span<const InputEvent> inputs) {
    if (m_ended) return;
    ++m_tick;
    trace().set_tick(m_tick);
    m_in_tick = true;

    for (Entity* entity : snapshot()) {
        for (int slot = 0; slot < Entity::timer_slots && entity->alive(); ++slot) {
            int& remaining = entity->m_timers[static_cast<std::size_t>(slot)];
            // A timer set to 3 fires on the third countdown. The slot is made inactive before
            // on_timer, so the handler can set the same slot again without losing it. A later slot
            // of this entity set to 5 by that handler already drops to 4 in this pass.
            if (remaining > 0 && --remaining == 0) {
                remaining = -1;
                entity->on_timer(slot);
            }
        }
    }
    settle();

    // The queue is emptied first, so an input posted during delivery waits for the next tick
    // instead of extending this loop.
    const std::vector<InputEvent> posted = std::exchange(m_posted, {});
    for (const InputEvent& event : posted) {
        if (m_ended) break;
        deliver(event);
        // Settling after each event lets the next one meet the scene this one opened.
        settle();
    }
    for (const InputEvent& event : inputs) {
        if (m_ended) break;
        deliver(event);
        settle();
    }
    follow_voicing();

    if (!m_ended) {
        for (Entity* entity : snapshot()) {
            if (!entity->alive()) continue;
            entity->on_tick();
            if (entity->alive()) animate(*entity);
        }
        settle();
    }

    if (!m_ended) draw();
    m_in_tick = false;
}

// References are kept as serials because a stale one simply finds nothing, where a stored pointer
// would dangle once settle frees the entity.
Entity* Engine::by_serial(std::uint64_t serial) const {
    for (const auto& entity : m_entities) {
        if (entity->alive() && entity->m_serial == serial) return entity.get();
    }
    return nullptr;
}

Entity* Engine::modal() const { return m_modal ? by_serial(*m_modal) : nullptr; }

void Engine::deliver(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::scroll) {
        if (Entity* top = modal()) {
            top->on_scroll(event.y);
            return;
        }
        for (Entity* entity : snapshot()) {
            // Checked before each entity: a scroll that opens a modal screen or ends the game goes
            // no further.
            if (m_ended || modal()) return;
            if (entity->alive()) entity->on_scroll(event.y);
        }
        return;
    }
    if (event.kind == InputEvent::Kind::tap) {
        deliver_tap(event.x, event.y);
        return;
    }
    const std::string name(key_name(event.key));
    if (is_developer_key(event.key) && !developer()) {
        trace().emit("key", {TraceField::word("name", name), TraceField::word("ignored", "not_developer")});
        return;
    }
    trace().emit("key", {TraceField::word("name", name)});
    if (event.key == Key::v) {
        toggle_voicing();  // on every screen, over the history too
        return;
    }
    if (Entity* top = modal()) {
        top->on_key(event.key);
        return;
    }
    for (Entity* entity : snapshot()) {
        if (m_ended) return;
        if (entity->alive()) entity->on_key(event.key);
    }
    // A key that restarted the game, changed the scene or opened a modal screen has done its work.
    if (!m_ended && !m_pending_restart && !m_pending_scene && !modal()) play_key(event.key);
}

// The tap order of the whole game: first the own tap handlers of the entities whose sprite holds
// the point, topmost first, then every any-tap handler in creation order. So a button acts before
// the chapter controller sees the same tap: a pick has already moved the story frame on when the
// controller's dispatch runs.
void Engine::deliver_tap(double x, double y) {
    if (ads().covers_screen()) {
        ads().dismiss();  // an interstitial takes the tap that closes it
        trace().emit("advert", {TraceField::word("action", "closed")});
        return;
    }
    if (Entity* top = modal()) {
        top->on_tap(x, y);
        return;
    }
    std::vector<Entity*> everyone = snapshot();
    std::vector<Entity*> hit;
    // Hits are collected before any handler runs, so an entity moved by an earlier handler is
    // still judged by where it stood when tapped.
    for (Entity* entity : everyone) {
        auto box = bounds(*entity);
        // Left and top edges count as inside, right and bottom as outside, so sprites that meet at
        // an edge never both take a tap on it.
        if (box && x >= (*box)[0] && x < (*box)[2] && y >= (*box)[1] && y < (*box)[3]) {
            hit.push_back(entity);
        }
    }
    // The reverse of the drawing order: at equal depth the newer entity is drawn later and so is
    // tapped first.
    std::sort(hit.begin(), hit.end(), [](const Entity* a, const Entity* b) {
        if (a->depth != b->depth) return a->depth > b->depth;
        return a->m_serial > b->m_serial;
    });
    // Only the topmost hit can claim the tap; the same flag on an entity lower down has no effect
    // here.
    if (!hit.empty() && hit.front()->takes_whole_tap) {
        hit.front()->on_tap(x, y);
        return;
    }
    for (Entity* entity : hit) {
        if (m_ended) return;
        if (entity->alive()) entity->on_tap(x, y);
    }
    for (Entity* entity : everyone) {
        if (m_ended) return;
        if (entity->alive()) entity->on_any_tap(x, y);
    }
}

// With x 100, origin 20, width 50 and scale 2 the box runs from 60 to 160. A scale of -1 gives 120
// and 70, which the min and max put back in order.
std::optional<std::array<double, 4>> Engine::bounds(const Entity& entity) const {
    if (entity.sprite.empty() || !m_platform.assets) return std::nullopt;
    const SpriteInfo* info = assets().sprite(entity.sprite);
    if (!info) return std::nullopt;
    double x1 = entity.x - info->origin_x * entity.scale_x;
    double y1 = entity.y - info->origin_y * entity.scale_y;
    double x2 = x1 + info->width * entity.scale_x;
    double y2 = y1 + info->height * entity.scale_y;
    return std::array<double, 4>{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                 std::max(y1, y2)};
}

Entity* Engine::topmost(const std::string& kind) const {
    Entity* best = nullptr;
    for (const auto& entity : m_entities) {
        if (!entity->alive() || entity->kind() != kind) continue;
        if (!best || entity->depth > best->depth ||
            (entity->depth == best->depth && entity->m_serial > best->m_serial)) {
            best = entity.get();
        }
    }
    return best;
}

// Only the flag changes, so an entity may destroy itself from its own handler; its memory lasts
// until the list is next purged.
void Engine::destroy(Entity& entity) { entity.m_alive = false; }

void Engine::destroy_group(const std::string& group) {
    for (const auto& entity : m_entities) {
        if (entity->alive() && entity->in_group(group)) entity->m_alive = false;
    }
}

int Engine::count(const std::string& kind) const {
    return static_cast<int>(std::count_if(m_entities.begin(), m_entities.end(), [&](const auto& e) {
        return e->alive() && e->kind() == kind;
    }));
}

Entity* Engine::find(const std::string& kind) const {
    for (const auto& entity : m_entities) {
        if (entity->alive() && entity->kind() == kind) return entity.get();
    }
    return nullptr;
}

// A later request replaces an earlier one. Outside a tick it is applied before this returns,
// unless settle is already running, whose loop then picks it up.
void Engine::change_scene(const std::string& name) {
    m_pending_scene = name;
    if (!m_in_tick) settle();
}

void Engine::restart() {
    m_pending_restart = true;
    if (!m_in_tick) settle();
}

void Engine::warn(const std::string& message) const {
    if (m_platform.messages) *m_platform.messages << "summerstory: " << message << '\n' << std::flush;
}

void Engine::suspend() {
    for (Entity* entity : snapshot()) {
        if (entity->alive()) entity->on_suspend();
    }
}

void Engine::end_game() {
    if (!m_ended) trace().emit("end");
    m_ended = true;
}

// A nested call returns at once, leaving its request to the loop already running. After 32 rounds
// a request still pending waits for the next settle.
void Engine::settle() {
    if (m_settling) return;
    m_settling = true;
    // A scene whose creation opens another scene at once is followed, but never forever.
    for (int hops = 0; hops < 32; ++hops) {
        std::erase_if(m_entities, [](const auto& entity) { return !entity->alive(); });
        if (m_ended) break;
        // A restart goes before a pending scene, which run_game_start discards.
        if (m_pending_restart) {
            trace().emit("restart");
            run_game_start();
            continue;
        }
        if (m_pending_scene) {
            // The request is taken out before the scene is built, so a change the builder asks for
            // is not wiped.
            std::string name = std::move(*m_pending_scene);
            m_pending_scene.reset();
            open_scene(name);
            continue;
        }
        break;
    }
    m_settling = false;
}

void Engine::open_scene(const std::string& name) {
    for (const auto& entity : m_entities) {
        if (!entity->persistent()) entity->m_alive = false;
    }
    std::erase_if(m_entities, [](const auto& entity) { return !entity->alive(); });
    // Passing through a scene without a background keeps the last one shown, so the next
    // background still has something to fade in over.
    if (!m_background.empty()) m_previous_background = m_background;
    m_background = {};
    m_focus.reset();
    m_modal.reset();
    m_posted.clear();
    m_scene = name;
    trace().emit("scene", {TraceField::word("name", name)});
    auto it = m_scenes.find(name);
    // An unknown name leaves only the persistent entities, without an error.
    if (it != m_scenes.end()) it->second(*this);
}

void Engine::animate(Entity& entity) {
    if (entity.anim_speed == 0 || entity.sprite.empty() || !m_platform.assets) return;
    int frames = assets().frame_count(entity.sprite);
    if (frames <= 0) return;
    entity.frame += entity.anim_speed;
    // With 4 frames, 3.5 plus 1 wraps to 0.5. fmod keeps the sign, so a backward step to -0.25
    // needs the addition below to become 3.75.
    entity.frame = std::fmod(entity.frame, frames);
    if (entity.frame < 0) entity.frame += frames;
}

void Engine::set_background(Background background) {
    // Setting the same background again must not restart the fade.
    if (background == m_background) return;
    // A scene opens with no background: the one before it is the old scene's, which fades out.
    if (!m_background.empty()) m_previous_background = m_background;
    m_background = std::move(background);
    m_background_since = m_tick;
}

bool Engine::motion() const {
    return !m_platform.preferences || !m_platform.preferences->on(preference("reduced_motion"));
}

// The tick that sets the background counts as 1, so the fade covers counts 1 to 23 and the 24th
// draws the new background alone.
bool Engine::cross_fading() const {
    return motion() && m_tick - m_background_since + 1 < cross_fade_ticks && !m_previous_background.empty() &&
           !m_background.empty();
}

int Engine::still_ticks() const {
    if (m_ended || !m_posted.empty() || cross_fading()) return 0;
    if (ads().covers_screen() && !ads().drawn_still()) return 0;
    int still = Entity::still_for_good;
    for (const auto& entity : m_entities) {
        if (!entity->alive()) continue;
        if (entity->anim_speed != 0 && !entity->sprite.empty()) return 0;
        for (int remaining : entity->m_timers) {
            // A timer with r ticks left runs out on the r-th tick from now.
            if (remaining > 0) still = std::min(still, remaining - 1);
        }
        still = std::min(still, entity->still_ticks());
        if (still == 0) return 0;
    }
    return still;
}

void Engine::draw() {
    Renderer& r = renderer();
    r.begin_frame();
    const std::int64_t fading = m_tick - m_background_since + 1;
    if (cross_fading()) {
        const double t = static_cast<double>(fading) / cross_fade_ticks;
        r.draw_background(m_previous_background);
        // The alpha eases in and out: a quarter of the way gives about 0.16, halfway 0.5.
        r.fade_in_background(m_background, t * t * (3 - 2 * t));
    } else if (!m_background.empty()) {
        r.draw_background(m_background);
    }
    std::vector<Entity*> order = snapshot();
    // Stability keeps creation order within a depth, which deliver_tap relies on when it takes the
    // newer entity as the upper one.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entity* a, const Entity* b) { return a->depth < b->depth; });
    for (Entity* entity : order) {
        if (entity->alive()) entity->on_draw(r);
    }
    draw_focus(r);
    if (ads().covers_screen()) {
        // Comes after everything the advert hides and before its own drawing, because a recording
        // renderer treats all calls made so far as covered.
        if (ads().hides_screen()) r.cover_screen();
        ads().draw(r);
    }
    r.end_frame();
}

}  // namespace summer
