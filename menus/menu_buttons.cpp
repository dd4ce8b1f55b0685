// Menu buttons and the actions they share.
#include "menus/menu_buttons.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/numbers.h"
#include "state/store.h"

namespace summer {

MenuButton::MenuButton(std::string kind, std::string sprite_name, Action action)
    : Entity(std::move(kind)), m_action(std::move(action)) {
    sprite = std::move(sprite_name);
    focusable = true;
}

// The position of the tap does not matter. The engine is handed to the action as an argument, so
// actions need not capture it, and a button built with an empty action ignores the tap.
void MenuButton::on_tap(double, double) {
    if (m_action) m_action(engine());
}

std::string MenuButton::spoken() const {
    // What a sighted player reads off each button's art.
    static constexpr std::pair<std::string_view, std::string_view> captions[] = {
        {"button_newgame", "New Game"},
        {"button_continue", "Continue"},
        {"button_credits", "Credits"},
        {"button_quit", "Quit"},
        {"button_settings", "Settings"},
        {"button_back", "Back"},
        {"button_main_twitter", "Follow us"},
        {"button_credits_twitter", "Follow us"},
        {"button_main_facebook", "Like us"},
        {"button_credits_facebook", "Like us"},
        {"button_menu_tidewell", "Tidewell edition"},
        {"button_menu_ashgrove", "Ashgrove edition"},
        {"button_tidewell", "Tidewell edition, in the store"},
        {"button_ashgrove", "Ashgrove edition, in the store"},
        {"button_orbitel", "Orbitel, in the store"},
        {"button_whimsey", "Whimsey, in the store"},
    };
    // Matches the whole kind, so a new button needs its own entry above; a kind that is not listed
    // yields an empty string.
    for (const auto& [button, caption] : captions) {
        if (button == kind()) return std::string(caption);
    }
    return {};
}

FadingMenuButton::FadingMenuButton(std::string kind, std::string sprite_name, Action action)
    : MenuButton(std::move(kind), std::move(sprite_name), std::move(action)) {
    // Starts invisible; on_tick brings it in.
    alpha = 0;
}

void FadingMenuButton::on_tick() {
    // Steps of 0.02 take about 50 ticks from invisible to opaque.
    if (below(alpha, 1)) alpha += 0.02;
}

// Must use the same condition as on_tick: reporting stillness while alpha still rises would
// contradict the fade.
int FadingMenuButton::still_ticks() const { return below(alpha, 1) ? 0 : still_for_good; }

ThresholdMenuButton::ThresholdMenuButton(std::string kind, std::string sprite_name,
                                         double threshold, Action action)
    : MenuButton(std::move(kind), std::move(sprite_name), std::move(action)),
      m_threshold(threshold) {}

// Checked once, at creation, so the save must be in the store by then. The threshold itself is
// enough: with 15, chapter 15 keeps the button and 14 removes it.
void ThresholdMenuButton::on_create() {
    if (below(store_of(engine()).current_chapter, m_threshold)) engine().destroy(*this);
}

SoundButton::SoundButton() : Entity("button_sound") {
    sprite = "spr_button_sound";
    frame = 1;
    focusable = true;
}

// The frame is derived from the stored volume, 0 for silent and 1 for full, so it is also right
// when a loaded save changes the volume. A volume in between leaves the frame as it is.
void SoundButton::on_tick() {
    const double volume = store_of(engine()).master_volume;
    if (same_number(volume, 0)) frame = 0;
    if (same_number(volume, 1)) frame = 1;
}

// Its frame follows the volume, which changes only when it is tapped.
int SoundButton::still_ticks() const {
    const double volume = store_of(engine()).master_volume;
    // True only when the next on_tick would change the frame, so the two must test the same
    // volumes.
    const bool turns = (same_number(volume, 0) && frame != 0) || (same_number(volume, 1) && frame != 1);
    return turns ? 0 : still_for_good;
}

// Reads the frame and not the volume, so the words agree with the picture on screen; after a tap
// both change at the next tick.
std::string SoundButton::spoken() const { return frame > 0.5 ? "Sound on" : "Sound off"; }

// The store's volume and the audio gain are set together, as the button draws from the first and
// the player hears the second. The frame is left to on_tick.
void SoundButton::on_tap(double, double) {
    Store& store = store_of(engine());
    if (same_number(store.master_volume, 0)) {
        store.master_volume = 1;
        engine().audio().set_master_gain(1);
    } else if (same_number(store.master_volume, 1)) {
        store.master_volume = 0;
        engine().audio().set_master_gain(0);
    }
}

// The returned action owns the scene name, so it can run long after the caller's string is gone.
// The same holds for the page actions below.
MenuButton::Action open_scene_with_click(std::string scene) {
    return [scene = std::move(scene)](Engine& engine) {
        engine.audio().play_sound("sfx_button");
        engine.change_scene(scene);
    };
}

// Opens the page without the button sound; open_page_with_click is the one that plays it.
MenuButton::Action open_page(std::string address) {
    return [address = std::move(address)](Engine& engine) { engine.links().open(address); };
}

MenuButton::Action open_page_with_click(std::string address) {
    return [address = std::move(address)](Engine& engine) {
        engine.audio().play_sound("sfx_button");
        engine.links().open(address);
    };
}

namespace {

// Percent-encoding of a query value: everything but unreserved characters.
std::string encode_query_value(const std::string& value) {
    std::string out;
    // Going through unsigned bytes keeps those above 0x7F positive, so each formats as two hex
    // digits. A UTF-8 "é" is the bytes C3 A9 and becomes "%C3%A9".
    for (unsigned char c : value) {
        // Spelled out as ASCII ranges because isalnum depends on the locale and could let other
        // bytes through.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

// Only the package is encoded; the host goes in as given, so it must be a bare host name without a
// scheme. Dots in a package name stay, while "a b&c" would become "a%20b%26c" and so remain one
// query value.
std::string listing_address(const std::string& host, const std::string& package) {
    return "https://" + host + "/store/apps/details?id=" + encode_query_value(package);
}

}  // namespace summer
