// The player's preferences: what they set once and expect to find again at the next start (the
// volumes, full screen, ...). They live in their own file beside the save, never in it, and every
// part of the game reads them by name through one table.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace summer {

// A preference is a whole number between its bounds: a toggle is 0 (off) or 1 (on).
struct PreferenceInfo {
    std::string_view key;    // the key in the file and in the trace
    std::string_view label;  // what the preferences scene shows
    int fallback;            // the value of a first start, and of a missing or damaged key
    int low;
    int high;
    int step;  // one press of a stepper
    bool is_toggle() const { return low == 0 && high == 1; }
};

// Every preference the game keeps, in the order the preferences scene lists them. A new one is one
// line here: the file, its checks, the scene and the trace all follow from this table.
inline constexpr std::array preference_table{
    PreferenceInfo{"music_volume", "Music volume", 100, 0, 100, 10},
    PreferenceInfo{"effects_volume", "Sound effects volume", 100, 0, 100, 10},
    PreferenceInfo{"fullscreen", "Full screen", 0, 0, 1, 1},
    PreferenceInfo{"auto_speed", "Auto-advance speed", 3, 1, 5, 1},
    PreferenceInfo{"skip_unseen", "Skip unseen lines too", 0, 0, 1, 1},
    PreferenceInfo{"reduced_motion", "Reduced motion", 0, 0, 1, 1},
    PreferenceInfo{"self_voicing", "Self-voicing (key V)", 0, 0, 1, 1},
};

inline constexpr const char* preferences_file_name = "preferences.ini";
inline constexpr const char* preferences_section = "preferences";

// A preference by its key, checked when the game is compiled: a misspelt key does not build.
struct PreferenceId {
    std::size_t index;
    const PreferenceInfo& info() const { return preference_table[index]; }
};

consteval PreferenceId preference(std::string_view key) {
    for (std::size_t i = 0; i < preference_table.size(); ++i) {
        if (preference_table[i].key == key) return PreferenceId{i};
    }
    throw "no such preference";  // not a constant expression: the build stops here
}

class Preferences {
public:
    Preferences();

    int value(PreferenceId id) const { return m_values[id.index]; }
    bool on(PreferenceId id) const { return m_values[id.index] != 0; }
    // A fraction from 0 to 1 of the preference's range, for volumes.
    double fraction(PreferenceId id) const;
    // Sets a value, kept within its bounds; if it changed, writes the file (when there is one)
    // and tells the listener. False if the file could not be written (see write_error).
    bool set(PreferenceId id, int value);

    // Where the preferences are kept; with none, changes last for this run only.
    void set_file(std::filesystem::path file) { m_file = std::move(file); }
    const std::string& write_error() const { return m_write_error; }

    // Called after every change, with the preference that changed: the platform applies it.
    using Listener = std::function<void(PreferenceId)>;
    void set_listener(Listener listener) { m_listener = std::move(listener); }

    // The text of the file, and reading it back. Reading starts from the defaults; a key that is
    // missing keeps its default, and a key that cannot be read keeps it too and is reported in
    // `fault` ("preferences.ini:3: ..."), the first one only, with a count of any others.
    std::string to_text() const;
    static Preferences from_text(std::string_view text, const std::string& source, std::string* fault);

private:
    std::array<int, preference_table.size()> m_values{};
    Listener m_listener;
    std::filesystem::path m_file;
    std::string m_write_error;
};

// Reads the file beside the save; a missing file gives the defaults without a word, a damaged one
// the defaults for what is damaged and `fault` set to one line saying so.
Preferences read_preferences_file(const std::filesystem::path& file, std::string* fault);
// Writes the file atomically; false with `error` set if it could not be written.
bool write_preferences_file(const std::filesystem::path& file, const Preferences& preferences,
                            std::string* error = nullptr);

}  // namespace summer
