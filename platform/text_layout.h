// Splits a text into the rows it is drawn in: "#" starts a row, long rows wrap at blanks, and a
// single word wider than the row is broken between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace summer {

using MeasureRow = std::function<double(std::string_view)>;

// wrap_width <= 0 means no wrapping (only "#" breaks rows).
std::vector<std::string> layout_rows(std::string_view text, double wrap_width,
                                     const MeasureRow& measure);

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t utf8_sequence_length(unsigned char lead);
// The code point of the UTF-8 sequence at the offset; U+FFFD for a broken one.
char32_t code_point_at(std::string_view text, std::size_t offset);

}  // namespace summer
