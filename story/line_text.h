// Lines with inserted values: {name} becomes the player's name as typed and {followers} the
// follower count in plain digits. One pass, so an inserted text is never read again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace summer {

std::string insert_values(std::string_view line, std::string_view player_name, double followers);

// A count as the player sees it: a whole number in plain decimal digits, no separators.
std::string whole_number_text(double value);

// Placeholders other than {name} and {followers}, as written (with their braces), and any brace
// that opens no placeholder.
std::vector<std::string> unknown_placeholders(std::string_view line);

}  // namespace summer
