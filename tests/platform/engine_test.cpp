// The engine's tick order, deferred destruction, groups, timers, scene changes, restart and the
// order in which a tap reaches entities.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace summer {
namespace {

std::vector<std::string> g_log;

// An entity that writes every handler call into the log.
class Probe : public Entity {
public:
    explicit Probe(std::string name, std::string kind = "probe")
        : Entity(std::move(kind)), m_name(std::move(name)) {}
    void on_create() override { g_log.push_back(m_name + ":create"); }
    void on_tick() override { g_log.push_back(m_name + ":tick"); }
    void on_draw(Renderer&) override { g_log.push_back(m_name + ":draw"); }
    void on_any_tap(double, double) override {
        g_log.push_back(m_name + ":any_tap");
        if (any_tap_action) any_tap_action(*this);
    }
    void on_tap(double, double) override {
        g_log.push_back(m_name + ":tap");
        if (tap_action) tap_action(*this);
    }
    void on_key(Key key) override { g_log.push_back(m_name + ":key " + std::string(key_name(key))); }
    void on_timer(int slot) override {
        g_log.push_back(m_name + ":timer " + std::to_string(slot));
        if (timer_action) timer_action(*this);
    }
    std::function<void(Probe&)> any_tap_action, tap_action, timer_action;

private:
    std::string m_name;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        g_log.clear();
        headless.assets.add_sprite("spr_box", {{"box.svg"}, 100, 50, 0, 0});
        engine.add_scene("first", [](Engine&) {});
        engine.add_scene("second", [](Engine& e) { e.create<Probe>(0, 0, "second_scene_probe"); });
        engine.set_first_scene("first");
        engine.start();
    }

    Probe& box(std::string name, double x, double y, int depth = 0) {
        Probe& probe = engine.create<Probe>(x, y, std::move(name));
        probe.sprite = "spr_box";
        probe.depth = depth;
        return probe;
    }

    HeadlessPlatform headless;
    Engine engine{headless.platform()};
};

TEST_F(EngineTest, a_tick_counts_timers_then_delivers_input_then_updates_then_draws) {
    Probe& probe = engine.create<Probe>(0, 0, "p");
    probe.set_timer(0, 1);
    g_log.clear();
    const InputEvent inputs[] = {InputEvent::tap(500, 500), InputEvent::press(Key::escape)};
    engine.tick(inputs);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:timer 0", "p:any_tap", "p:key escape", "p:tick",
                                               "p:draw"}));
}

TEST_F(EngineTest, a_timer_fires_once_in_the_tick_it_reaches_zero_and_restarts_when_set_again) {
    Probe& probe = engine.create<Probe>(0, 0, "p");
    probe.set_timer(1, 3);
    int fired_at = 0;
    probe.timer_action = [&](Probe&) { fired_at = static_cast<int>(engine.tick_count()); };
    engine.tick();
    engine.tick();
    probe.set_timer(1, 3);  // setting it while it runs starts it again
    engine.tick();
    engine.tick();
    EXPECT_EQ(fired_at, 0);
    engine.tick();
    EXPECT_EQ(fired_at, 5);
    for (int i = 0; i < 10; ++i) engine.tick();
    EXPECT_EQ(fired_at, 5);
    EXPECT_EQ(probe.timer(1), -1);
}

TEST_F(EngineTest, a_tap_reaches_own_tap_handlers_topmost_first_then_every_any_tap_handler) {
    box("low", 0, 0, 0);
    box("high", 10, 10, 5);
    engine.create<Probe>(0, 0, "plain");
    box("elsewhere", 400, 400);
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(20, 20)};
    engine.tick(tap);
    std::vector<std::string> delivered(g_log.begin(), g_log.begin() + 6);
    EXPECT_EQ(delivered, (std::vector<std::string>{"high:tap", "low:tap", "low:any_tap",
                                                   "high:any_tap", "plain:any_tap",
                                                   "elsewhere:any_tap"}));
}

TEST_F(EngineTest, of_stacked_copies_the_latest_created_is_tapped_first) {
    box("first", 0, 0);
    box("second", 0, 0);
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(5, 5)};
    engine.tick(tap);
    EXPECT_EQ(g_log.at(0), "second:tap");
    EXPECT_EQ(g_log.at(1), "first:tap");
}

TEST_F(EngineTest, an_entity_destroyed_during_a_tap_gets_no_further_events_of_it) {
    Probe& button = box("button", 0, 0, 1);
    Probe& copy = box("copy", 0, 0, 0);
    copy.add_to_group("default_choice");
    button.add_to_group("default_choice");
    button.tap_action = [&](Probe&) { engine.destroy_group("default_choice"); };
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(5, 5)};
    engine.tick(tap);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button:tap"}));
    EXPECT_EQ(engine.count("probe"), 0);
}

