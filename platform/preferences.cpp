// The preferences file: an INI section of whole numbers, one key a preference, read line by line
// so that a fault names its line.
#include "platform/preferences.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/atomic_file.h"

namespace summer {

namespace {

// A preferences file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t largest_preferences_file = std::size_t{64} * 1024;

// The result is a view into the caller's text, not a copy. A carriage return is dropped at the end
// only, so lines ending in CRLF read the same as lines ending in LF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The index is written only when the key is found. It is also the preference's place in m_values,
// which has the table's order.
const PreferenceInfo* find_info(std::string_view key, std::size_t& index) {
    for (std::size_t i = 0; i < preference_table.size(); ++i) {
        if (preference_table[i].key == key) {
            index = i;
            return &preference_table[i];
        }
    }
    return nullptr;
}

// A toggle may also be written as a word, as a person editing the file would.
std::optional<int> read_value(const PreferenceInfo& info, std::string_view text) {
    // Words are tried first; "1" and "0" fall through to the number parsing below, where a
    // toggle's range of 0 to 1 accepts them.
    if (info.is_toggle()) {
        if (text == "on" || text == "true" || text == "yes") return 1;
        if (text == "off" || text == "false" || text == "no") return 0;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "10x" parses as 10 but stops before the x, so it is
    // refused, as are an empty value and one too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Out of range is refused here, not clamped as in set: a volume of 150 is reported as a fault.
    if (value < info.low || value > info.high) return std::nullopt;
    return value;
}

std::string expected(const PreferenceInfo& info) {
    if (info.is_toggle()) return "on or off";
    return "a whole number from " + std::to_string(info.low) + " to " + std::to_string(info.high);
}

}  // namespace

// The starting point for from_text too, which overwrites only the values it can read.
Preferences::Preferences() {
    for (std::size_t i = 0; i < preference_table.size(); ++i) m_values[i] = preference_table[i].fallback;
}

double Preferences::fraction(PreferenceId id) const {
    const PreferenceInfo& info = id.info();
    // A range of one value would divide by zero below.
    if (info.high == info.low) return 1;
    // Counted from the low bound: auto_speed 3 in the range 1 to 5 gives (3 - 1) / (5 - 1) = 0.5.
    return static_cast<double>(value(id) - info.low) / (info.high - info.low);
}

bool Preferences::set(PreferenceId id, int value) {
    const PreferenceInfo& info = id.info();
    value = std::clamp(value, info.low, info.high);
    // Compared after clamping: setting 120 on a volume already at 100 changes nothing, so there is
    // no write and no call to the listener.
    if (m_values[id.index] == value) return true;
    m_values[id.index] = value;
    m_write_error.clear();
    // The new value must be stored before this, since the write takes its text from this object.
    // With no file set, the change counts as written.
    const bool written = m_file.empty() || write_preferences_file(m_file, *this, &m_write_error);
    // Told even when the write failed, because the value in memory has changed all the same.
    if (m_listener) m_listener(id);
    return written;
}

std::string Preferences::to_text() const {
    std::string text = "# Summer Story preferences. Each value is a whole number within its range, or on/off.\n";
    text += "[" + std::string(preferences_section) + "]\n";
    for (std::size_t i = 0; i < preference_table.size(); ++i) {
        const PreferenceInfo& info = preference_table[i];
        text += std::string(info.key) + " = ";
        // Toggles go out as words that read_value takes back.
        text += info.is_toggle() ? (m_values[i] ? "on" : "off") : std::to_string(m_values[i]);
        text += '\n';
    }
    return text;
}

Preferences Preferences::from_text(std::string_view text, const std::string& source, std::string* fault) {
    Preferences read;
    int faults = 0;
    std::string first;
    auto report = [&](int line, const std::string& message) {
        // Only the first message is kept; later faults just raise the count.
        if (faults++ == 0) first = source + ":" + std::to_string(line) + ": " + message;
    };
    bool in_section = false;
    int line_number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line break runs to the end of the text, and start then passes the
        // size, which ends the loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so that a reported number matches
        // the line in an editor.
        ++line_number;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            // Any other header closes the section, and a repeated one opens it again. Keys before
            // the first header are ignored.
            in_section = line == "[" + std::string(preferences_section) + "]";
            continue;
        }
        if (!in_section) continue;  // other sections are someone else's
        // The first equals sign splits the line; further ones belong to the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            report(line_number, "expected key = value");
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        std::size_t index = 0;
        const PreferenceInfo* info = find_info(key, index);
        if (!info) continue;  // a preference of a later version of the game
        if (auto value = read_value(*info, trim(line.substr(equals + 1)))) {
            // If a key comes twice, the last readable value wins; an unreadable repeat is reported
            // and leaves the earlier value in place.
            read.m_values[index] = *value;
        } else {
            report(line_number, std::string(key) + " must be " + expected(*info) + ", not '" +
                                    std::string(trim(line.substr(equals + 1))) + "'");
        }
    }
    if (fault) {
        fault->clear();
        if (faults > 0) {
            *fault = first;
            // Three faults read as the first message followed by "(and 2 more)".
            if (faults > 1) *fault += " (and " + std::to_string(faults - 1) + " more)";
            *fault += "; using the defaults for what cannot be read";
        }
    }
    return read;
}

Preferences read_preferences_file(const std::filesystem::path& file, std::string* fault) {
    if (fault) fault->clear();
    const FileRead read = read_file(file, largest_preferences_file);
    // Checked ahead of the failure test below, so that a first start, with no file yet, leaves the
    // fault empty.
    if (read.status == FileRead::Status::missing) return {};
    auto give_up = [&](const std::string& why) {
        if (fault) *fault = file.string() + ": " + why + "; using the default preferences";
        return Preferences{};
    };
    if (!read.ok()) return give_up(read.error);
    if (read.contents.find('\0') != std::string::npos) return give_up("is not a text file");
    return Preferences::from_text(read.contents, file.string(), fault);
}

bool write_preferences_file(const std::filesystem::path& file, const Preferences& preferences,
                            std::string* error) {
    return write_file_atomically(file, preferences.to_text(), error);
}

}  // namespace summer
