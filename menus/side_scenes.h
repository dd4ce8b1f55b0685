// The scenes beside the main menu: credits, the stay-tuned screen after the last chapter, and the
// promotion screens of the two follow-up editions.
#pragma once

#include <string>

namespace summer {

class Engine;

// Where a tap on the stay-tuned screen leads for a chapter number.
std::string staytuned_next_scene(double chapter);

void register_credits_scene(Engine& engine);
void register_staytuned_scene(Engine& engine);
void register_promotion_scenes(Engine& engine);

}  // namespace summer
