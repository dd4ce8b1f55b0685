// A check that runs before any TOML text reaches the parser. The packaged TOML parser misbehaves on
// a NUL byte, on a non-ASCII character where a key is expected, on a table header without a name
// and on a '}' inside a list. TOML allows non-ASCII text only inside strings and comments, so
// anything else is refused here with its line, and so are the two broken structures.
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
