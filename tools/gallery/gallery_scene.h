// The art gallery: one scene that shows, a page per tap, every background with a line and a
// portrait over it, every speaker, every look of the player and every interface sprite, drawn by
// the game's own renderer. For artists checking their work; not part of the game.
#pragma once

namespace summer {

class Engine;

void assemble_gallery(Engine& engine);

}  // namespace summer
