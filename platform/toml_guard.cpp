// A small scanner that follows TOML's strings and comments just far enough to know whether a byte
// stands inside one of them.
#include "platform/toml_guard.h"

namespace summer {

std::optional<TomlGuardFault> check_toml_text(std::string_view text) {
    enum class Where { code, comment, basic, literal, multi_basic, multi_literal };
    Where where = Where::code;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0') return TomlGuardFault{line, "NUL byte in the file"};
        if (c == '\n') {
            ++line;
            if (where == Where::comment) where = Where::code;
            // A newline ends a one-line string too; the parser reports that fault itself.
            if (where == Where::basic || where == Where::literal) where = Where::code;
            continue;
        }
        auto starts = [&](std::string_view s) { return text.substr(i, s.size()) == s; };
        switch (where) {
            case Where::code:
                if (byte >= 0x80) {
                    return TomlGuardFault{line, "non-ASCII character outside a string or comment"};
                }
                if (c == '#') {
                    where = Where::comment;
                } else if (starts("\"\"\"")) {
                    where = Where::multi_basic;
                    i += 2;
                } else if (starts("'''")) {
                    where = Where::multi_literal;
                    i += 2;
                } else if (c == '"') {
                    where = Where::basic;
                } else if (c == '\'') {
                    where = Where::literal;
                }
                break;
            case Where::comment:
                break;
            case Where::basic:
                if (c == '\\') {
                    ++i;
                    if (i < text.size() && text[i] == '\n') ++line;
                } else if (c == '"') {
                    where = Where::code;
                }
                break;
            case Where::literal:
                if (c == '\'') where = Where::code;
                break;
            case Where::multi_basic:
                if (c == '\\') {
                    ++i;
                    if (i < text.size() && text[i] == '\n') ++line;
                } else if (starts("\"\"\"")) {
                    where = Where::code;
                    i += 2;
                    while (i + 1 < text.size() && text[i + 1] == '"') ++i;  // up to two quotes may close it
                }
                break;
            case Where::multi_literal:
                if (starts("'''")) {
                    where = Where::code;
                    i += 2;
                    while (i + 1 < text.size() && text[i + 1] == '\'') ++i;
                }
                break;
        }
    }
    return std::nullopt;
}

}  // namespace summer
