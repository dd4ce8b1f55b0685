// Decimal numbers as the game's files and traces write them, without std::from_chars and
// std::to_chars for doubles, which the browser build's C++ library does not have.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace summer {

// A whole decimal number as std::from_chars reads it ("-12", "3.5", ".5", "1e-3"; no sign "+",
// no blanks, no hexadecimal), or nothing; infinities and NaN are not numbers here.
std::optional<double> parse_decimal(std::string_view text);

// The shortest decimal form that reads back as the same double, as std::to_chars writes it:
// fixed or scientific, whichever is shorter (347, 3.5, -1, 1e+22).
std::string shortest_decimal(double value);

}  // namespace summer
