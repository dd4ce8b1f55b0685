// Fuzzing replay scripts: any bytes read without harm, an error always reads "file:line: message"
// at a line of the text, and a script read without error, written out again command by command,
// reads back as the same commands.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/replay_script.h"
#include "tests/fuzz/fuzz_entries.h"

namespace summer::fuzz {

namespace {

// Both parses get this name, and the error check builds its expected prefix from it, so parser and
// check have to share the one constant.
constexpr const char* fuzz_file = "fuzz.replay";

// Aborting is how a broken promise is reported: libFuzzer takes SIGABRT as a crash and keeps the
// input. Unlike assert, it also works in builds with NDEBUG.
[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "replay_reader: %s\n", what.c_str());
    std::abort();
}

// to_chars without a precision writes the fewest digits that parse back to exactly the same double
// (0.1 gives "0.1"), so same() can compare coordinates with ==. std::to_string would round to six
// decimals.
std::string shortest(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) broken("a number that cannot be written");
    return std::string(buffer, end);
}

// Writes one command as parse_replay reads it, without the line break, which the caller adds. A
// new kind needs a case here, or it ends as the empty string below.
std::string command_text(const ReplayCommand& c) {
    using Kind = ReplayCommand::Kind;
    switch (c.kind) {
        case Kind::tap_point: return "tap " + shortest(c.x) + " " + shortest(c.y);
        case Kind::tap_name: return "tap " + c.text;
        case Kind::key: return "key " + std::string(key_name(c.key));
        case Kind::scroll: return "scroll " + shortest(c.y);
        case Kind::type: return c.text.empty() ? "type" : "type " + c.text;
        case Kind::wait: return "wait " + std::to_string(c.ticks);
        case Kind::shot: return "shot " + c.text;
        case Kind::dump: return "dump";
        case Kind::play: return "play " + c.text;
        case Kind::expect: {
            // Field and text are each added with their own leading space only when present, so an
            // absent one leaves no stray space.
            std::string text = "expect " + expected_word(c.expected);
            if (!c.field.empty()) text += " " + c.field;
            return c.text.empty() ? text : text + " " + c.text;
        }
        case Kind::quit: return "quit";
    }
    return {};
}

bool same(const ReplayCommand& a, const ReplayCommand& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.text == b.text && a.key == b.key &&
           a.ticks == b.ticks && a.expected == b.expected && a.field == b.field;
}

// Counting starts at one, so empty text has one line and "a\n" has two.
int count_lines(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

void replay_reader(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReplayScript script = parse_replay(text, fuzz_file);
    const int lines = count_lines(text);
    if (!script.error.empty()) {
        const std::string start = std::string(fuzz_file) + ":";
        if (!script.error.starts_with(start)) broken("an error without the file: " + script.error);
        const char* digits = script.error.data() + start.size();
        int line = 0;
        // Missing digits and a number too large for int both come back as an error code.
        auto [end, error] = std::from_chars(digits, script.error.data() + script.error.size(), line);
        if (error != std::errc() || std::string_view(end, 2) != ": " || line < 1 || line > lines) {
            broken("an error without a line of the text: " + script.error);
        }
        return;
    }
    std::string again;
    // Starting from 0 and refusing equal numbers keeps command lines at 1 or above and strictly
    // rising.
    int previous = 0;
    for (const ReplayCommand& command : script.commands) {
        if (command.line <= previous || command.line > lines) {
            broken("command line " + std::to_string(command.line) + " out of order");
        }
        previous = command.line;
        again += command_text(command) + "\n";
    }
    const ReplayScript reread = parse_replay(again, fuzz_file);
    if (!reread.error.empty()) broken("a good script written out again fails: " + reread.error);
    // The sizes must agree before the loop below indexes both lists.
    if (reread.commands.size() != script.commands.size()) broken("a good script reads back shorter");
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
        if (!same(script.commands[i], reread.commands[i])) {
            broken("command " + std::to_string(i) + " reads back as something else: " +
                   command_text(script.commands[i]));
        }
    }
}

}  // namespace summer::fuzz
