// Reading a story file's TOML through the guard and the parser, its one fault (if any) told as the
// story's faults are: with the file and its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/guarded_toml.h"
#include "story/script_loader.h"

namespace summer {

// The file's table, or nothing with the fault added to `faults`.
inline std::optional<toml::table> parse_checked_toml(std::string_view text, const std::string& file,
                                                     std::vector<ScriptFault>& faults) {
    GuardedToml parsed = parse_guarded_toml(text, file);
    if (!parsed.table) faults.push_back({file, parsed.fault.line, std::move(parsed.fault.message)});
    return std::move(parsed.table);
}

}  // namespace summer
