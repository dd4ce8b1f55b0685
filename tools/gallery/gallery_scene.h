// The art gallery: one scene that shows, a page per tap, every background with a line and a
// portrait over it, every speaker of the cast, every look of the player and every interface
// sprite, drawn by the game's own renderer. For artists checking their work; not part of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace summer {

class Engine;
class FileSource;
struct Cast;

// The game's cast from its assets folder; a fault is appended as a message.
std::shared_ptr<const Cast> read_gallery_cast(const FileSource& files, std::vector<std::string>& faults);
void assemble_gallery(Engine& engine, std::shared_ptr<const Cast> cast);

}  // namespace summer
