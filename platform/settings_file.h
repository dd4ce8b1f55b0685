// Reading the game's settings file (assets/settings.toml): the ad unit, whether adverts show, the
// maker's two pages, the app store's host and the four promoted apps. Every value is checked, and
// each fault names the file, the line and what is wrong, so a bad value stops the game at start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_source.h"
#include "platform/settings.h"

namespace summer {

inline constexpr const char* settings_file_name = "settings.toml";

struct SettingsResult {
    Settings settings;
    std::vector<std::string> faults;  // "file:line: message"; any fault means the game must not start
};

SettingsResult read_settings(const FileSource& files);
// The same on a text in memory; source names the file in messages.
SettingsResult read_settings_text(std::string_view text, const std::string& source);

// "https://" followed by a host name, with no blanks, quotes or control characters anywhere.
bool is_https_address(std::string_view address);
// A host name such as play.google.com: dot-separated labels of letters, digits and hyphens.
bool is_host_name(std::string_view host);
// An app package identifier such as com.vantrel.orbitel.
bool is_package_identifier(std::string_view id);

}  // namespace summer
