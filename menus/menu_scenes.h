// Every menu scene of the game, registered in one call.
#pragma once

#include <vector>

namespace summer {

class Engine;

// Continue opens the chapters of `played` (the chapters play reaches, in the story's order).
void register_menu_scenes(Engine& engine, std::vector<int> played);

}  // namespace summer
