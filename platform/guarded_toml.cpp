// The guard, then the parser, for every TOML file the game reads.
#include "platform/guarded_toml.h"

namespace summer {

namespace {

// The parser says "Error while parsing key-value pair: expected '=', saw '\"'": what it was reading
// is the parser's business, what it expected and saw is the writer's.
std::string in_our_words(std::string_view description) {
    constexpr std::string_view parser_prefix = "Error while parsing ";
    if (description.starts_with(parser_prefix)) {
        const std::size_t colon = description.find(": ");
        if (colon != std::string_view::npos) description.remove_prefix(colon + 2);
    }
    // A word without its quotes is the slip writers make most.
    if (description == "could not determine value type") {
        return "this line is not TOML the game can read: after '=' comes a text in quotes (\"like this\"), a "
               "number, true or false, a list [...] or a table {...}";
    }
    return "this line is not TOML the game can read: " + std::string(description);
}

}  // namespace

GuardedToml parse_guarded_toml(std::string_view text, const std::string& source) {
    GuardedToml result;
    if (auto guard = check_toml_text(text)) {
        result.fault = std::move(*guard);
        return result;
    }
    toml::parse_result parsed = toml::parse(text, source);
    if (!parsed) {
        const auto& error = parsed.error();
        result.fault = {static_cast<int>(error.source().begin.line), in_our_words(error.description())};
        return result;
    }
    result.table = std::move(parsed).table();
    return result;
}

}  // namespace summer
