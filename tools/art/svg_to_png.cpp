// Renders an SVG through SDL_image (the rasteriser the game uses) to a PNG, so art can be checked
// exactly as the game will draw it.
// Usage: svg_to_png in.svg out.png WIDTH HEIGHT
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s in.svg out.png WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: width and height must be positive\n", argv[1]);
        return 2;
    }
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    // IMG_LoadSizedSVG_RW crashes on a null stream, so a missing file is reported here.
    if (source == nullptr) {
        std::fprintf(stderr, "%s: cannot open: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (surface == nullptr) {
        std::fprintf(stderr, "%s: not rasterised: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(surface, argv[2]);
    SDL_FreeSurface(surface);
    if (saved != 0) {
        std::fprintf(stderr, "%s: cannot write: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
