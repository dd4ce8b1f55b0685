// The background out of focus that fills a phone-shaped window's side margins: its colours stay
// where they lie, no small shape in it survives, and the picture it was made from is drawn as
// before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/blurred_copy.h"

namespace summer {
namespace {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Uint32> argb;
    SDL_Color at(int x, int y) const {
        const Uint32 p = argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
    }
};

Pixels read(SDL_Renderer* renderer, SDL_Texture* texture) {
    Pixels out;
    SDL_QueryTexture(texture, nullptr, nullptr, &out.width, &out.height);
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.argb.data(), out.width * 4);
    SDL_SetRenderTarget(renderer, before);
    return out;
}

TEST(BlurredCopy, KeepsTheColoursWhereTheyLieAndLosesEverySmallShape) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(canvas, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr);
    // Sky over grass, with a small dark plate near the left edge, where a mirror would repeat it.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect sky{0, 0, 800, 300};
    const SDL_Rect grass{0, 300, 800, 300};
    const SDL_Rect plate{8, 120, 40, 14};
    SDL_FillRect(picture, &sky, SDL_MapRGB(picture->format, 0x30, 0x70, 0xE0));
    SDL_FillRect(picture, &grass, SDL_MapRGB(picture->format, 0x40, 0xB0, 0x40));
    SDL_FillRect(picture, &plate, SDL_MapRGB(picture->format, 0, 0, 0));
    SDL_Texture* source = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    ASSERT_NE(source, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(source, 77);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
    SDL_SetRenderTarget(renderer, target);

    SDL_Texture* soft = blurred_copy(renderer, source, 800, 600);
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(SDL_GetRenderTarget(renderer), target);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 0;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureAlphaMod(source, &alpha);
    EXPECT_EQ(blend, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(alpha, 77);

    const Pixels image = read(renderer, soft);
    ASSERT_LE(image.width, 800 / 16);
    ASSERT_LE(image.height, 600 / 16);
    const int rows = image.height;
    int darkest_blue = 255;
    for (int y = 0; y < rows / 2 - 1; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const SDL_Color sky_pixel = image.at(x, y);
            EXPECT_GT(sky_pixel.b, sky_pixel.g + 60) << x << "," << y;
            darkest_blue = std::min<int>(darkest_blue, sky_pixel.b);
        }
    }
    // Black in the picture, the plate keeps less than half its darkness: a smudge, not a shape.
    EXPECT_GT(darkest_blue, 0xE0 / 2);
    for (int y = rows / 2 + 1; y < rows; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const SDL_Color ground = image.at(x, y);
            EXPECT_GT(ground.g, ground.b + 60) << x << "," << y;
        }
    }
    SDL_DestroyTexture(soft);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(source);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

}  // namespace
}  // namespace summer
