// summerstory: the game on the SDL2 backend.
#include <iostream>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "platform/sdl/sdl_system.h"

int main(int argc, char** argv) {
    summer::return_freed_pictures_to_the_system();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    summer::GameHooks hooks = summer::game_hooks();
#ifdef __ANDROID__
    // On a phone the app's process outlives the game's main and may run it again.
    return summer::run_session(arguments, hooks, std::cout, std::cerr);
#else
    hooks.process_ends_with_session = true;
    const int code = summer::run_session(arguments, hooks, std::cout, std::cerr);
    std::cout.flush();
    summer::end_process(code);
#endif
}
