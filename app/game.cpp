// The game's scenes and persistent entities, registered on the engine.
#include "app/game.h"

#include <memory>

#include "platform/engine.h"
#include "state/store.h"

namespace summer {

void assemble_game(Engine& engine) {
    engine.add_persistent([] { return std::make_unique<Store>(); });
    engine.add_scene("title", [](Engine&) {});
    engine.set_first_scene("title");
}

}  // namespace summer
