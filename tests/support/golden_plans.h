// The plans of the golden transcripts: each chapter played to its next scene by the real game,
// offscreen, once for every plan of picks. The plans come from the chapter files: the same option
// at every choice (A, B, and C where a choice has one, B where it has not), each with the love
// scores at 0 and, for a chapter that reads a love score, at 1.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/input.h"

namespace summer {
class Engine;
}

namespace summer::testing {

struct Plan {
    int chapter = 0;
    std::string picks;  // one letter a choice, in the chapter's order
    bool in_love = false;
    std::string next_scene;  // where the chapter's leave beat goes
    std::string name() const;
};

void PrintTo(const Plan& plan, std::ostream* out);

std::vector<Plan> plans();

// Plays a plan in a session of its own, with its save in the folder; the trace of the session,
// without the lines that follow the sound device's clock instead of the game's. The observer, if
// any, is told after every tick.
using TickObserver = std::function<void(const Engine&, std::span<const InputEvent>)>;
std::string play_plan(const Plan& plan, const std::filesystem::path& folder, const TickObserver& observer = {});

}  // namespace summer::testing
