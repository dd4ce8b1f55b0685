// The story's house style (content/style.toml) where a rule is mechanical: British spelling,
// numbers in words, the words each voice never uses and the phrases that belong to one voice.
// Only `summerstory --lint` checks it: a style slip is for the writer to mend, never a reason for
// the game not to start.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/chapter_script.h"
#include "story/script_loader.h"
#include "story/speakers.h"

namespace summer {

struct HouseStyle {
    std::vector<std::pair<std::string, std::string>> spelling;  // American form, British form
    std::vector<std::string> figures;  // texts inside which a line may hold digits
    std::map<std::string, std::vector<std::string>> never;  // speaker (or "everyone"), words
    std::vector<std::pair<std::string, std::string>> owned;  // phrase, the one speaker who says it
};

// Reads the style file; faults name its lines, and a rule given to a speaker the cast does not have
// (none without a cast: the cast that cannot be read has its own fault). What cannot be read is left
// out of the style.
HouseStyle load_house_style(std::string_view text, const std::string& file, const Cast* cast,
                            std::vector<ScriptFault>& faults);

// Every line and option label of the chapter against the style.
std::vector<ScriptFault> lint_house_style(const ChapterScript& script, const HouseStyle& style);

}  // namespace summer
