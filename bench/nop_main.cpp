// A program that does nothing, linked with libraries to measure what loading them costs before
// main: the game links SDL2 and SDL2_ttf and opens SDL_image and SDL_mixer at run time.
int main() { return 0; }
