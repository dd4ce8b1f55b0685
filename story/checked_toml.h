// Reading a content file's TOML: the guard first (the parser must never see what it cannot
// take), then the parser, each fault named with the file and its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "platform/toml_guard.h"
#include "story/script_loader.h"

namespace summer {

// The file's table, or nothing with the fault added to `faults`.
inline std::optional<toml::table> parse_checked_toml(std::string_view text, const std::string& file,
                                                     std::vector<ScriptFault>& faults) {
    if (auto guard = check_toml_text(text)) {
        faults.push_back({file, guard->line, guard->message});
        return std::nullopt;
    }
    toml::parse_result parsed = toml::parse(text, file);
    if (!parsed) {
        const auto& error = parsed.error();
        faults.push_back({file, static_cast<int>(error.source().begin.line), std::string(error.description())});
        return std::nullopt;
    }
    return std::move(parsed).table();
}

}  // namespace summer
