// Checks of a chapter file's text that must run before the TOML parser sees it, beyond the shared
// TOML guard: the packaged parser asserts on a table header without a name ("[[" alone) and on a
// "}" where a list expects its next element. Both are syntax errors anyway; here they become
// faults with their line instead of a crash.
#pragma once

#include <optional>
#include <string_view>

#include "platform/toml_guard.h"

namespace summer {

std::optional<TomlGuardFault> precheck_toml(std::string_view text);

}  // namespace summer
