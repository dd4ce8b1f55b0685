// The main of the backend's tests: SDL runs on its dummy video and audio drivers unless the
// caller chose others, so the tests need no display and no sound card (the Xvfb test gives its
// game process the drivers it needs).
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
