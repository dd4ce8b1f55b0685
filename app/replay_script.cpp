// Reading replay scripts: a table of commands, each with the reader of what follows its word.
#include "app/replay_script.h"

#include <cmath>
#include <optional>

#include "platform/decimal.h"
#include "state/store.h"

namespace summer {

namespace {

// Turns the text of a script into a list of commands, or the message of the first fault found.
// parse_replay cuts the text into lines, splits off the first word of each and looks it up in a
// table, whose reader fills the command from the rest of the line. A reader answers with a string:
// empty means the command is good, anything else ends the parse. Parsing works on views into the
// script's text, and what a command keeps is copied into its own strings, so the result outlives
// that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<double> number(std::string_view s) {
    return parse_decimal(s);
}

// Slashes and blanks are refused, so a name is always one word and one part of a path.
bool is_name(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-' || c == '.';
        if (!fits) return false;
    }
    // Both pass the letter test above, but in a path they would mean a folder.
    return s != "." && s != "..";
}

// The first word of a text and what follows it, trimmed.
std::pair<std::string_view, std::string_view> split_word(std::string_view text) {
    // Expects trimmed text, since a leading blank would give an empty word. "tap 10 20" gives
    // "tap" and "10 20"; "quit" gives "quit" and an empty rest.
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return {text, ""};
    return {text.substr(0, blank), trim(text.substr(blank))};
}

using Kind = ReplayCommand::Kind;

// Each reader fills the command from the text after its word; it gives the message of a fault,
// or nothing.
using Reader = std::string (*)(std::string_view rest, ReplayCommand& command);

std::string read_tap(std::string_view rest, ReplayCommand& command) {
    const char* fault = "tap needs X Y (two numbers) or the name of an entity kind";
    const std::size_t gap = rest.find_first_of(" \t");
    // A blank inside the rest means two parts, which can only be a point, as names hold no blanks.
    if (gap != std::string_view::npos) {
        auto x = number(rest.substr(0, gap));
        auto y = number(trim(rest.substr(gap)));
        if (!x || !y) return fault;
        command.kind = Kind::tap_point;
        command.x = *x;
        command.y = *y;
        return {};
    }
    // Digits alone pass is_name, so the number test is what stops "tap 12", a point missing its Y,
    // from being taken as an entity kind.
    if (!is_name(rest) || number(rest)) return fault;
    command.kind = Kind::tap_name;
    command.text = std::string(rest);
    return {};
}

std::string read_key(std::string_view rest, ReplayCommand& command) {
    auto key = key_from_name(rest);
    if (!key) return "key needs one of " + std::string(key_names_list()) + ", not '" + std::string(rest) + "'";
    command.kind = Kind::key;
    command.key = *key;
    return {};
}

std::string read_scroll(std::string_view rest, ReplayCommand& command) {
    auto rows = number(rest);
    // The empty result is tested first, as the later tests read through it. 3 and -1000 pass; 2.5,
    // 1001 and 0, which would scroll nothing, do not.
    if (!rows || *rows != std::floor(*rows) || std::fabs(*rows) > 1000 || *rows == 0) {
        return "scroll needs a whole number of rows, up when above 0 and down when below, not '" +
               std::string(rest) + "'";
    }
    command.kind = Kind::scroll;
    command.y = *rows;
    return {};
}

std::string read_type(std::string_view rest, ReplayCommand& command) {
    command.kind = Kind::type;
    command.text = std::string(rest);  // may be empty: an empty answer
    return {};
}

std::string read_wait(std::string_view rest, ReplayCommand& command) {
    auto n = number(rest);
    // The upper limit also keeps the cast to int below in range. 0 is accepted, 1.5 and -1 are
    // not.
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000) {
        return "wait needs a whole number of ticks, not '" + std::string(rest) + "'";
    }
    command.kind = Kind::wait;
    command.ticks = static_cast<int>(*n);
    return {};
}

std::string read_shot(std::string_view rest, ReplayCommand& command) {
    if (!is_name(rest)) return "shot needs a picture name of letters, digits, '_', '-' or '.'";
    command.kind = Kind::shot;
    command.text = std::string(rest);
    return {};
}

std::string read_play(std::string_view rest, ReplayCommand& command) {
    // An empty rest passes this test too and becomes "a" below, which picks the first option at
    // every choice.
    if (rest.find_first_not_of("abc") != std::string_view::npos) {
        return "play takes the options to pick as letters a, b and c (play ab), not '" + std::string(rest) + "'";
    }
    command.kind = Kind::play;
    command.text = rest.empty() ? "a" : std::string(rest);
    return {};
}

std::string read_dump(std::string_view rest, ReplayCommand& command) {
    if (!rest.empty()) return "dump takes nothing after it";
    command.kind = Kind::dump;
    return {};
}

