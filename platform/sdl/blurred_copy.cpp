/*
 * Draws a texture through a chain of ever smaller render targets, each about half the size of the
 * one before, and returns the last. Each step's target becomes the next step's source and is
 * destroyed once it has been drawn from. The caller's texture is never destroyed, and its saved
 * draw state is put back on every way out.
 */
#include "platform/sdl/blurred_copy.h"

#include <SDL.h>

#include <algorithm>

namespace summer {

SDL_Texture* blurred_copy(SDL_Renderer* renderer, SDL_Texture* source, int pixel_width, int pixel_height) {
    constexpr int halvings = 5;
    SDL_Texture* const target_before = SDL_GetRenderTarget(renderer);
    // The source is drawn as it was before, whatever this does to it.
    SDL_ScaleMode scale_before = SDL_ScaleModeNearest;
    SDL_BlendMode blend_before = SDL_BLENDMODE_NONE;
    Uint8 alpha_before = 255;
    SDL_GetTextureScaleMode(source, &scale_before);
    SDL_GetTextureBlendMode(source, &blend_before);
    SDL_GetTextureAlphaMod(source, &alpha_before);
    auto restore = [&] {
        SDL_SetRenderTarget(renderer, target_before);
        SDL_SetTextureScaleMode(source, scale_before);
        SDL_SetTextureBlendMode(source, blend_before);
        SDL_SetTextureAlphaMod(source, alpha_before);
    };
    SDL_Texture* from = source;
    int w = pixel_width;
    int h = pixel_height;
    // 640 by 360 goes to 320 by 180, 160 by 90, 80 by 45, 40 by 22 and 20 by 11. Halving ends
    // early once a side is 2 or less.
    for (int step = 0; step < halvings && w > 2 && h > 2; ++step) {
        const int half_w = std::max(1, w / 2);
        const int half_h = std::max(1, h / 2);
        SDL_Texture* to =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, half_w, half_h);
        if (!to || SDL_SetRenderTarget(renderer, to) != 0) {
            if (to) SDL_DestroyTexture(to);
            if (from != source) SDL_DestroyTexture(from);
            restore();
            return nullptr;
        }
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(from, 255);
        SDL_RenderCopy(renderer, from, nullptr, nullptr);
        if (from != source) SDL_DestroyTexture(from);
        from = to;
        w = half_w;
        h = half_h;
    }
    restore();
    // No halving took place, and the source itself must not be handed out as a texture to destroy.
    if (from == source) return nullptr;
    SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
    return from;
}

}  // namespace summer
