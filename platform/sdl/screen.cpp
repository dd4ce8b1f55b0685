// The window, the canvas and the offscreen surface.
#include "platform/sdl/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/image_library.h"
#include "platform/sdl/image_loader.h"

namespace summer {

namespace {
constexpr int logical_width = 800;
constexpr int logical_height = 600;

int scaled(int size, double scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

#ifdef __EMSCRIPTEN__
// In a browser the page's style sizes the canvas to the whole page. SDL follows that size, and
// its later changes, only when it differs from the size the window was asked for: a window of one
// pixel always does.
constexpr int first_window_width = 1;
constexpr int first_window_height = 1;
#else
constexpr int first_window_width = logical_width;
constexpr int first_window_height = logical_height;
#endif
}  // namespace

void Screen::begin_frame() {
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetScale(m_renderer, 1, 1);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    clip_to_screen();
}

Screen::Margins Screen::margins() const {
    if (m_scale <= 0) return {};
    return {m_box.x / m_scale, m_box.y / m_scale, (m_canvas_width - m_box.x - m_box.width) / m_scale,
            (m_canvas_height - m_box.y - m_box.height) / m_scale};
}

// SDL applies the scale to the viewport it is given, so both are set at a scale of 1: the
// viewport in output pixels, then the scale for the logical coordinates inside it.
void Screen::clip_to_screen() {
    SDL_RenderSetScale(m_renderer, 1, 1);
    const SDL_Rect screen{m_box.x, m_box.y, m_box.width, m_box.height};
    SDL_RenderSetViewport(m_renderer, &screen);
    SDL_RenderSetScale(m_renderer, static_cast<float>(m_scale), static_cast<float>(m_scale));
}

void Screen::reach_margins() {
    SDL_RenderSetScale(m_renderer, 1, 1);
    const SDL_Rect canvas{0, 0, m_canvas_width, m_canvas_height};
    SDL_RenderSetViewport(m_renderer, &canvas);
    SDL_RenderSetScale(m_renderer, static_cast<float>(m_scale), static_cast<float>(m_scale));
}

bool Screen::save_png(const std::filesystem::path& file, std::string& error) {
    const ImageLibrary* images = image_library(&error);
    if (!images) return false;
    SDL_Surface* surface = capture();
    if (!surface) {
        error = std::string("cannot read the screen: ") + SDL_GetError();
        return false;
    }
    // Written beside and renamed over, so that a tool watching the folder never reads half a
    // picture.
    std::filesystem::path part = file;
    part += ".part";
    const int result = images->SavePNG(surface, part.string().c_str());
    SDL_FreeSurface(surface);
    std::error_code io;
    if (result == 0) std::filesystem::rename(part, file, io);
    if (result != 0 || io) {
        error = "cannot write " + file.string() + ": " + (result != 0 ? SDL_GetError() : io.message());
        std::filesystem::remove(part, io);
        return false;
    }
    return true;
}

void Screen::shade_margins(double alpha) {
    const Margins m = margins();
    if (!m.any()) return;
    reach_margins();
    const auto w = static_cast<float>(m_canvas_width / m_scale);
    const auto h = static_cast<float>(m_canvas_height / m_scale);
    const SDL_FRect sides[4] = {{0, 0, static_cast<float>(m.left), h},
                                {w - static_cast<float>(m.right), 0, static_cast<float>(m.right), h},
                                {0, 0, w, static_cast<float>(m.top)},
                                {0, h - static_cast<float>(m.bottom), w, static_cast<float>(m.bottom)}};
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_RenderFillRectsF(m_renderer, sides, 4);
    clip_to_screen();
}

void Screen::draw_snapshot(SDL_Texture* texture) {
    if (!texture) return;
    const SDL_FRect whole{0, 0, logical_width, logical_height};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &whole);
}

OffscreenScreen::OffscreenScreen(double scale) {
    m_scale = scale;
    m_canvas_width = scaled(logical_width, scale);
    m_canvas_height = scaled(logical_height, scale);
    m_box = Letterbox{scale, 0, 0, m_canvas_width, m_canvas_height};
    // RGB888: on a surface with alpha, blending would leave the destination not fully opaque.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_canvas_width, m_canvas_height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

OffscreenScreen::OffscreenScreen(int width, int height) {
    m_box = fit_letterbox(width, height);
    m_scale = static_cast<double>(m_box.width) / logical_width;
    m_canvas_width = width;
    m_canvas_height = height;
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

OffscreenScreen::~OffscreenScreen() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Surface* OffscreenScreen::capture() {
    if (!m_surface) return nullptr;
    return SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGB888, 0);
}

SDL_Texture* OffscreenScreen::snapshot() {
    if (!m_surface) return nullptr;
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, m_box.width, m_box.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!copy) return nullptr;
    SDL_Rect screen{m_box.x, m_box.y, m_box.width, m_box.height};
    SDL_BlitSurface(m_surface, &screen, copy, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, copy);
    SDL_FreeSurface(copy);
    return texture;
}

WindowScreen::WindowScreen(const std::string& title, bool vsync) {
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                first_window_width, first_window_height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        m_error = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    m_renderer = SDL_CreateRenderer(m_window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        m_error = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    // The software renderer's window picture is memory of the program's own, which keeps what was
    // drawn: a canvas beside it would be a second copy of every pixel, and one more copy a frame.
    SDL_RendererInfo info{};
    m_draws_in_window = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    update_size();
    if (!ready() && !make_canvas()) {
        m_error = std::string("cannot create the drawing canvas: ") + SDL_GetError();
        return;
    }
    // The window's picture is first written here, with the window's start: the first frame does
    // not pay for the fresh memory.
    if (m_draws_in_window) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }
}

void WindowScreen::set_icon(const AssetCatalog& catalog, const FileSource& files) {
    const SpriteInfo* icon = catalog.sprite("spr_app_icon");
    if (!m_window || !icon || icon->frames.empty()) return;
    const auto bytes = files.read(icon->frames.front());
    if (!bytes) return;
    std::string error;
    SDL_Surface* picture = load_art(icon->frames.front(), *bytes, static_cast<int>(icon->width),
                                    static_cast<int>(icon->height), error);
    if (!picture) return;
    SDL_SetWindowIcon(m_window, picture);
    SDL_FreeSurface(picture);
}

WindowScreen::~WindowScreen() {
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

bool WindowScreen::make_canvas() {
    m_drawn = false;
    if (m_draws_in_window) return true;
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    // The whole window: the screen in its box, the background continued into the rest.
    m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                 m_canvas_width, m_canvas_height);
    return m_canvas != nullptr;
}

bool WindowScreen::update_size() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    const Letterbox box = fit_letterbox(w, h);
    const bool rescaled = !m_canvas || box.width != m_box.width || box.height != m_box.height;
    const bool reshaped = rescaled || w != m_canvas_width || h != m_canvas_height;
    m_box = box;
    m_canvas_width = std::max(1, w);
    m_canvas_height = std::max(1, h);
    if (rescaled) m_scale = static_cast<double>(box.width) / logical_width;
    if (reshaped) make_canvas();
    return reshaped;
}

