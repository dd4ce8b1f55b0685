// Reading a TOML file of the game (a chapter, the cast, the manifests, the settings): the guard
// first, since the parser must never see what it cannot take, then the parser. A broken file has
// one fault, the first either finds, with its line and in the game's words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "platform/toml_guard.h"

namespace summer {

struct GuardedToml {
    std::optional<toml::table> table;  // nothing when the text cannot be read
    TomlGuardFault fault;              // then why, and where
};

// `source` names the file in the parser's own records of where each value stands.
GuardedToml parse_guarded_toml(std::string_view text, const std::string& source);

}  // namespace summer
