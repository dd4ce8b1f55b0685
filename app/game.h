// Puts the whole game together on an engine: the store and every scene.
#pragma once

namespace summer {

class Engine;

void assemble_game(Engine& engine);

}  // namespace summer
