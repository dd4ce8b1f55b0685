// What a player can do in one moment: tap the screen or press one of the keys the game knows.
#pragma once

#include <optional>
#include <string_view>

namespace summer {

// Z, X, C and F5 (reload the chapter) are developer keys; Back is the phone's back button (Backspace on a keyboard).
// Space and Return advance the story as a tap would, the digits pick an option of a choice on
// screen, the arrows move the focus over the buttons and Return presses the focused one. On the
// story screen Page Up opens the history (Page Down pages it), Tab toggles skipping, Ctrl skips
// while it is held (ctrl_up is its release) and A toggles auto-advance. V toggles self-voicing
// everywhere.
enum class Key {
    z, x, c, escape, back, space, enter, one, two, three, up, down, left, right,
    page_up, page_down, tab, ctrl, ctrl_up, a, v, f5,
};

std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key key);
// Every key name, as replay scripts and their error messages list them.
std::string_view key_names_list();

// The keys that only work when the game runs with --developer.
bool is_developer_key(Key key);

struct InputEvent {
    // scroll: the wheel or a drag, y rows towards the reader's past (up) when positive.
    enum class Kind { tap, key, scroll };
    Kind kind = Kind::tap;
    double x = 0;  // logical screen pixels, for taps
    double y = 0;
    Key key = Key::z;  // for key presses

    static InputEvent tap(double x, double y) { return {Kind::tap, x, y, Key::z}; }
    static InputEvent press(Key key) { return {Kind::key, 0, 0, key}; }
    static InputEvent scroll(double rows) { return {Kind::scroll, 0, rows, Key::z}; }
};

}  // namespace summer
