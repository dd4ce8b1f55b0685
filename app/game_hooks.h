// What a session needs to run the real game: its data, its scenes, its lint and the assets it
// draws by name. The game's program runs it; the tests that play the whole game run it too.
#pragma once

#include "app/session.h"

namespace summer {

GameHooks game_hooks();

}  // namespace summer
