// Replay scripts: one command a line, read before the game starts so that a typo stops the run
// with its line number. Blank lines and lines starting with "#" or "//" are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace summer {

// What an expect command checks between ticks.
enum class Expected { line, speaker, scene, store, frame };
// The word a script writes after `expect` for each kind.
std::string expected_word(Expected expected);

struct ReplayCommand {
    enum class Kind { tap_point, tap_name, key, scroll, type, wait, shot, dump, play, expect, quit };
    Kind kind = Kind::wait;
    int line = 0;
    double x = 0;  // tap_point
    double y = 0;  // and scroll: rows back in time (the wheel turned up), or forward when below 0
    // tap_name: the entity kind; type: the answer; shot: the picture's name; play: the options to
    // pick, one letter a choice (the last stands for every later one); expect: the value expected,
    // as written (empty for expect line: no line on show)
    std::string text;
    Key key = Key::z;
    int ticks = 0;  // wait
    Expected expected = Expected::line;  // expect
    std::string field;                  // expect store: the store field's name
};

struct ReplayScript {
    std::vector<ReplayCommand> commands;
    std::string error;  // "file:line: message"; empty when the script is good
};

// The largest replay script read: thousands of commands fit in far less.
inline constexpr std::size_t replay_file_cap = std::size_t{4} << 20;

ReplayScript parse_replay(std::string_view text, const std::string& source);

}  // namespace summer
