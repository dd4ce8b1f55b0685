// The preferences scene `myroom_preferences`, reached by the main menu's `button_settings`: one row
// per preference of the preferences table, with steppers a finger can use for a level and a switch
// for a toggle, and a Back button. Each change lasts at once (the preferences file is written).
#pragma once

namespace summer {

class Engine;

inline constexpr const char* preferences_scene_name = "myroom_preferences";

void register_preferences_scene(Engine& engine);

}  // namespace summer
