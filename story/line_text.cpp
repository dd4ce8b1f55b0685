// Inserting the name and the follower count.
#include "story/line_text.h"

#include <cmath>
#include <cstdio>

namespace summer {

namespace {
constexpr std::string_view name_mark = "{name}";
constexpr std::string_view followers_mark = "{followers}";
}  // namespace

std::string whole_number_text(double value) {
    // NaN and the infinities have no whole number to show, and llround gives no defined result for
    // them.
    if (!std::isfinite(value)) return "0";
    // llround is exact for every count the game can reach; beyond its range the digits of the
    // double itself are used.
    if (std::fabs(value) < 9e18) return std::to_string(std::llround(value));
    // The largest double has 309 digits before the point, so 400 bytes also hold the sign and the
    // terminator.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

std::string insert_values(std::string_view line, std::string_view player_name, double followers) {
    std::string out;
    out.reserve(line.size() + player_name.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (line.substr(i).starts_with(name_mark)) {
            // The name goes straight to the output and i steps past the mark in the line, so a
            // player called "{followers}" sees exactly that and not a number.
            out += player_name;
            i += name_mark.size();
        } else if (line.substr(i).starts_with(followers_mark)) {
            out += whole_number_text(followers);
            i += followers_mark.size();
        } else {
            // Copying single bytes keeps UTF-8 text whole, as the marks are plain ASCII. Unknown
            // placeholders pass through unchanged too.
            out += line[i++];
        }
    }
    return out;
}

std::vector<std::string> unknown_placeholders(std::string_view line) {
    std::vector<std::string> unknown;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '{') {
            if (line.substr(i).starts_with(name_mark)) {
                i += name_mark.size();
                continue;
            }
            if (line.substr(i).starts_with(followers_mark)) {
                i += followers_mark.size();
                continue;
            }
            const std::size_t close = line.find('}', i);
            const std::size_t next_open = line.find('{', i + 1);
            // A brace that never closes, or that meets another opening brace first, is reported
            // alone and only it is skipped, so what follows is still examined: "{a{name}" reports
            // "{" and then accepts {name}.
            if (close == std::string_view::npos || (next_open != std::string_view::npos && next_open < close)) {
                unknown.emplace_back("{");
                ++i;
            } else {
                // Reported with both braces, so "{nam}" comes back as written.
                unknown.emplace_back(line.substr(i, close - i + 1));
                i = close + 1;
            }
        } else if (c == '}') {
            unknown.emplace_back("}");
            ++i;
        } else {
            ++i;
        }
    }
    return unknown;
}

}  // namespace summer
