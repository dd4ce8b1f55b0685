// The yardstick of the start-up benchmark: the least an SDL2 program does to show one frame. It
// opens an 800 x 600 window, loads one TTF font, draws a rectangle and a line of text, presents
// once and exits. The game's first frame is measured against this under the same driver settings.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: summer_bench_bare FONT.ttf\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "summer_bench_bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          800, 600, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 24);
    if (!renderer || !font) {
        std::fprintf(stderr, "summer_bench_bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect box{100, 100, 600, 200};
    SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "A summer day, one frame.", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (texture) {
        const SDL_Rect place{120, 180, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_DestroyTexture(texture);
    }
    if (text) SDL_FreeSurface(text);
    SDL_RenderPresent(renderer);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
