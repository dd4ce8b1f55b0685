// The settings reader.
#include "platform/settings_file.h"

#include <functional>
#include <set>

#include <toml++/toml.h>

#include "platform/guarded_toml.h"

namespace summer {

namespace {

// Turns the settings text into a Settings value plus a list of faults. The file is read under a
// size cap and parsed; then a table of text settings drives one loop that checks presence, type
// and form, the advert switch is checked apart, and a last pass looks for unknown keys. A failed
// read or parse returns at once, while later faults are gathered so that one run reports them all.
// A setting with a fault keeps its default from Settings, so callers must look at the faults
// before using the values.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// One row ties a TOML key to the Settings member it fills, the check its text must pass and the
// wording shown when it does not. A new text setting needs only a member and a row here.
struct TextSetting {
    const char* key;
    std::string Settings::*field;
    bool (*valid)(std::string_view);
    const char* expected;
};

bool is_ad_unit(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        // Uppercase A to F is refused too, so an identifier has a single accepted spelling.
        if (!is_digit(c) && !(c >= 'a' && c <= 'f')) return false;
    }
    return true;
}

const TextSetting text_settings[] = {
    {"ad_unit_id", &Settings::ad_unit_id, is_ad_unit, "32 lowercase hexadecimal characters"},
    {"twitter_page", &Settings::twitter_page, is_https_address, "an https:// address"},
    {"facebook_page", &Settings::facebook_page, is_https_address, "an https:// address"},
    {"store_host", &Settings::store_host, is_host_name, "a host name such as play.google.com"},
    {"package_tidewell", &Settings::package_tidewell, is_package_identifier,
     "an app package identifier such as com.example.app"},
    {"package_ashgrove", &Settings::package_ashgrove, is_package_identifier,
     "an app package identifier such as com.example.app"},
    {"package_orbitel", &Settings::package_orbitel, is_package_identifier,
     "an app package identifier such as com.example.app"},
    {"package_whimsey", &Settings::package_whimsey, is_package_identifier,
     "an app package identifier such as com.example.app"},
};
constexpr const char* adverts_key = "adverts";

}  // namespace

bool is_host_name(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.find('.') == std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing dot is caught: for "a.b." the last round starts at 4, the
    // size, finds an empty label and fails. Without a trailing dot, start ends at size + 1 and the
    // loop stops.
    while (start <= host.size()) {
        std::size_t dot = host.find('.', start);
        if (dot == std::string_view::npos) dot = host.size();
        std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!is_letter(c) && !is_digit(c) && c != '-') return false;
        }
        start = dot + 1;
    }
    return true;
}

bool is_https_address(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (!address.starts_with(scheme)) return false;
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        // The whole address is checked here because is_host_name sees the host alone. The byte
        // range also refuses anything outside ASCII, so such characters must be percent-encoded.
        if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
    }
    std::string_view rest = address.substr(scheme.size());
    return is_host_name(rest.substr(0, rest.find_first_of("/?#:")));
}

bool is_package_identifier(std::string_view id) {
    int segments = 0;
    std::size_t start = 0;
    while (start <= id.size()) {
        std::size_t dot = id.find('.', start);
        if (dot == std::string_view::npos) dot = id.size();
        std::string_view segment = id.substr(start, dot - start);
        // A segment may not begin with a digit, and an empty one, from a leading, doubled or
        // trailing dot, is refused before front() is called on it.
        if (segment.empty() || !(is_letter(segment.front()) || segment.front() == '_')) return false;
        for (char c : segment) {
            if (!is_letter(c) && !is_digit(c) && c != '_') return false;
        }
        ++segments;
        start = dot + 1;
    }
    // A single name such as "orbitel" is not enough; at least one dot is needed.
    return segments >= 2;
}

SettingsResult read_settings_text(std::string_view text, const std::string& source) {
    SettingsResult result;
    auto fault = [&](int line, const std::string& message) {
        result.faults.push_back(source + ":" + std::to_string(line) + ": " + message);
    };
    const GuardedToml parsed = parse_guarded_toml(text, source);
    if (!parsed.table) {
        fault(parsed.fault.line, parsed.fault.message);
        return result;
    }
    const toml::table& root = *parsed.table;
    // The switch is a boolean and has no row in the table, so its key is entered by hand;
    // otherwise the last loop would report it as unknown.
    std::set<std::string> known{adverts_key};
    for (const auto& setting : text_settings) {
        known.insert(setting.key);
        const toml::node* node = root.get(setting.key);
        if (!node) {
            fault(1, std::string("the setting '") + setting.key + "' is missing (" + setting.expected + ")");
            continue;
        }
        auto value = node->value<std::string>();
        if (!node->is_string() || !value) {
            fault(line_of(*node), std::string("'") + setting.key + "' must be a text in quotes (" +
                                      setting.expected + ")");
            continue;
        }
        if (!setting.valid(*value)) {
            fault(line_of(*node), std::string("'") + setting.key + "' is \"" + *value + "\", expected " +
                                      setting.expected);
            continue;
        }
        // Reached only once the value has passed its check; the row's member pointer picks the
        // field.
        result.settings.*setting.field = *value;
    }
    if (const toml::node* node = root.get(adverts_key)) {
        // value_exact takes no conversions, so adverts = 1 is a fault rather than true.
        if (auto on = node->value_exact<bool>()) {
            result.settings.adverts_enabled = *on;
        } else {
            fault(line_of(*node), "'adverts' must be true or false");
        }
    } else {
        fault(1, "the setting 'adverts' is missing (true or false)");
    }
    // A misspelled key gives two faults: the right name as missing, and the wrong one as unknown
    // at its own line.
    for (const auto& [key, node] : root) {
        if (!known.contains(std::string(key.str()))) {
            fault(line_of(node), "unknown setting '" + std::string(key.str()) + "'");
        }
    }
    return result;
}

SettingsResult read_settings(const FileSource& files) {
    const std::string source = files.describe(settings_file_name);
    // A few lines long: a file larger than this is not a settings file.
    constexpr std::size_t settings_file_cap = std::size_t{1} << 20;
    const FileRead file = files.read_file(settings_file_name, settings_file_cap);
    if (!file.ok()) {
        SettingsResult result;
        result.faults.push_back(source + ":0: " +
                                (file.exists() ? "the settings file " + file.error
                                              : std::string("the settings file is missing or cannot be read")));
        return result;
    }
    return read_settings_text(file.contents, source);
}

}  // namespace summer
