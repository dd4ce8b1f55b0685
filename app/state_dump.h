// The replay's dump: the active scene, the story frame, every store field as name=value and the
// kinds of entity in the scene with their counts, one per line between "dump tick=N" and
// "end dump". Texts are quoted as in trace lines.
#pragma once

#include <string>

namespace summer {

class Engine;

std::string dump_state(const Engine& engine);

}  // namespace summer