// What F5 does with --developer: the chapter on show is read again (without --developer the key is
// traced as ignored, as Z, X and C are).
std::string read_reload(std::string_view rest, ReplayCommand& command) {
    if (!rest.empty()) return "reload takes nothing after it";
    // Stored as an ordinary press of F5, so reload has no kind of its own.
    command.kind = Kind::key;
    command.key = Key::f5;
    return {};
}

std::string read_quit(std::string_view rest, ReplayCommand& command) {
    if (!rest.empty()) return "quit takes nothing after it";
    command.kind = Kind::quit;
    return {};
}

}  // namespace

std::string expected_word(Expected expected) {
    switch (expected) {
        case Expected::line: return "line";
        case Expected::speaker: return "speaker";
        case Expected::scene: return "scene";
        case Expected::store: return "store";
        case Expected::frame: return "frame";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks its word.
    return {};
}

namespace {

// expect line TEXT, expect speaker KEY, expect scene NAME, expect store FIELD VALUE, expect frame N.
// A store field's name and a number are checked here, so that a typo stops the run before it starts.
std::string read_expect(std::string_view rest, ReplayCommand& command) {
    const char* usage = "expect needs line TEXT, speaker KEY, scene NAME, store FIELD VALUE or frame N";
    command.kind = Kind::expect;
    auto [what, value] = split_word(rest);
    command.text = std::string(value);
    // Any text will do here, even none, which expects that no line is on show.
    if (what == "line") {
        command.expected = Expected::line;
        return {};
    }
    if (what == "speaker" || what == "scene") {
        command.expected = what == "speaker" ? Expected::speaker : Expected::scene;
        if (!is_name(value)) return "expect " + std::string(what) + " needs a name, not '" + std::string(value) + "'";
        return {};
    }
    if (what == "frame") {
        command.expected = Expected::frame;
        // The number is only checked: the command keeps it as written, in text.
        if (!number(value)) return "expect frame needs a number, not '" + std::string(value) + "'";
        return {};
    }
    if (what != "store") return std::string(usage) + ", not '" + std::string(what) + "'";
    command.expected = Expected::store;
    // The value still holds both parts: from "store FIELD 12" it is "FIELD 12", split here into
    // the field and "12". The text set above is then replaced by "12" alone.
    auto [field, expected] = split_word(value);
    command.field = std::string(field);
    command.text = std::string(expected);
    // A fresh store serves only to look up field names, so its values do not matter.
    Store store;
    if (store.number_field(field)) {
        if (!number(expected)) return "expect store " + command.field + " needs a number, not '" + command.text + "'";
        return {};
    }
    // A text field takes any value, an empty one included.
    if (!store.text_field(field)) return "expect store needs a field of the store, not '" + command.field + "'";
    return {};
}

struct CommandReader {
    std::string_view word;
    Reader read;
};

// A new command needs its reader and a row here; the lookup and the list of expected words both
// follow this table.
constexpr CommandReader readers[] = {
    {"tap", read_tap},   {"key", read_key},   {"scroll", read_scroll}, {"type", read_type},
    {"wait", read_wait}, {"shot", read_shot}, {"dump", read_dump},     {"play", read_play},
    {"expect", read_expect}, {"reload", read_reload}, {"quit", read_quit},
};

std::string command_words() {
    std::string words;
    for (std::size_t i = 0; i < std::size(readers); ++i) {
        // The last word is joined by "or", the others by commas: "tap, key, ... reload or quit".
        if (i > 0) words += i + 1 == std::size(readers) ? " or " : ", ";
        words += readers[i].word;
    }
    return words;
}

}  // namespace

ReplayScript parse_replay(std::string_view text, const std::string& source) {
    ReplayScript script;
    int line_number = 0;
    std::size_t start = 0;
    // The test lets start equal the size, so an empty text is read as one blank line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Trimming also drops the carriage return of files with Windows line ends.
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and remarks are skipped, so that the number matches what an
        // editor shows.
        ++line_number;
        if (line.empty() || line.starts_with("#") || line.starts_with("//")) {
            if (end == text.size()) break;
            continue;
        }
        auto [word, rest] = split_word(line);
        ReplayCommand command;
        command.line = line_number;
        const CommandReader* reader = nullptr;
        for (const CommandReader& candidate : readers) {
            // The words in the table differ, so at most one row matches.
            if (candidate.word == word) reader = &candidate;
        }
        const std::string fault = reader ? reader->read(rest, command)
                                         : "unknown command '" + std::string(word) + "' (expected " + command_words() + ")";
        if (!fault.empty()) {
            // The first fault ends the parse. Commands read before it stay in the script, so a
            // caller must look at error before using them.
            script.error = source + ":" + std::to_string(line_number) + ": " + fault;
            return script;
        }
        script.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace summer
