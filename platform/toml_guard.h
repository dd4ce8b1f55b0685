// A check that runs before any TOML text reaches the parser. The packaged TOML parser misbehaves on
// a NUL byte and on a non-ASCII character where a key is expected; TOML allows non-ASCII text only
// inside strings and comments, so anything else is refused here with its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace summer {

struct TomlGuardFault {
    int line = 0;
    std::string message;
};

std::optional<TomlGuardFault> check_toml_text(std::string_view text);

}  // namespace summer
