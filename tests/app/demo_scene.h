// The backend's test scene, kept out of the shipped game: the dialogue panel at alpha 0.65 with a
// wrapped line in the dialogue font, a text block with four strongly different corner colours, a
// two-frame sprite at frame 1 and scale 1.5, and buttons that open the name prompt
// (button_name), show the house advert (button_advert), start the music (button_music) and play
// an effect (button_effect). The store is there too, for its keys and for dumps.
#pragma once

namespace summer {

class Engine;

inline constexpr const char* demo_scene_name = "demo";

void assemble_demo(Engine& engine);

}  // namespace summer
