// Plays the whole game the way a patient player would, for the benchmarks: from the title through
// New Game and every chapter to the stay-tuned scene. Each step is one tap or one tick without
// input, so every tick and draw of the real game runs. Options are picked by a fixed rule (the
// first choice takes option A, the second B, and so on round the options on show), so every run
// takes the same road.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace summer {

class Engine;

struct PlaythroughStats {
    std::int64_t ticks = 0;
    int taps = 0;
    int choices = 0;
};

class Playthrough {
public:
    explicit Playthrough(Engine& engine) : m_engine(engine) {}

    // One step towards the stay-tuned scene. False once there, or when the game stops moving
    // (then error() says where).
    bool step();
    // Steps until `done` holds after a step; false if the game got stuck or ended first.
    bool run_until(const std::function<bool()>& done);
    // The whole road: title to stay-tuned.
    bool run_to_stay_tuned();

    // Ticks without input after every tap: 0 taps as fast as the ticks come, a few dozen read
    // each line as a player does.
    void set_pace(int ticks) { m_pace = ticks; }
    // Told after every tick whether the road gave it a tap.
    void set_tick_observer(std::function<void(bool tapped)> observer) { m_observer = std::move(observer); }
    // The road taken as a replay script (taps by name where an entity was tapped), so that the
    // real program in a window can play the same road.
    const std::string& replay() const { return m_replay; }

    bool at_stay_tuned() const;
    const std::string& error() const { return m_error; }
    const PlaythroughStats& stats() const { return m_stats; }

private:
    void tap(double x, double y);
    void tick_with_tap(double x, double y);
    bool tap_entity(const std::string& kind);
    void wait();

    Engine& m_engine;
    PlaythroughStats m_stats;
    std::string m_error;
    void record_wait();

    int m_idle_ticks = 0;  // ticks in a row in which nothing could be tapped
    int m_pace = 0;
    std::function<void(bool)> m_observer;
    std::string m_replay;
    int m_waits = 0;  // ticks without input not yet written to the replay
};

}  // namespace summer
