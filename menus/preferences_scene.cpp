// The rows of the preferences scene follow the preferences table: a level gets a minus and a plus
// button with a bar between them, a toggle gets a switch.
#include "menus/preferences_scene.h"

#include <algorithm>
#include <string>

#include "menus/main_menu.h"
#include "menus/menu_buttons.h"
#include "platform/engine.h"
#include "platform/renderer.h"

namespace summer {

namespace {

constexpr double first_row_y = 150;
constexpr double last_row_lowest = 460;  // the rows share the room above Back
constexpr double widest_row_gap = 80;
constexpr double label_x = 120;
constexpr double down_x = 430;
constexpr double bar_left = 470;
constexpr double bar_right = 610;
constexpr double up_x = 650;
constexpr double switch_x = 540;
constexpr const char* label_font = "font_dialogue";
constexpr const char* title_font = "font_chapter_title";
constexpr Color panel_colour{43, 33, 64};
constexpr Color bar_colour{255, 138, 92};

double row_gap() {
    const auto rows = static_cast<double>(preference_table.size());
    return rows > 1 ? std::min(widest_row_gap, (last_row_lowest - first_row_y) / (rows - 1)) : widest_row_gap;
}

double row_y(std::size_t row) { return first_row_y + row_gap() * static_cast<double>(row); }

// The buttons shrink with the gap between rows: 46 pixels with seven rows, near a thumb's width.
void fit_to_row(Entity& button) { button.scale_x = button.scale_y = std::min(1.0, (row_gap() - 6) / 64); }

std::string spoken_value(const Engine& engine, PreferenceId id) {
    const int value = engine.preferences().value(id);
    return std::string(id.info().label) + ", " + (id.info().is_toggle() ? value ? "on" : "off" : std::to_string(value));
}

// The change, then a click at the new effects volume: the player hears what they set (and with
// self-voicing, the value too).
void change(Engine& engine, PreferenceId id, int value) {
    engine.preferences().set(id, value);
    engine.audio().play_sound("sfx_button");
    engine.speak(spoken_value(engine, id));
}

class PreferenceStepper : public Entity {
public:
    PreferenceStepper(PreferenceId id, int direction)
        : Entity("button_" + std::string(id.info().key) + (direction < 0 ? "_down" : "_up")),
          m_id(id), m_direction(direction) {
        sprite = direction < 0 ? "spr_button_step_down" : "spr_button_step_up";
        focusable = true;
    }
    void on_tap(double, double) override {
        Preferences& preferences = engine().preferences();
        change(engine(), m_id, preferences.value(m_id) + m_direction * m_id.info().step);
    }
    std::string spoken() const override { return spoken_value(engine(), m_id) + (m_direction < 0 ? ": lower" : ": higher"); }
    int still_ticks() const override { return still_for_good; }

private:
    PreferenceId m_id;
    int m_direction;
};

class PreferenceSwitch : public Entity {
public:
    explicit PreferenceSwitch(PreferenceId id) : Entity("button_" + std::string(id.info().key)), m_id(id) {
        sprite = "spr_button_toggle";
        focusable = true;
    }
    void on_create() override { on_tick(); }
    void on_tick() override { frame = frame_now(); }
    // The preference changes only when a switch or a key changes it.
    int still_ticks() const override { return frame == frame_now() ? still_for_good : 0; }
    void on_tap(double, double) override { change(engine(), m_id, engine().preferences().on(m_id) ? 0 : 1); }
    std::string spoken() const override { return spoken_value(engine(), m_id); }

private:
    double frame_now() const { return engine().preferences().on(m_id) ? 1 : 0; }

    PreferenceId m_id;
};

// The panel behind the rows, the scene's title, each row's label and each level's bar and value.
class PreferencesPanel : public Entity {
public:
    PreferencesPanel() : Entity("preferences_panel") { depth = -1; }
    int still_ticks() const override { return still_for_good; }  // draws the preferences as they stand
    void on_draw(Renderer& r) override {
        const Preferences& preferences = engine().preferences();
        // Down to 450 at least: the backdrop's name-label plate stands at 385 to 420.
        const double bottom = std::max(450.0, row_y(preference_table.size() - 1) + 42);
        r.fill_round_rect(70, 105, 730, bottom, panel_colour, 0.92);
        r.set_font(title_font);
        const std::string title = "Settings";
        r.draw_text(400 - engine().measure().text_width(title_font, title) / 2, 40, title,
                    Corners::all(colors::white), 1);
        r.set_font(label_font);
        for (std::size_t i = 0; i < preference_table.size(); ++i) {
            const PreferenceInfo& info = preference_table[i];
            const double y = row_y(i);
            r.draw_text(label_x, y - 12, std::string(info.label), Corners::all(colors::white), 1);
            if (info.is_toggle()) continue;
            const PreferenceId id{i};
            r.fill_round_rect(bar_left, y - 7, bar_right, y + 7, colors::black, 0.45);
            const double filled = bar_left + (bar_right - bar_left) * preferences.fraction(id);
            if (filled > bar_left + 1) r.fill_round_rect(bar_left, y - 7, filled, y + 7, bar_colour, 1);
            r.draw_text(up_x + 44, y - 12, std::to_string(preferences.value(id)), Corners::all(colors::white), 1);
        }
    }
};

}  // namespace

void register_preferences_scene(Engine& engine) {
    engine.add_scene(preferences_scene_name, [](Engine& e) {
        e.set_background(Background::named(main_menu_background));
        e.create<PreferencesPanel>(0, 0);
        for (std::size_t i = 0; i < preference_table.size(); ++i) {
            const PreferenceId id{i};
            if (id.info().is_toggle()) {
                fit_to_row(e.create<PreferenceSwitch>(switch_x, row_y(i), id));
            } else {
                fit_to_row(e.create<PreferenceStepper>(down_x, row_y(i), id, -1));
                fit_to_row(e.create<PreferenceStepper>(up_x, row_y(i), id, +1));
            }
        }
        e.create<MenuButton>(400, 548, "button_back", "spr_button_back", open_scene_with_click("myroom_mainmenu"));
    });
}

}  // namespace summer
