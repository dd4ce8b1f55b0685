// The main menu: its title (which loads the save), New Game, Continue, Credits, Quit, the sound
// toggle, the social links and promotion buttons that show after enough chapters, the maker's
// logo and the player's head with the name label.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/pulse.h"

namespace summer {

class Engine;

// The menu's background, also made ready while the title shows.
inline constexpr const char* main_menu_background = "bg_mainmenu";

class MenuTitle : public PulsingTitle {
public:
    MenuTitle();
    void on_create() override;
};

// The chapter scene that Continue opens for a saved chapter number, if any: the scene of that
// chapter when it is one of those play reaches (`played`, from the story's chapter list).
std::optional<std::string> continue_scene(double chapter, const std::vector<int>& played);

void register_main_menu(Engine& engine, std::vector<int> played);

}  // namespace summer
