// A scanner that follows strings, comments and the nesting of lists and inline tables.
#include "story/toml_precheck.h"

#include <cctype>
#include <vector>

namespace summer {

namespace {

// Walks the text once, character by character, and stops at the first of two faults: a table
// header without a name, or a '}' whose innermost open bracket is a '['. The scanner's state says
// whether it is in code, a comment or one of four string kinds, so brackets inside strings and
// comments do not count. A stack of open brackets tells a header from a list that begins on its
// own line.
bool key_start(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '"' || c == '\'' ||
           c == ']';
}

}  // namespace

std::optional<TomlGuardFault> precheck_toml(std::string_view text) {
    enum class Where { code, comment, basic, literal, multi_basic, multi_literal };
    Where where = Where::code;
    std::vector<char> open;  // '[' of lists and '{' of inline tables, innermost last
    int line = 1;
    bool line_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        auto starts = [&](std::string_view s) { return text.substr(i, s.size()) == s; };
        // Handled before the state is looked at, so lines are counted inside multi-line strings
        // too. Comments and one-line strings end here, which keeps an unclosed quote from
        // swallowing the lines below; open brackets stay, as lists may span lines.
        if (c == '\n') {
            ++line;
            line_start = true;
            if (where == Where::comment || where == Where::basic || where == Where::literal) where = Where::code;
            continue;
        }
        switch (where) {
            case Where::code:
                // Blanks leave line_start as it is, so an indented header is still recognised.
                if (c == ' ' || c == '\t' || c == '\r') continue;
                // With a bracket still open, a '[' at the start of a line is a nested list, not a
                // header.
                if (line_start && open.empty() && c == '[') {
                    // A table header: its name must start with a key character.
                    std::size_t j = i + 1;
                    if (j < text.size() && text[j] == '[') ++j;
                    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
                    // "[[" at the end of the text or the line fails here. A ']' passes, so "[]"
                    // goes on to the parser.
                    if (j >= text.size() || !key_start(text[j])) {
                        return TomlGuardFault{line, "a table header needs a name, as in [[beat]]"};
                    }
                    // The rest of the header line holds no list or table to follow.
                    while (i + 1 < text.size() && text[i + 1] != '\n' && text[i + 1] != '#') ++i;
                    line_start = false;
                    continue;
                }
                line_start = false;
                if (c == '#') {
                    where = Where::comment;
                } else if (starts("\"\"\"")) {
                    where = Where::multi_basic;
                    // Two steps here and one from the loop pass all three quotes. The triple forms
                    // are tested before the single ones, or """ would read as an empty string and
                    // the start of another.
                    i += 2;
                } else if (starts("'''")) {
                    where = Where::multi_literal;
                    i += 2;
                } else if (c == '"') {
                    where = Where::basic;
                } else if (c == '\'') {
                    where = Where::literal;
                } else if (c == '[' || c == '{') {
                    open.push_back(c);
                } else if (c == ']') {
                    // Pops whatever is innermost and ignores a surplus ']'; this scan does not
                    // report such mismatches.
                    if (!open.empty()) open.pop_back();
                } else if (c == '}') {
                    // For "[1, }" the top of the stack is '[', so this is a fault; for "[{a = 1}]"
                    // it is '{' and the brace simply closes.
                    if (!open.empty() && open.back() == '[') {
                        return TomlGuardFault{line, "a '}' inside a list: close the list with ']' first"};
                    }
                    if (!open.empty()) open.pop_back();
                }
                break;
            case Where::comment:
                break;
            case Where::basic:
                if (c == '\\') {
                    // Passes over the escaped character, so \" does not end the string.
                    ++i;
                } else if (c == '"') {
                    where = Where::code;
                }
                break;
            case Where::literal:
                // Literal strings have no escapes: a backslash before the quote does not keep the
                // string open.
                if (c == '\'') where = Where::code;
                break;
            case Where::multi_basic:
                if (c == '\\') {
                    if (i + 1 < text.size() && text[i + 1] == '\n') continue;  // the newline counts
                    ++i;
                } else if (starts("\"\"\"")) {
                    where = Where::code;
                    i += 2;
                }
                break;
            case Where::multi_literal:
                if (starts("'''")) {
                    where = Where::code;
                    i += 2;
                }
                break;
        }
    }
    // Says only that neither fault was found. An unclosed list or string also ends here, so the
    // parser must still judge the text.
    return std::nullopt;
}

}  // namespace summer
