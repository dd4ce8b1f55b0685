// A picture so softened that none of its shapes can be made out, only its colours where they lie:
// what the background shows in the margins of a phone-shaped window, so that the margins go on in
// the picture's light without repeating anything of it (a name plate, a jetty, a tree).
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace summer {

// A new texture (the caller destroys it) about a thirty-second of the source's size in each
// direction, made by halving it again and again with linear filtering (each halving averages
// two by two pixels, so the whole is a soft box blur); drawn stretched it reads as the source
// out of focus. The renderer's target is the same afterwards; its viewport and scale are reset.
// nullptr if the renderer cannot make target textures.
SDL_Texture* blurred_copy(SDL_Renderer* renderer, SDL_Texture* source, int pixel_width, int pixel_height);

}  // namespace summer
