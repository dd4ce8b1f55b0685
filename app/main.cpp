// summerstory: starts the game.
#include <cstring>
#include <iostream>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "summerstory " << SUMMER_VERSION << '\n';
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: summerstory [--help] [--version]\n";
            return 0;
        }
    }
    summer::HeadlessPlatform headless;
    summer::Engine engine(headless.platform());
    summer::assemble_game(engine, nullptr);
    engine.start();
    engine.tick();
    return 0;
}
