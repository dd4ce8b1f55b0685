// The replay's expect commands: what they read of the running game between ticks, and how a miss
// is said ("expected line "...", got "...""), so that a replay can hold a transcript's facts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/replay_script.h"

namespace summer {

class Engine;

// The story on screen: the speaker key and the line on show, as the player sees them (values
// inserted, "#" where a row breaks).
struct StoryOnShow {
    std::string speaker;
    std::string line;
};
// Nothing where no chapter is on screen. The game gives one; the session knows no chapters.
using StoryView = std::function<std::optional<StoryOnShow>(Engine&)>;

// Empty when the game holds what the command expects; otherwise "expected ..., got ...".
std::string unmet_expectation(const ReplayCommand& command, Engine& engine, const StoryView& story);

}  // namespace summer
