// Fuzzing the settings file: any bytes read without harm, every fault reads "file:line: message",
// and settings read without a fault are valid and read back the same when written out again.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/settings_file.h"
#include "tests/fuzz/fuzz_entries.h"

namespace summer::fuzz {

namespace {

// Shared by both reads and by the prefix check, which would refuse every fault if the names
// differed.
constexpr const char* fuzz_file = "settings_fuzz.toml";

// The entry returns nothing, so ending the process is how a failure reaches the fuzzer or the
// regression test.
[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "settings_reader: %s\n", what.c_str());
    std::abort();
}

// Wants the file name, at least one digit, ": " and a message that is not empty:
// "settings_fuzz.toml:3: bad" passes, "settings_fuzz.toml:: bad" does not. The number is not held
// against the length of the text.
bool is_line_prefix(const std::string& fault) {
    const std::string start = std::string(fuzz_file) + ":";
    if (!fault.starts_with(start)) return false;
    std::size_t i = start.size();
    const std::size_t digits = i;
    while (i < fault.size() && fault[i] >= '0' && fault[i] <= '9') ++i;
    // The scan stops at the end of the string at the latest, a position compare() still accepts,
    // so a fault that ends in digits gives false instead of throwing.
    return i > digits && fault.compare(i, 2, ": ") == 0 && fault.size() > i + 2;
}

// Valid values hold no quotes, backslashes or controls, so they are written without escapes.
std::string written(const Settings& s) {
    auto text = [](const char* key, const std::string& value) {
        return std::string(key) + " = \"" + value + "\"\n";
    };
    // The adverts value stands without quotes because it is a TOML boolean. A setting added to
    // Settings belongs both here and in same(), or the round trip does not cover it.
    return text("ad_unit_id", s.ad_unit_id) + "adverts = " + (s.adverts_enabled ? "true" : "false") +
           "\n" + text("twitter_page", s.twitter_page) + text("facebook_page", s.facebook_page) +
           text("store_host", s.store_host) + text("package_tidewell", s.package_tidewell) +
           text("package_ashgrove", s.package_ashgrove) + text("package_orbitel", s.package_orbitel) +
           text("package_whimsey", s.package_whimsey);
}

bool same(const Settings& a, const Settings& b) {
    return a.ad_unit_id == b.ad_unit_id && a.adverts_enabled == b.adverts_enabled &&
           a.twitter_page == b.twitter_page && a.facebook_page == b.facebook_page &&
           a.store_host == b.store_host && a.package_tidewell == b.package_tidewell &&
           a.package_ashgrove == b.package_ashgrove && a.package_orbitel == b.package_orbitel &&
           a.package_whimsey == b.package_whimsey;
}

}  // namespace

void settings_reader(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsResult result = read_settings_text(text, fuzz_file);
    for (const std::string& fault : result.faults) {
        if (!is_line_prefix(fault)) broken("a fault without file and line: " + fault);
    }
    // Faulty input is done once the form of its faults is checked; its settings are not looked at.
    if (!result.faults.empty()) return;
    const Settings& s = result.settings;
    // This comes before the round trip because written() escapes nothing and relies on valid
    // values.
    if (!is_https_address(s.twitter_page) || !is_https_address(s.facebook_page) ||
        !is_host_name(s.store_host) || !is_package_identifier(s.package_tidewell) ||
        !is_package_identifier(s.package_ashgrove) || !is_package_identifier(s.package_orbitel) ||
        !is_package_identifier(s.package_whimsey) || s.ad_unit_id.size() != 32) {
        broken("settings accepted without a fault hold an invalid value");
    }
    // A fault here means the reader refuses values it has just accepted, so it is told apart from
    // values that come back changed.
    const SettingsResult again = read_settings_text(written(s), fuzz_file);
    if (!again.faults.empty()) broken("accepted settings written out again fault: " + again.faults.front());
    if (!same(s, again.settings)) broken("accepted settings do not read back the same");
}

}  // namespace summer::fuzz
