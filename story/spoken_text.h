// What self-voicing says for the story screen: a line with its speaker's name first, and the
// options of a choice, numbered as their keys are.
#pragma once

#include <string>
#include <vector>

namespace summer {

// "Sophia: Morning!"; narration (no name) is the line alone. The rows of a line (broken by '#')
// are read as one text.
std::string spoken_line(const std::string& name, const std::string& shown);
// "Option 2: Maybe later." (the option's index counts from 0).
std::string spoken_option(int option, const std::string& label);
// A question and the options offered with it, read as they appear.
std::string spoken_choice(const std::string& question, const std::vector<std::string>& options);

}  // namespace summer
