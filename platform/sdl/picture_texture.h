// Turning a picture made ready (art_preparer.h) into the texture a frame draws it from, with as
// few copies of its pixels as the renderer allows. With SDL's software renderer a texture is a
// picture in memory: a packed picture is unpacked straight into it, and a background's megabytes
// are never held twice. Other renderers keep textures on the graphics card, where a texture
// written in place would keep a copy of its pixels in memory for its whole life: there the
// picture is unpacked into a surface that is uploaded and freed, as a picture made now is.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace summer {

struct MadeArt;

// The picture's texture, or nullptr: no picture, no texture, or a packed picture that does not
// unpack (a damaged art cache entry: the picture is to be made again). The caller frees the
// picture's surface, if it has one.
SDL_Texture* picture_texture(SDL_Renderer* renderer, const MadeArt& made);

}  // namespace summer
