// Reading replay scripts.
#include "app/replay_script.h"

#include <cmath>

#include "platform/decimal.h"

namespace summer {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<double> number(std::string_view s) {
    return parse_decimal(s);
}

bool is_name(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-' || c == '.';
        if (!fits) return false;
    }
    return s != "." && s != "..";
}

}  // namespace

ReplayScript parse_replay(std::string_view text, const std::string& source) {
    ReplayScript script;
    int line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        ++line_number;
        if (line.empty() || line.starts_with("#") || line.starts_with("//")) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& message) {
            script.error = source + ":" + std::to_string(line_number) + ": " + message;
        };
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? "" : trim(line.substr(blank));
        ReplayCommand command;
        command.line = line_number;
        if (word == "tap") {
            const std::size_t gap = rest.find_first_of(" \t");
            if (gap != std::string_view::npos) {
                auto x = number(rest.substr(0, gap));
                auto y = number(trim(rest.substr(gap)));
                if (!x || !y) {
                    fail("tap needs X Y (two numbers) or the name of an entity kind");
                    return script;
                }
                command.kind = ReplayCommand::Kind::tap_point;
                command.x = *x;
                command.y = *y;
            } else if (is_name(rest) && !number(rest)) {
                command.kind = ReplayCommand::Kind::tap_name;
                command.text = std::string(rest);
            } else {
                fail("tap needs X Y (two numbers) or the name of an entity kind");
                return script;
            }
        } else if (word == "key") {
            auto key = key_from_name(rest);
            if (!key) {
                fail("key needs one of " + std::string(key_names_list()) + ", not '" + std::string(rest) + "'");
                return script;
            }
            command.kind = ReplayCommand::Kind::key;
            command.key = *key;
        } else if (word == "scroll") {
            auto rows = number(rest);
            if (!rows || *rows != std::floor(*rows) || std::fabs(*rows) > 1000 || *rows == 0) {
                fail("scroll needs a whole number of rows, up when above 0 and down when below, not '" +
                     std::string(rest) + "'");
                return script;
            }
            command.kind = ReplayCommand::Kind::scroll;
            command.y = *rows;
        } else if (word == "type") {
            command.kind = ReplayCommand::Kind::type;
            command.text = std::string(rest);  // may be empty: an empty answer
        } else if (word == "wait") {
            auto n = number(rest);
            if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000) {
                fail("wait needs a whole number of ticks, not '" + std::string(rest) + "'");
                return script;
            }
            command.kind = ReplayCommand::Kind::wait;
            command.ticks = static_cast<int>(*n);
        } else if (word == "shot") {
            if (!is_name(rest)) {
                fail("shot needs a picture name of letters, digits, '_', '-' or '.'");
                return script;
            }
            command.kind = ReplayCommand::Kind::shot;
            command.text = std::string(rest);
        } else if (word == "play") {
            if (rest.find_first_not_of("abc") != std::string_view::npos) {
                fail("play takes the options to pick as letters a, b and c (play ab), not '" +
                     std::string(rest) + "'");
                return script;
            }
            command.kind = ReplayCommand::Kind::play;
            command.text = rest.empty() ? "a" : std::string(rest);
        } else if (word == "dump" || word == "quit") {
            if (!rest.empty()) {
                fail(std::string(word) + " takes nothing after it");
                return script;
            }
            command.kind = word == "dump" ? ReplayCommand::Kind::dump : ReplayCommand::Kind::quit;
        } else {
            fail("unknown command '" + std::string(word) +
                 "' (expected tap, key, scroll, type, wait, shot, dump, play or quit)");
            return script;
        }
        script.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return script;
}

}  // namespace summer