TEST_F(EngineTest, entities_created_while_a_tap_is_delivered_do_not_receive_it) {
    Probe& spawner = engine.create<Probe>(0, 0, "spawner");
    spawner.any_tap_action = [&](Probe&) { box("spawned", 0, 0); };
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(5, 5)};
    engine.tick(tap);
    EXPECT_EQ(g_log.at(0), "spawner:any_tap");
    EXPECT_EQ(g_log.at(1), "spawned:create");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "spawned:tap"), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "spawned:any_tap"), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "spawned:tick"), 1);
}

TEST_F(EngineTest, a_scene_change_waits_until_the_tap_has_reached_everyone) {
    Probe& first = engine.create<Probe>(0, 0, "a");
    engine.create<Probe>(0, 0, "b");
    first.any_tap_action = [&](Probe&) { engine.change_scene("second"); };
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(5, 5)};
    engine.tick(tap);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:any_tap", "b:any_tap", "second_scene_probe:create",
                                               "second_scene_probe:tick",
                                               "second_scene_probe:draw"}));
    EXPECT_EQ(engine.scene(), "second");
    EXPECT_EQ(engine.count("probe"), 1);
}

TEST_F(EngineTest, counting_finding_and_groups_see_only_live_entities) {
    Probe& a = engine.create<Probe>(1, 2, "a", "button_choice_a");
    engine.create<Probe>(0, 0, "b", "button_choice_b").add_to_group("default_choice");
    a.add_to_group("default_choice");
    engine.create<Probe>(0, 0, "popup", "notification");
    EXPECT_EQ(engine.find("button_choice_a"), &a);
    engine.destroy_group("default_choice");
    EXPECT_EQ(engine.count("button_choice_a"), 0);
    EXPECT_EQ(engine.count("button_choice_b"), 0);
    EXPECT_EQ(engine.count("notification"), 1);
    EXPECT_EQ(engine.find("button_choice_a"), nullptr);
}

class Keeper : public Entity {
public:
    Keeper() : Entity("keeper") { set_persistent(); }
    void on_game_start() override { ++starts; value = 0; }
    int starts = 0;
    int value = 0;
};

TEST(EngineRestart, restart_removes_every_entity_reopens_the_first_scene_and_reruns_game_start) {
    HeadlessPlatform headless;
    Engine engine(headless.platform());
    engine.add_persistent([] { return std::make_unique<Keeper>(); });
    engine.add_scene("first", [](Engine&) {});
    engine.add_scene("other", [](Engine& e) { e.create<Probe>(0, 0, "x"); });
    engine.set_first_scene("first");
    engine.start();
    engine.find_as<Keeper>("keeper")->value = 7;
    engine.change_scene("other");
    ASSERT_EQ(engine.scene(), "other");
    ASSERT_NE(engine.find_as<Keeper>("keeper"), nullptr);  // persistent across scenes
    EXPECT_EQ(engine.find_as<Keeper>("keeper")->value, 7);

    engine.restart();
    EXPECT_EQ(engine.scene(), "first");
    EXPECT_EQ(engine.count("probe"), 0);
    ASSERT_EQ(engine.count("keeper"), 1);
    EXPECT_EQ(engine.find_as<Keeper>("keeper")->value, 0);
    EXPECT_EQ(engine.find_as<Keeper>("keeper")->starts, 1);  // a new keeper, started once
}

TEST_F(EngineTest, end_game_stops_the_tick_and_nothing_more_runs) {
    Probe& a = engine.create<Probe>(0, 0, "a");
    engine.create<Probe>(0, 0, "b");
    a.any_tap_action = [&](Probe&) { engine.end_game(); };
    g_log.clear();
    const InputEvent tap[] = {InputEvent::tap(5, 5)};
    engine.tick(tap);
    EXPECT_TRUE(engine.ended());
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:any_tap"}));
}

TEST_F(EngineTest, animation_runs_through_the_frames_and_wraps) {
    headless.assets.add_sprite("spr_anim", {{"1.svg", "2.svg", "3.svg"}, 10, 10, 0, 0});
    Probe& p = engine.create<Probe>(0, 0, "anim");
    p.sprite = "spr_anim";
    p.anim_speed = 0.5;
    for (int i = 0; i < 7; ++i) engine.tick();
    EXPECT_DOUBLE_EQ(p.frame, 0.5);  // 3.5 frames wrapped over 3
}

}  // namespace
}  // namespace summer
