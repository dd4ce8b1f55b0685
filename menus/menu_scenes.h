// Every menu scene of the game, registered in one call.
#pragma once

namespace summer {

class Engine;

void register_menu_scenes(Engine& engine);

}  // namespace summer
