// The texts a voice reads, put together so that each part ends as a sentence: a voice pauses at a
// full stop, not at a line break.
#include "story/spoken_text.h"

namespace summer {

namespace {

std::string one_row(std::string text) {
    for (char& c : text) {
        if (c == '#' || c == '\n') c = ' ';
    }
    return text;
}

std::string as_sentence(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return text;
    const char last = text.back();
    if (last != '.' && last != '!' && last != '?' && last != '"' && last != ')') text += '.';
    return text;
}

}  // namespace

std::string spoken_line(const std::string& name, const std::string& shown) {
    const std::string line = one_row(shown);
    return name.empty() ? line : name + ": " + line;
}

std::string spoken_option(int option, const std::string& label) {
    return "Option " + std::to_string(option + 1) + ": " + as_sentence(one_row(label));
}

std::string spoken_choice(const std::string& question, const std::vector<std::string>& options) {
    std::string text = as_sentence(question);
    for (std::size_t i = 0; i < options.size(); ++i) text += " " + spoken_option(static_cast<int>(i), options[i]);
    return text;
}

}  // namespace summer
