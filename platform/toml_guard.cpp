// A small scanner that follows TOML's strings and comments just far enough to know whether a byte
// stands inside one of them, and the nesting of lists and inline tables.
#include "platform/toml_guard.h"

#include <cctype>
#include <string>
#include <vector>

namespace summer {

namespace {

// TOML starts a string only as a key (at the start of a line, after '.', '[', '{' or ',') or as a
// value (after '=', '[' or ','). A quote in the middle of a bare word ("0x'", "1.'") starts
// nothing: the parser reads on through it as code, so it must be scanned as code here too.
bool string_may_start_after(char previous, bool in_value) {
    return previous == '\n' || previous == '=' || previous == '[' || previous == ',' ||
           previous == '{' || (previous == '.' && !in_value);
}

bool key_start(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '"' || c == '\'' ||
           c == ']';
}

// The parser follows dotted keys and nested values by recursion: tens of thousands of parts
// overflow the stack of a thread. No file of the game comes near these.
constexpr int most_key_parts = 64;
constexpr std::size_t most_nesting = 64;

// A backslash in a quoted text must start an escape, and every escape is plain ASCII: the parser,
// meeting a backslash before any other character, asks whether that character is a blank, and
// for some of them that question itself goes wrong.
bool escapes_a_non_ascii_byte(std::string_view text, std::size_t backslash) {
    return backslash + 1 < text.size() && static_cast<unsigned char>(text[backslash + 1]) >= 0x80;
}

constexpr const char* not_an_escape = "a backslash before a character that starts no escape: write \\\\ for a backslash";

}  // namespace

// One pass that follows strings and comments as the parser does, so that the byte checks and the
// structure checks agree on what is text and what is code.
std::optional<TomlGuardFault> check_toml_text(std::string_view text) {
    enum class Where { code, comment, basic, literal, multi_basic, multi_literal };
    Where where = Where::code;
    int line = 1;
    char previous = '\n';    // the last byte of code other than a blank
    bool in_value = false;   // after the '=' of this line
    bool line_start = true;  // nothing but blanks so far on this line
    bool in_header = false;  // inside a table header, whose brackets open no list
    std::vector<char> open;  // '[' of lists and '{' of inline tables, innermost last
    int dots = 0;            // the dots of the dotted key (or number) being read
    bool in_key = true;      // a key is being read: its '=' starts a value
    int string_line = 0;     // where the string being read began
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0') return TomlGuardFault{line, "NUL byte in the file"};
        auto starts = [&](std::string_view s) { return text.substr(i, s.size()) == s; };
        if (c == '\n') {
            // A one-line string that meets the end of its line is never closed: said here in the
            // game's words, at the line it began on, before the parser's own message.
            if (where == Where::basic || where == Where::literal) {
                const char quote = where == Where::basic ? '"' : '\'';
                return TomlGuardFault{string_line, std::string("the text that begins here with ") + quote +
                                                       " is not closed on its line: end it with " + quote +
                                                       " (a text of several lines goes between " + quote + quote +
                                                       quote + " and " + quote + quote + quote + ")"};
            }
            ++line;
            if (where == Where::comment) where = Where::code;
            if (where == Where::code) {
                dots = 0;
                previous = '\n';
                in_value = false;
                in_key = true;
                line_start = true;
                in_header = false;
            }
            continue;
        }
        switch (where) {
            case Where::code:
                if (byte >= 0x80) {
                    return TomlGuardFault{line, "non-ASCII character outside a string or comment"};
                }
                if (c == ' ' || c == '\t' || c == '\r') break;
                if (line_start && open.empty() && c == '[') {
                    // A table header: its name must start with a key character.
                    std::size_t j = i + 1;
                    if (j < text.size() && text[j] == '[') ++j;
                    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
                    if (j >= text.size() || !key_start(text[j])) {
                        return TomlGuardFault{line, "a table header needs a name, as in [[beat]]"};
                    }
                    in_header = true;
                    line_start = false;
                    previous = '[';
                    if (text[i + 1] == '[') ++i;
                    break;
                }
                line_start = false;
                if ((c == '"' || c == '\'') && !string_may_start_after(previous, in_value)) {
                    previous = c;
                    break;
                }
                previous = c;
                if (c == '=') {
                    // Only the '=' after a key starts a value; a stray one ("8ae===") is code that
                    // the parser stops at, and a quote after it starts nothing.
                    if (!in_key) previous = '~';
                    in_value = true;
                    in_key = false;
                }
                if (c == '{' || (c == ',' && !open.empty() && open.back() == '{')) in_key = true;
                if (c == '.' && ++dots >= most_key_parts) {
                    return TomlGuardFault{line, "a dotted key of more than " + std::to_string(most_key_parts) +
                                                    " parts"};
                }
                if (c == '=' || c == ',' || c == '{' || c == '[') dots = 0;
                if (c == '#') {
                    where = Where::comment;
                } else if (starts("\"\"\"") || starts("'''")) {
                    // The parser reads a key where one may stand, and a key is never a
                    // multi-line string: it stops there, so neither may the guard read on.
                    if (in_key && !in_value && (open.empty() || open.back() == '{')) {
                        return TomlGuardFault{line, "a key cannot be a string of several lines"};
                    }
                    where = c == '"' ? Where::multi_basic : Where::multi_literal;
                    string_line = line;
                    i += 2;
                } else if (c == '"') {
                    where = Where::basic;
                    string_line = line;
                } else if (c == '\'') {
                    where = Where::literal;
                    string_line = line;
                } else if (in_header) {
                    // The header's own brackets and dots: no list opens here.
                } else if (c == '[' || c == '{') {
                    open.push_back(c);
                    if (open.size() > most_nesting) {
                        return TomlGuardFault{line, "lists and inline tables nested more than " +
                                                        std::to_string(most_nesting) + " deep"};
                    }
                } else if (c == ']') {
                    if (!open.empty()) open.pop_back();
                } else if (c == '}') {
                    if (!open.empty() && open.back() == '[') {
                        return TomlGuardFault{line, "a '}' inside a list: close the list with ']' first"};
                    }
                    if (!open.empty()) open.pop_back();
                }
                break;
            case Where::comment:
                break;
            case Where::basic:
                // A backslash escapes the next character, but never the end of the line: only a
                // text of several lines goes on to the next.
                if (c == '\\') {
                    if (escapes_a_non_ascii_byte(text, i)) return TomlGuardFault{line, not_an_escape};
                    if (i + 1 < text.size() && text[i + 1] != '\n') ++i;
                } else if (c == '"') {
                    where = Where::code;
                    previous = c;
                }
                break;
            case Where::literal:
                if (c == '\'') {
                    where = Where::code;
                    previous = c;
                }
                break;
            case Where::multi_basic:
                if (c == '\\') {
                    if (escapes_a_non_ascii_byte(text, i)) return TomlGuardFault{line, not_an_escape};
                    ++i;
                    if (i < text.size() && text[i] == '\n') ++line;
                } else if (starts("\"\"\"")) {
                    where = Where::code;
                    i += 2;
                    while (i + 1 < text.size() && text[i + 1] == '"') ++i;  // up to two quotes may close it
                    previous = '"';
                }
                break;
            case Where::multi_literal:
                if (starts("'''")) {
                    where = Where::code;
                    i += 2;
                    while (i + 1 < text.size() && text[i + 1] == '\'') ++i;
                    previous = '\'';
                }
                break;
        }
    }
    // The parser stops at a string that is never closed; what the guard took for its text was
    // never checked as code.
    if (where == Where::basic || where == Where::literal) {
        const char quote = where == Where::basic ? '"' : '\'';
        return TomlGuardFault{string_line, std::string("the text that begins here with ") + quote +
                                               " is never closed: end it with " + quote};
    }
    if (where == Where::multi_basic || where == Where::multi_literal) {
        const std::string quotes(3, where == Where::multi_basic ? '"' : '\'');
        return TomlGuardFault{string_line, "the text of several lines that begins here with " + quotes +
                                               " is never closed: end it with " + quotes};
    }
    return std::nullopt;
}

}  // namespace summer
