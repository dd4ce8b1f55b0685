// The base of everything that lives in a scene: a position, a sprite with frame, animation,
// scale and alpha, groups, countdown timers and the event handlers the engine calls.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace summer {

class Engine;
class Renderer;

class Entity {
public:
    explicit Entity(std::string kind) : m_kind(std::move(kind)) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Handlers. Each does nothing unless an entity kind overrides it.
    virtual void on_game_start() {}           // persistent entities, at every game start
    virtual void on_create() {}               // right when the entity is created
    virtual void on_tick() {}                 // once per tick, after taps and keys
    virtual void on_draw(Renderer& renderer);  // by default draws the sprite
    virtual void on_any_tap(double, double) {}  // a tap anywhere on the screen
    virtual void on_tap(double, double) {}      // a tap inside this entity's sprite
    virtual void on_key(Key) {}
    virtual void on_scroll(double) {}  // the wheel or a drag, rows (positive: back in time)
    virtual void on_timer(int) {}  // a countdown timer reached 0
    virtual void on_suspend() {}   // the app goes to the background or the game ends
    // What self-voicing reads when the keyboard focus comes to this entity ("": nothing).
    virtual std::string spoken() const { return {}; }
    // How many of the coming ticks, run without input, leave this entity as it is now: it draws
    // the same, traces nothing, starts no sound, writes nothing and opens no scene. A window
    // sleeps across ticks that every entity says are still (they run when it wakes). An entity
    // that does not say may change on the very next tick. Its timers and its sprite's animation
    // are the engine's to count.
    static constexpr int still_for_good = std::numeric_limits<int>::max();
    virtual int still_ticks() const { return 0; }

    const std::string& kind() const { return m_kind; }
    bool alive() const { return m_alive; }
    bool persistent() const { return m_persistent; }
    Engine& engine() const { return *m_engine; }

    void add_to_group(std::string group) { m_groups.push_back(std::move(group)); }
    bool in_group(const std::string& group) const;

    // Countdown timers count ticks; when one reaches 0 on_timer runs once with its slot.
    static constexpr int timer_slots = 4;
    void set_timer(int slot, int ticks);
    int timer(int slot) const { return m_timers.at(static_cast<std::size_t>(slot)); }

    // Drawing state the engine uses for the default drawing, animation and hit testing.
    double x = 0;
    double y = 0;
    std::string sprite;
    double frame = 0;       // the sprite frame on show
    double anim_speed = 0;  // frames per tick
    double scale_x = 1;
    double scale_y = 1;
    double alpha = 1;
    int depth = 0;  // higher stands on top: drawn later and tapped first

    // Keyboard play: the arrow keys move the focus over focusable entities and Return presses
    // the focused one; a hotkey presses its entity as a tap on it would.
    bool focusable = false;
    std::optional<Key> hotkey;
    // A tap inside this entity's sprite reaches it alone: no entity under it and no any-tap
    // handler sees it (the quick bar's buttons, which must never move the story on).
    bool takes_whole_tap = false;
    // Always there, whatever the story does (the quick bar, the reading log): state dumps, which
    // tell the story's state, leave it out.
    bool furniture = false;

protected:
    void set_persistent() { m_persistent = true; }

private:
    friend class Engine;
    std::string m_kind;
    Engine* m_engine = nullptr;
    bool m_alive = true;
    bool m_persistent = false;
    std::uint64_t m_serial = 0;  // creation order
    std::vector<std::string> m_groups;
    std::array<int, timer_slots> m_timers{-1, -1, -1, -1};  // -1: inactive
};

}  // namespace summer
