/*
 * Gets a texture by one of three routes: a ready surface is uploaded as it is, a packed picture is
 * unpacked into a locked streaming texture under a software renderer, and otherwise it passes
 * through a temporary surface. A failure on any route gives nullptr, with the texture or surface
 * made here already released.
 */
#include "platform/sdl/picture_texture.h"

#include <SDL.h>

#include "platform/sdl/art_preparer.h"

namespace summer {

namespace {

bool software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A failed query counts as not software: the route through a surface works with either kind of
    // renderer.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* unpacked_in_place(SDL_Renderer* renderer, const PackedPicture& packed) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, packed.format, SDL_TEXTUREACCESS_STREAMING, packed.width, packed.height);
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool whole = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
    if (whole) {
        whole = unpack_picture_into(packed, pixels, pitch);
        SDL_UnlockTexture(texture);
    }
    // Pixels may be only partly written here.
    if (!whole) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

SDL_Texture* picture_texture(SDL_Renderer* renderer, const MadeArt& made) {
    if (made.surface) return SDL_CreateTextureFromSurface(renderer, made.surface);
    if (!made.packed) return nullptr;
    if (software(renderer)) return unpacked_in_place(renderer, *made.packed);
    SDL_Surface* surface = unpack_picture(*made.packed);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace summer
