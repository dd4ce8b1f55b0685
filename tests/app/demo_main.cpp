// summerstory_demo: the session of summerstory around the backend's test scene, for the tests that
// need a real process (the window under Xvfb).
#include <iostream>
#include <string>
#include <vector>

#include "app/session.h"
#include "tests/app/demo_scene.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    summer::GameHooks hooks;
    hooks.window_title = "Summer Story backend test";
    hooks.assemble = [](summer::Engine& engine, auto) { summer::assemble_demo(engine); };
    return summer::run_session(arguments, hooks, std::cout, std::cerr);
}