void WindowScreen::reset_canvas() { make_canvas(); }

void WindowScreen::toggle_fullscreen() { set_fullscreen(!fullscreen()); }

bool WindowScreen::fullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowScreen::set_fullscreen(bool full) {
    if (full != fullscreen()) SDL_SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowScreen::begin_frame() {
    SDL_SetRenderTarget(m_renderer, m_canvas);
    Screen::begin_frame();
    m_drawn = true;
}

void WindowScreen::present() {
    if (m_draws_in_window) {
        if (m_drawn) SDL_RenderPresent(m_renderer);
        return;
    }
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetScale(m_renderer, 1, 1);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderCopy(m_renderer, m_canvas, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

bool WindowScreen::read_screen(void* pixels, int pitch) {
    SDL_SetRenderTarget(m_renderer, m_canvas);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetScale(m_renderer, 1, 1);
    // The screen without what the canvas continues around it.
    const SDL_Rect screen{m_box.x, m_box.y, m_box.width, m_box.height};
    const int result = SDL_RenderReadPixels(m_renderer, &screen, SDL_PIXELFORMAT_RGB888, pixels, pitch);
    clip_to_screen();
    return result == 0;
}

SDL_Surface* WindowScreen::capture() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, m_box.width, m_box.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) return nullptr;
    if (!read_screen(surface->pixels, surface->pitch)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

SDL_Texture* WindowScreen::snapshot() {
    if (m_draws_in_window) {
        // Read back, since the window's picture is no texture to copy from: straight into the
        // copy's own pixels, which with the software renderer are memory of its own.
        SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                              m_box.width, m_box.height);
        if (!copy) return nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        bool read = SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0;
        if (read) {
            read = read_screen(pixels, pitch);
            SDL_UnlockTexture(copy);
        }
        if (!read) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        return copy;
    }
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_TARGET, m_box.width, m_box.height);
    if (!copy) return nullptr;
    SDL_SetRenderTarget(m_renderer, copy);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_RenderSetScale(m_renderer, 1, 1);
    const SDL_Rect screen{m_box.x, m_box.y, m_box.width, m_box.height};
    SDL_RenderCopy(m_renderer, m_canvas, &screen, nullptr);
    SDL_SetRenderTarget(m_renderer, m_canvas);
    clip_to_screen();
    return copy;
}

std::optional<LogicalPoint> WindowScreen::window_to_logical(double x, double y) const {
    int window_w = 0;
    int window_h = 0;
    int output_w = 0;
    int output_h = 0;
    SDL_GetWindowSize(m_window, &window_w, &window_h);
    SDL_GetRendererOutputSize(m_renderer, &output_w, &output_h);
    if (window_w <= 0 || window_h <= 0) return std::nullopt;
    return to_logical(m_box, x * output_w / window_w, y * output_h / window_h);
}

std::optional<LogicalPoint> WindowScreen::normalised_to_logical(double x, double y) const {
    int output_w = 0;
    int output_h = 0;
    SDL_GetRendererOutputSize(m_renderer, &output_w, &output_h);
    // A touch lands on a whole pixel; the fraction it arrives as is float rounding (0.6666667 of
    // 600 pixels is 400.00001).
    return to_logical(m_box, std::round(x * output_w), std::round(y * output_h));
}

}  // namespace summer
