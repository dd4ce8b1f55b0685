// The engine: scenes by name, the entities of the active scene plus the persistent ones, and the
// fixed tick that counts down timers, delivers taps and keys, runs updates and draws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/entity.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace summer {

class Engine {
public:
    static constexpr int ticks_per_second = 60;
    static constexpr double screen_width = 800;
    static constexpr double screen_height = 600;

    explicit Engine(Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A scene builder creates the scene's entities in order and may set its backdrop.
    using SceneBuilder = std::function<void(Engine&)>;
    void add_scene(std::string name, SceneBuilder builder);
    bool has_scene(const std::string& name) const { return m_scenes.contains(name); }
    void set_first_scene(std::string name) { m_first_scene = std::move(name); }

    // Persistent entities (the store) are made anew at every game start and survive scene changes.
    using EntityFactory = std::function<std::unique_ptr<Entity>()>;
    void add_persistent(EntityFactory factory) { m_persistent_factories.push_back(std::move(factory)); }

    // Game start: persistent entities are created, their game-start handlers run, the first scene opens.
    void start();
    // One tick: timers, then the inputs in order, then updates, then drawing.
    void tick(std::span<const InputEvent> inputs = {});

    // Creates an entity at a position; its create handler runs before this returns. Entities created
    // while an event is being delivered do not receive that event.
    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& entity = *owned;
        adopt(std::move(owned), x, y);
        return entity;
    }

    // Destruction is deferred: the entity gets no further events at once and is removed from the
    // scene when the current event has been delivered.
    void destroy(Entity& entity);
    void destroy_group(const std::string& group);
    int count(const std::string& kind) const;
    Entity* find(const std::string& kind) const;  // the first live entity of a kind
    template <class T>
    T* find_as(const std::string& kind) const {
        return dynamic_cast<T*>(find(kind));
    }
    std::vector<Entity*> live_entities() const;
    // The topmost live entity of a kind, for replays that tap a button by name.
    Entity* topmost(const std::string& kind) const;
    // The screen rectangle of an entity's sprite, if it has one: x1, y1, x2, y2.
    std::optional<std::array<double, 4>> bounds(const Entity& entity) const;

    // Scene changes and restarts take effect once the current event has been delivered.
    void change_scene(const std::string& name);
    const std::string& scene() const { return m_scene; }
    void end_game();
    bool ended() const { return m_ended; }
    void restart();

    void set_background(Background background);
    const Background& background() const { return m_background; }
    // Whether the drawing moves between ticks (fades, slides, eases): off with the player's
    // reduced-motion preference. Nothing but drawing reads it.
    bool motion() const;

    std::int64_t tick_count() const { return m_tick; }
    // How many of the coming ticks, with no input, change nothing: every entity says its own
    // ticks are still, no timer runs out, no background fades, no animation turns and no input
    // the game gave itself is waiting. A window may sleep across them.
    int still_ticks() const;

    Renderer& renderer() const { return *m_platform.renderer; }
    TextMeasure& measure() const { return *m_platform.measure; }
    Audio& audio() const { return *m_platform.audio; }
    TextPrompt& prompt() const { return *m_platform.prompt; }
    LinkOpener& links() const { return *m_platform.links; }
    AdService& ads() const { return *m_platform.ads; }
    RandomSource& random() const { return *m_platform.random; }
    const AssetCatalog& assets() const { return *m_platform.assets; }
    Trace& trace() const { return *m_platform.trace; }
    const Settings& settings() const { return *m_platform.settings; }
    const std::filesystem::path& save_dir() const { return m_platform.save_dir; }
    Preferences& preferences() const { return *m_platform.preferences; }
    bool has_preferences() const { return m_platform.preferences != nullptr; }
    bool developer() const { return m_platform.developer; }
    const FileSource* files() const { return m_platform.files; }
    FileWatch* file_watch() const { return m_platform.watch; }
    // One line on standard error, "summerstory: " first.
    void warn(const std::string& message) const;
    // The app goes to the background, or the game is about to end: everyone keeps what they must.
    void suspend();

    // An input the game gives itself (the taps of skipping and auto-advance), delivered at the start of the next
    // tick's inputs, before the player's, through the same path.
    void post_input(const InputEvent& event) { m_posted.push_back(event); }

    // The entity the keyboard focus is on, if it is alive.
    Entity* focused() const;

    // Self-voicing, the player's preference: while it is on, a text spoken is traced and handed to
    // the voice, which speaks it beside the tick; each one cuts off the one before.
    bool voicing() const;
    void speak(const std::string& text);

    // While a modal entity is alive, every tap, key and scroll goes to it alone (its on_tap for
    // any tap, wherever it lands): the screen under it sees nothing until it goes.
    void set_modal(Entity& entity) { m_modal = entity.m_serial; }
    void clear_modal() { m_modal.reset(); }
    Entity* modal() const;

private:
    void adopt(std::unique_ptr<Entity> entity, double x, double y);
    std::vector<Entity*> snapshot() const;
    void deliver(const InputEvent& event);
    void deliver_tap(double x, double y);
    // Keyboard play, after the entities' own key handlers.
    void play_key(Key key);
    void press_entity(const Entity& entity);
    void move_focus(Key arrow);
    void draw_focus(Renderer& renderer) const;
    // Self-voicing switched by V or by the preferences: it says so when it comes on and falls
    // silent when it goes off; the voice's fault, if it has one, is told once.
    void toggle_voicing();
    void follow_voicing();
    void settle();  // removes destroyed entities and applies a pending scene change or restart
    void open_scene(const std::string& name);
    void run_game_start();
    void animate(Entity& entity);
    // The background on show is still fading in over the one before it.
    bool cross_fading() const;
    void draw();

    Platform m_platform;
    std::map<std::string, SceneBuilder> m_scenes;
    std::string m_first_scene;
    std::vector<EntityFactory> m_persistent_factories;
    std::vector<std::unique_ptr<Entity>> m_entities;
    std::string m_scene;
    std::optional<std::string> m_pending_scene;
    bool m_pending_restart = false;
    bool m_ended = false;
    bool m_settling = false;
    bool m_in_tick = false;
    Background m_background;
    // Drawing only: the background shown before the present one, and the tick it changed on, for
    // the cross-fade between the two.
    Background m_previous_background;
    std::int64_t m_background_since = 0;
    std::int64_t m_tick = 0;
    std::uint64_t m_next_serial = 0;
    std::optional<std::uint64_t> m_focus;  // serial of the focused entity
    std::optional<std::uint64_t> m_modal;  // serial of the modal entity
    std::vector<InputEvent> m_posted;
    bool m_voicing = false;  // self-voicing as the last tick left it
    Entity* by_serial(std::uint64_t serial) const;
};

}  // namespace summer
