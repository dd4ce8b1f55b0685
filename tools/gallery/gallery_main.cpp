// summerstory_gallery: the art gallery in the game's own window or offscreen, with the options of
// summerstory (--assets, --replay, --offscreen, --shots). Each tap shows the next page.
#include <iostream>
#include <string>
#include <vector>

#include "app/session.h"
#include "tools/gallery/gallery_scene.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    summer::GameHooks hooks;
    hooks.window_title = "Summer Story art gallery";
    hooks.assemble = [](summer::Engine& engine, auto) { summer::assemble_gallery(engine); };
    return summer::run_session(arguments, hooks, std::cout, std::cerr);
}
