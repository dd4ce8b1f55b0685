// Drawing through SDL_Renderer. Everything is drawn in logical coordinates: the screen sets the
// renderer's scale, and textures are made at the scaled size so that they stay sharp.
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/contrast.h"
#include "platform/sdl/blurred_copy.h"
#include "platform/sdl/image_loader.h"
#include "platform/sdl/picture_texture.h"
#include "platform/sdl/round_rect.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/text_gradient.h"
#include "platform/text_layout.h"

namespace summer {

namespace {

Uint8 byte_alpha(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_Vertex vertex(Point p, Color c, Uint8 a) {
    return SDL_Vertex{{p.x, p.y}, {c.r, c.g, c.b, a}, {0, 0}};
}

constexpr double logical_screen_width = 800;
constexpr double logical_screen_height = 600;

// Rows not drawn for this many frames give their textures back.
constexpr std::uint64_t text_row_lifetime = 180;

// Art textures kept at once, with the pictures made ahead (which wait packed, a few per cent of
// their size): three full-screen backgrounds at a pixel scale of 1, more pixels on a denser
// screen. That holds what a frame draws (two backgrounds in a cross-fade, the portraits and
// buttons) and a little more; the story's next backgrounds are made ahead again when it asks.
constexpr double art_budget_bytes = 3 * 800 * 600 * 4;
// Text rows kept at once, of each kind: half a dozen dialogue rows or so; rows a frame draws stay
// whatever the budget. Rows also go when not drawn for a while, but taps as fast as the ticks
// would otherwise pile up a row cache of a hundred MB.
constexpr double text_budget_bytes = 512 << 10;

// A picture's bytes as a texture.
std::size_t picture_bytes(const MadeArt& made) {
    if (made.surface) return static_cast<std::size_t>(made.surface->w) * static_cast<std::size_t>(made.surface->h) * 4;
    if (made.packed) return static_cast<std::size_t>(made.packed->width) * static_cast<std::size_t>(made.packed->height) * 4;
    return 0;
}

std::size_t row_bytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
}

// The row's glyphs in white on transparent, as ARGB pixels whose colour can be painted over.
SDL_Surface* paintable_glyphs(TTF_Font* ttf, const std::string& row) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(ttf, row.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    return surface;
}

// Gives every pixel the colour `paint(x, y)` says and keeps its coverage.
template <class Paint>
void paint_pixels(SDL_Surface* surface, const Paint& paint) {
    for (int y = 0; y < surface->h; ++y) {
        auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Color c = paint(x, y);
            pixels[x] = (pixels[x] & 0xFF000000u) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
        }
    }
}

// A blend of bytes rounded half away from zero to a byte, as std::lround and a clamp would give
// it, without a call for every channel of every pixel of a row: widened to double, the float
// takes the half exactly, and a blend of bytes never leaves the range of an int.
std::uint8_t channel_byte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the sum is exact in double, so this is lround
    const int rounded = static_cast<int>(static_cast<double>(value) + 0.5);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0, 255));
}

// The colour a quad with these corner colours gives the point (u, v): the quad is two triangles
// split along the diagonal from top-left to bottom-right, each blending its three corners.
Color quad_colour(const std::array<std::uint8_t, 12>& corners, float u, float v) {
    auto channel = [&](int c) {
        const float tl = corners[c], tr = corners[3 + c], br = corners[6 + c], bl = corners[9 + c];
        const float value = u >= v ? (1 - u) * tl + (u - v) * tr + v * br : (1 - v) * tl + u * br + (v - u) * bl;
        return channel_byte(value);
    };
    return {channel(0), channel(1), channel(2)};
}

// The centre of each of `count` pixels as a fraction of their span, worked out once for a row's
// columns or lines instead of at every pixel.
std::vector<float> pixel_centres(int count) {
    std::vector<float> centres(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < centres.size(); ++i) {
        centres[i] = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    }
    return centres;
}

}  // namespace

template <class Key>
const SdlRenderer::TextRow* SdlRenderer::RowCache<Key>::find(const Key& key, std::uint64_t frame) {
    auto it = m_rows.find(key);
    if (it == m_rows.end()) return nullptr;
    it->second.last_used = frame;
    return &it->second;
}

template <class Key>
const SdlRenderer::TextRow* SdlRenderer::RowCache<Key>::keep(Key key, SDL_Renderer* renderer, SDL_Surface* surface,
                                                             std::uint64_t frame, double budget_bytes) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const TextRow entry{texture, surface->w, surface->h, frame};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = row_bytes(entry.width, entry.height);
    while (static_cast<double>(m_bytes) > budget_bytes - static_cast<double>(bytes)) {
        auto oldest = m_rows.end();
        for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
            if (it->second.last_used == frame) continue;
            if (oldest == m_rows.end() || it->second.last_used < oldest->second.last_used) oldest = it;
        }
        if (oldest == m_rows.end()) break;
        m_bytes -= row_bytes(oldest->second.width, oldest->second.height);
        SDL_DestroyTexture(oldest->second.texture);
        m_rows.erase(oldest);
    }
    m_bytes += bytes;
    return &(m_rows[std::move(key)] = entry);
}

template <class Key>
void SdlRenderer::RowCache<Key>::forget_unused(std::uint64_t frame) {
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (frame - it->second.last_used > text_row_lifetime) {
            SDL_DestroyTexture(it->second.texture);
            m_bytes -= row_bytes(it->second.width, it->second.height);
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Key>
void SdlRenderer::RowCache<Key>::clear() {
    for (auto& [key, row] : m_rows) SDL_DestroyTexture(row.texture);
    m_rows.clear();
    m_bytes = 0;
}

SdlRenderer::SdlRenderer(Screen& screen, const AssetCatalog& assets, const FileSource& files,
                         TextMeasure& measure)
    : m_screen(screen), m_assets(assets), m_files(files), m_measure(measure), m_fonts(assets, files) {
    m_texture_scale = screen.scale();
    // The story's next backgrounds and the advert may wait several beats, or a whole chapter.
    m_preparer.set_packs_ready(true);
}

SdlRenderer::~SdlRenderer() { reload_textures(); }

void SdlRenderer::reload_textures() {
    for (auto& [key, art] : m_art) {
        if (art.texture) SDL_DestroyTexture(art.texture);
    }
    m_art.clear();
    m_art_bytes = 0;
    for (auto& [file, texture] : m_blurred) {
        if (texture) SDL_DestroyTexture(texture);
    }
    m_blurred.clear();
    m_panels.clear();
    m_tinted.clear();
    m_outlined.clear();
    m_text.clear();
    m_row_sizes.clear();
    m_fonts.clear();
    m_texture_scale = m_screen.scale();
    m_outdated = true;
}

void SdlRenderer::begin_frame() {
    if (m_skipping) {
        m_outdated = true;  // the canvas keeps an older picture
        return;
    }
    if (m_screen.scale() != m_texture_scale) reload_textures();
    m_outdated = false;
    m_drew_stand_in = false;
    ++m_frame;
    trim_art();
    m_screen.begin_frame();
    SDL_SetRenderDrawBlendMode(m_screen.renderer(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::end_frame() {
    if (m_skipping) return;
    // The first frame has taken what it drew; the rest was for another pixel scale.
    if (m_first && m_first->idle()) m_first.reset();
    if (m_frame % 60 != 0) return;
    m_text.forget_unused(m_frame);
    m_panels.forget_unused(m_frame);
    m_tinted.forget_unused(m_frame);
    m_outlined.forget_unused(m_frame);
    std::erase_if(m_row_sizes, [&](const auto& entry) { return m_frame - entry.second.last_used > text_row_lifetime; });
}

std::optional<MadeArt> SdlRenderer::made_art(const std::string& file, int width, int height) {
    std::optional<MadeArt> made = m_first ? m_first->take(file, width, height) : std::nullopt;
    if (made) return made;
    if (m_waits_for_art) {
        made = m_preparer.take(file, width, height, ArtPreparer::Handover::packed);
        if (!made) made = make_art(m_files, m_art_cache, file, width, height);
        return made;
    }
    // Made ahead on the worker when it was asked for in time; else read back from the art cache,
    // which is quick; else the worker makes it now and the frame draws a stand-in.
    made = m_preparer.take_ready(file, width, height, ArtPreparer::Handover::packed);
    if (!made) made = cached_art(m_files, m_art_cache, file, width, height);
    if (made) std::erase(m_urgent, ArtPreparer::Key{file, width, height});
    return made;
}

const SdlRenderer::Art* SdlRenderer::stand_in(const std::string& file) {
    m_drew_stand_in = true;
    ++m_stand_ins;
    // The same art at another pixel size (from before the window was resized) is drawn scaled.
    for (auto& [key, entry] : m_art) {
        if (std::get<0>(key) == file && entry.texture) {
            entry.last_used = m_frame;
            return &entry;
        }
    }
    static const Art nothing;
    return &nothing;
}

const SdlRenderer::Art* SdlRenderer::art(const std::string& file, int width, int height) {
    const auto key = std::tuple{file, width, height};
    if (auto it = m_art.find(key); it != m_art.end()) {
        it->second.last_used = m_frame;
        return &it->second;
    }
    std::optional<MadeArt> ahead = made_art(file, width, height);
    if (!ahead) {
        if (std::find(m_urgent.begin(), m_urgent.end(), key) == m_urgent.end()) {
            m_urgent.push_back(key);
            ask_for_pictures();
        }
        return stand_in(file);
    }
    std::erase(m_sprites_soon, key);
    ++m_textures_made_in_frames;
    return &keep_art(key, std::move(*ahead));
}

SdlRenderer::Art& SdlRenderer::keep_art(const ArtPreparer::Key& key, MadeArt made) {
    const auto& [file, width, height] = key;
    Art& entry = m_art[key];
    entry.last_used = m_frame;
    // Room is made first: the pictures kept stay within the budget even while this one becomes
    // a texture.
    trim_art(picture_bytes(made));
    SDL_Texture* texture = picture_texture(m_screen.renderer(), made);
    if (!texture && made.packed) {
        // A damaged art cache entry: made again, which replaces the entry.
        made = make_art(m_files, m_art_cache, file, width, height);
        texture = picture_texture(m_screen.renderer(), made);
    }
    entry.opaque = made.opaque;
    if (!made.surface && !made.packed) {
        // The start-up check makes this unreachable for shipped assets; say it once, draw nothing.
        std::cerr << "summerstory: " << m_files.describe(file) << ": " << made.error << '\n';
        return entry;
    }
    SDL_FreeSurface(made.surface);
    entry.texture = texture;
    if (entry.texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
        entry.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        m_art_bytes += entry.bytes;
    }
    return entry;
}

void SdlRenderer::trim_art(std::size_t coming_bytes) {
    const double budget = art_budget();
    const std::vector<ArtPreparer::Key> ahead = made_ahead();
    // Pictures made ahead count too: they become textures soon.
    while (static_cast<double>(m_art_bytes + coming_bytes + m_preparer.ready_bytes()) > budget) {
        // The least recently drawn first, and what was made ahead for the coming frames last.
        auto oldest = m_art.end();
        auto order = [&](const auto& entry) {
            return std::pair{std::find(ahead.begin(), ahead.end(), entry.first) != ahead.end(), entry.second.last_used};
        };
        for (auto it = m_art.begin(); it != m_art.end(); ++it) {
            if (!it->second.texture || it->second.last_used == m_frame) continue;  // drawn this frame
            if (oldest == m_art.end() || order(*it) < order(*oldest)) oldest = it;
        }
        if (oldest == m_art.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        m_art_bytes -= oldest->second.bytes;
        m_art.erase(oldest);
    }
}

double SdlRenderer::art_budget() const {
    const double scale = m_screen.scale();
    return art_budget_bytes * std::max(1.0, scale * scale);
}

// Only the next background is made ahead, not every one asked for: two backgrounds of a
// cross-fade and the next fill the budget, and a texture made for a branch not taken would only
// push out one that is drawn.
std::vector<ArtPreparer::Key> SdlRenderer::made_ahead() const {
    std::vector<ArtPreparer::Key> ahead;
    if (!m_backgrounds_soon.empty()) ahead.push_back(m_backgrounds_soon.front());
    ahead.insert(ahead.end(), m_sprites_soon.begin(), m_sprites_soon.end());
    return ahead;
}

bool SdlRenderer::use_spare_time() {
    if (m_skipping) return false;
    const std::vector<ArtPreparer::Key> wanted = made_ahead();
    // What may go to make room: art the last frame did not draw, and not wanted soon itself.
    std::size_t may_go = 0;
    for (const auto& [key, entry] : m_art) {
        if (entry.texture && entry.last_used != m_frame && std::find(wanted.begin(), wanted.end(), key) == wanted.end()) {
            may_go += entry.bytes;
        }
    }
    bool more = false;
    for (const ArtPreparer::Key& key : wanted) {
        if (m_art.contains(key)) continue;
        const auto& [file, width, height] = key;
        const std::size_t bytes = row_bytes(width, height);
        // Nothing the last frame drew goes for it: the frame after it may draw the same.
        if (static_cast<double>(m_art_bytes - may_go + bytes + m_preparer.ready_bytes()) > art_budget()) continue;
        std::optional<MadeArt> made = m_preparer.take_ready(file, width, height, ArtPreparer::Handover::packed);
        if (!made) {
            more = more || !m_preparer.idle();
            continue;
        }
        keep_art(key, std::move(*made));
        // One picture a call: the next waits for the next spare moment.
        return true;
    }
    return more;
}

void SdlRenderer::make_first_textures(const std::vector<Background>& backgrounds,
                                      const std::vector<std::string>& sprites) {
    if (!m_first) return;
    for (const ArtPreparer::Key& key : first_pictures(m_assets, backgrounds, sprites, m_screen.scale())) {
        if (m_art.contains(key)) continue;
        const auto& [file, width, height] = key;
        if (std::optional<MadeArt> made = m_first->take(file, width, height, ArtPreparer::Handover::packed)) {
            keep_art(key, std::move(*made));
        }
    }
}

SDL_Texture* SdlRenderer::panel(int pixel_width, int pixel_height, float pixel_radius, PanelPiece piece,
                                int band) {
    auto key = std::tuple{pixel_width, pixel_height, piece};
    if (const TextRow* kept = m_panels.find(key, m_frame)) return kept->texture;
    // White coverage with a ring one pixel wide outside the edge fading to transparent, as the
    // triangle fan with its fringe drew it; colour and alpha come from the texture's modulation.
    const int w = pixel_width + 2;
    const int h = pixel_height + 2;
    // Which pixel of the whole panel each pixel of the piece shows.
    auto whole_x = [&](int x) { return piece == PanelPiece::sides && x == 1 ? w - 1 : x; };
    auto whole_y = [&](int y) {
        if (piece == PanelPiece::bands) return y < band ? y : h - 2 * band + y;
        return piece == PanelPiece::sides ? band + y : y;
    };
    const int piece_w = piece == PanelPiece::sides ? 2 : w;
    const int piece_h = piece == PanelPiece::bands ? 2 * band : piece == PanelPiece::sides ? h - 2 * band : h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, piece_w, piece_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float half_w = static_cast<float>(pixel_width) / 2;
    const float half_h = static_cast<float>(pixel_height) / 2;
    const float r = std::clamp(pixel_radius, 0.0f, std::min(half_w, half_h));
    for (int y = 0; y < piece_h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < piece_w; ++x) {
            // The pixel's centre from the panel's centre, folded into one quarter.
            const float qx = std::abs(static_cast<float>(whole_x(x)) - 0.5f - half_w) - (half_w - r);
            const float qy = std::abs(static_cast<float>(whole_y(y)) - 0.5f - half_h) - (half_h - r);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                                  std::min(std::max(qx, qy), 0.0f) - r;
            const float cover = std::clamp(1.0f - outside, 0.0f, 1.0f);
            const auto a = static_cast<Uint32>(std::lround(cover * 255));
            row[x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    // A few panel sizes in all: no budget.
    const TextRow* kept =
        m_panels.keep(key, m_screen.renderer(), surface, m_frame, std::numeric_limits<double>::infinity());
    return kept ? kept->texture : nullptr;
}

std::pair<int, int> background_pixels(double scale) {
    return {static_cast<int>(std::lround(800 * scale)), static_cast<int>(std::lround(600 * scale))};
}

// Rasterised once at the sprite's size on the real screen; entity scales (the title's pulse
// changes it every tick) stretch that texture instead of rasterising anew.
std::pair<int, int> sprite_pixels(const SpriteInfo& sprite, double scale) {
    const int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    return {std::min(w, 4096), std::min(h, 4096)};
}

std::vector<ArtPreparer::Key> first_pictures(const AssetCatalog& assets, const std::vector<Background>& backgrounds,
                                             const std::vector<std::string>& sprites, double scale) {
    std::vector<ArtPreparer::Key> pictures;
    for (const Background& background : backgrounds) {
        if (auto file = assets.background_file(background)) {
            const auto [w, h] = background_pixels(scale);
            pictures.emplace_back(*file, w, h);
        }
    }
    for (const std::string& name : sprites) {
        const SpriteInfo* info = assets.sprite(name);
        if (!info || info->frames.empty()) continue;
        const auto [w, h] = sprite_pixels(*info, scale);
        pictures.emplace_back(info->frames.front(), w, h);
    }
    return pictures;
}

void SdlRenderer::prepare_backgrounds(const std::vector<Background>& soon) {
    const auto [width, height] = background_pixels(m_screen.scale());
    m_backgrounds_soon.clear();
    for (const Background& background : soon) {
        if (auto file = m_assets.background_file(background)) m_backgrounds_soon.emplace_back(*file, width, height);
    }
    ask_for_pictures();
}

void SdlRenderer::prepare_sprite(const std::string& sprite, int frame) {
    const SpriteInfo* info = m_assets.sprite(sprite);
    if (!info || info->frames.empty()) return;
    const int count = static_cast<int>(info->frames.size());
    const auto [width, height] = sprite_pixels(*info, m_screen.scale());
    const ArtPreparer::Key key{info->frames[static_cast<std::size_t>(((frame % count) + count) % count)], width,
                               height};
    if (std::find(m_sprites_soon.begin(), m_sprites_soon.end(), key) != m_sprites_soon.end()) return;
    m_sprites_soon.push_back(key);
    ask_for_pictures();
}

void SdlRenderer::ask_for_pictures() {
    std::vector<ArtPreparer::Key> pictures;
    for (const auto* keys : {&m_urgent, &m_sprites_soon, &m_backgrounds_soon}) {
        for (const auto& key : *keys) {
            // One that is a texture already is drawn at once.
            if (!m_art.contains(key) && std::find(pictures.begin(), pictures.end(), key) == pictures.end()) {
                pictures.push_back(key);
            }
        }
    }
    m_preparer.request_only(pictures);
}

void SdlRenderer::draw_background(const Background& background) { fade_in_background(background, 1); }

void SdlRenderer::fade_in_background(const Background& background, double alpha) {
    if (m_skipping || alpha <= 0) return;
    if (alpha >= 1) m_last_background = background;
    auto file = m_assets.background_file(background);
    if (!file) return;
    const auto [width, height] = background_pixels(m_screen.scale());
    const Art* picture = art(*file, width, height);
    SDL_Texture* texture = picture->texture;
    if (!texture) return;
    const SDL_FRect whole{0, 0, 800, 600};
    SDL_SetTextureBlendMode(texture, picture->opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, byte_alpha(alpha));
    SDL_RenderCopyF(m_screen.renderer(), texture, nullptr, &whole);
    if (m_screen.margins().any()) continue_background(*file, texture, width, height, alpha);
}

bool SdlRenderer::shows_beyond_screen() const { return m_screen.margins().any(); }

SDL_Texture* SdlRenderer::blurred(const std::string& file, SDL_Texture* texture, int pixel_width, int pixel_height) {
    for (const auto& [known, copy] : m_blurred) {
        if (known == file) return copy;
    }
    constexpr std::size_t kept = 2;
    if (m_blurred.size() >= kept) {
        if (m_blurred.front().second) SDL_DestroyTexture(m_blurred.front().second);
        m_blurred.erase(m_blurred.begin());
    }
    m_blurred.emplace_back(file, blurred_copy(m_screen.renderer(), texture, pixel_width, pixel_height));
    return m_blurred.back().second;
}

// On a screen wider or taller than 4:3 the picture goes on past its edges. At a side edge it is
// mirrored out of focus: its colours run on from the edge without a seam of light, but nothing in
// it can be made out, so nothing is seen twice (a name plate, a jetty, a tree). At the top and
// bottom its edge rows are drawn out (sky, ceiling, ground go on). It darkens softly away from the
// screen, so that the eye stays where everything that can be tapped is.
void SdlRenderer::continue_background(const std::string& file, SDL_Texture* texture, int pixel_width,
                                      int pixel_height, double alpha) {
    constexpr double far_shade = 0.45;
    constexpr double edge_rows = 4;
    const Screen::Margins m = m_screen.margins();
    SDL_Renderer* out = m_screen.renderer();
    SDL_Texture* soft = (m.left > 0 || m.right > 0) ? blurred(file, texture, pixel_width, pixel_height) : nullptr;
    m_screen.reach_margins();
    const double per_x = pixel_width / logical_screen_width;
    const double per_y = pixel_height / logical_screen_height;
    const auto ox = static_cast<float>(m.left);
    const auto oy = static_cast<float>(m.top);
    // The shade: clear where the margin meets the screen, darkest at the canvas edge.
    auto shade = [&](SDL_FRect to, bool horizontal, bool far_is_low) {
        const SDL_Color clear{0, 0, 0, 0};
        const SDL_Color dark{0, 0, 0, byte_alpha(far_shade * alpha)};
        // Corners top-left, top-right, bottom-right, bottom-left.
        SDL_Color c[4];
        if (horizontal) {
            c[0] = c[3] = far_is_low ? dark : clear;
            c[1] = c[2] = far_is_low ? clear : dark;
        } else {
            c[0] = c[1] = far_is_low ? dark : clear;
            c[2] = c[3] = far_is_low ? clear : dark;
        }
        const SDL_Vertex v[4] = {{{to.x, to.y}, c[0], {0, 0}},
                                 {{to.x + to.w, to.y}, c[1], {0, 0}},
                                 {{to.x + to.w, to.y + to.h}, c[2], {0, 0}},
                                 {{to.x, to.y + to.h}, c[3], {0, 0}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(out, nullptr, v, 4, indices, 6);
    };
    int soft_width = 0;
    int soft_height = 0;
    if (soft) {
        SDL_QueryTexture(soft, nullptr, nullptr, &soft_width, &soft_height);
        SDL_SetTextureBlendMode(soft, alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(soft, byte_alpha(alpha));
    }
    // Part (sx, sy, sw, sh) of the 800 x 600 picture drawn at `to`, from the sharp texture or from
    // the soft one.
    auto copy = [&](bool blurred_one, double sx, double sy, double sw, double sh, SDL_FRect to, int flip) {
        SDL_Texture* from_texture = blurred_one && soft ? soft : texture;
        const double fx = from_texture == soft ? soft_width / logical_screen_width : per_x;
        const double fy = from_texture == soft ? soft_height / logical_screen_height : per_y;
        const SDL_Rect from{static_cast<int>(std::lround(sx * fx)), static_cast<int>(std::lround(sy * fy)),
                            std::max(1, static_cast<int>(std::lround(sw * fx))),
                            std::max(1, static_cast<int>(std::lround(sh * fy)))};
        to.x += ox;
        to.y += oy;
        SDL_RenderCopyExF(out, from_texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return to;
    };
    const auto left = static_cast<float>(m.left);
    const auto right = static_cast<float>(m.right);
    const auto top = static_cast<float>(m.top);
    const auto bottom = static_cast<float>(m.bottom);
    if (left > 0) {
        const double w = std::min(m.left, logical_screen_width);
        shade(copy(true, 0, 0, w, logical_screen_height, {-left, 0, left, 600}, SDL_FLIP_HORIZONTAL), true, true);
    }
    if (right > 0) {
        const double w = std::min(m.right, logical_screen_width);
        shade(copy(true, logical_screen_width - w, 0, w, logical_screen_height, {800, 0, right, 600},
                   SDL_FLIP_HORIZONTAL),
              true, false);
    }
    if (top > 0) {
        shade(copy(false, 0, 0, logical_screen_width, edge_rows, {0, -top, 800, top}, SDL_FLIP_NONE), false, true);
    }
    if (bottom > 0) {
        shade(copy(false, 0, logical_screen_height - edge_rows, logical_screen_width, edge_rows,
                   {0, 600, 800, bottom}, SDL_FLIP_NONE),
              false, false);
    }
    m_screen.clip_to_screen();
}

void SdlRenderer::draw_sprite(const std::string& sprite, int frame, double x, double y,
                              double scale_x, double scale_y, double alpha) {
    const SpriteInfo* info = m_assets.sprite(sprite);
    if (m_skipping || !info || info->frames.empty() || alpha <= 0) return;
    const int count = static_cast<int>(info->frames.size());
    const int index = ((frame % count) + count) % count;
    const auto [pixel_w, pixel_h] = sprite_pixels(*info, m_screen.scale());
    const Art* picture = art(info->frames[static_cast<std::size_t>(index)], pixel_w, pixel_h);
    SDL_Texture* texture = picture->texture;
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, picture->opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const double left = x - info->origin_x * scale_x;
    const double top = y - info->origin_y * scale_y;
    const double w = info->width * scale_x;
    const double h = info->height * scale_y;
    const SDL_FRect place{static_cast<float>(std::min(left, left + w)),
                          static_cast<float>(std::min(top, top + h)),
                          static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))};
    int flip = SDL_FLIP_NONE;
    if (scale_x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scale_y < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureAlphaMod(texture, byte_alpha(alpha));
    SDL_RenderCopyExF(m_screen.renderer(), texture, nullptr, &place, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::fill_round_rect(double x1, double y1, double x2, double y2, Color color,
                                  double alpha) {
    const Uint8 a = byte_alpha(alpha);
    if (m_skipping || a == 0) return;
    const double s = m_screen.scale();
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const int pixel_w = std::max(1, static_cast<int>(std::lround((std::max(x1, x2) - left) * s)));
    const int pixel_h = std::max(1, static_cast<int>(std::lround((std::max(y1, y2) - top) * s)));
    const float radius = std::min(static_cast<float>(round_rect_radius * s),
                                  static_cast<float>(std::min(pixel_w, pixel_h)) / 2);
    const int w = pixel_w + 2;
    const int h = pixel_h + 2;
    const int band = static_cast<int>(std::ceil(radius)) + 1;
    // Large panels in pieces: the inside is a plain fill, so only the border is kept as texture.
    const bool in_pieces = w > 2 * band && h > 2 * band;
    const bool fits = pixel_w <= 4096 && pixel_h <= 4096;
    const int x0 = static_cast<int>(std::lround(left * s)) - 1;
    const int y0 = static_cast<int>(std::lround(top * s)) - 1;
    // A panel whose border lies wholly beyond the screen on every side (a modal dialog's dimming)
    // shows only its inside: its border's textures are not made.
    SDL_Rect screen{};
    SDL_RenderGetViewport(m_screen.renderer(), &screen);
    const bool border_unseen = in_pieces && x0 + band <= 0 && y0 + band <= 0 && x0 + w - band >= screen.w &&
                               y0 + h - band >= screen.h;
    SDL_Texture* bands = fits && !border_unseen
                             ? panel(pixel_w, pixel_h, radius, in_pieces ? PanelPiece::bands : PanelPiece::whole, band)
                             : nullptr;
    SDL_Texture* sides = fits && in_pieces && !border_unseen ? panel(pixel_w, pixel_h, radius, PanelPiece::sides, band)
                                                             : nullptr;
    if ((bands && (sides || !in_pieces)) || (fits && border_unseen)) {
        // In output pixels, so that the pieces meet without a seam: the rounded border from the
        // panel's textures, the inside as a plain blended fill (the fastest fill there is).
        SDL_Renderer* out = m_screen.renderer();
        float scale_x = 1;
        float scale_y = 1;
        SDL_RenderGetScale(out, &scale_x, &scale_y);
        SDL_RenderSetScale(out, 1, 1);
        for (SDL_Texture* texture : {bands, sides}) {
            if (!texture) continue;
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, a);
        }
        // A piece's pixels from (x, y) on, to the panel's pixels from (to_x, to_y) on.
        auto copy = [&](SDL_Texture* texture, int x, int y, int cw, int ch, int to_x, int to_y) {
            const SDL_Rect from{x, y, cw, ch};
            const SDL_Rect to{x0 + to_x, y0 + to_y, cw, ch};
            SDL_RenderCopy(out, texture, &from, &to);
        };
        if (in_pieces) {
            if (!border_unseen) {
                // The corners; along the straight edges only the outermost pixel is half covered.
                copy(bands, 0, 0, band, band, 0, 0);
                copy(bands, w - band, 0, band, band, w - band, 0);
                copy(bands, 0, band, band, band, 0, h - band);
                copy(bands, w - band, band, band, band, w - band, h - band);
                copy(bands, band, 0, w - 2 * band, 1, band, 0);
                copy(bands, band, 2 * band - 1, w - 2 * band, 1, band, h - 1);
                copy(sides, 0, 0, 1, h - 2 * band, 0, band);
                copy(sides, 1, 0, 1, h - 2 * band, w - 1, band);
            }
            const SDL_Rect inside[3] = {{x0 + band, y0 + 1, w - 2 * band, h - 2},
                                        {x0 + 1, y0 + band, band - 1, h - 2 * band},
                                        {x0 + w - band, y0 + band, band - 1, h - 2 * band}};
            SDL_SetRenderDrawColor(out, color.r, color.g, color.b, a);
            SDL_RenderFillRects(out, inside, 3);
        } else {
            copy(bands, 0, 0, w, h, 0, 0);
        }
        SDL_RenderSetScale(out, scale_x, scale_y);
        return;
    }
    const auto outline = round_rect_outline(static_cast<float>(x1), static_cast<float>(y1),
                                            static_cast<float>(x2), static_cast<float>(y2));
    // A ring one output pixel wide fading to transparent smooths the edge.
    const auto fringe = offset_outline(outline, static_cast<float>(1 / m_screen.scale()));
    std::vector<SDL_Vertex> vertices;
    const std::size_t n = outline.size();
    vertices.reserve(2 * n + 1);
    const Point centre{static_cast<float>((x1 + x2) / 2), static_cast<float>((y1 + y2) / 2)};
    vertices.push_back(vertex(centre, color, a));
    for (const Point& p : outline) vertices.push_back(vertex(p, color, a));
    for (const Point& p : fringe) vertices.push_back(vertex(p, color, 0));
    std::vector<int> indices;
    indices.reserve(9 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const int here = static_cast<int>(1 + i);
        const int next = static_cast<int>(1 + (i + 1) % n);
        const int here_out = static_cast<int>(1 + n + i);
        const int next_out = static_cast<int>(1 + n + (i + 1) % n);
        indices.insert(indices.end(), {0, here, next, here, here_out, next_out, here, next_out, next});
    }
    SDL_RenderGeometry(m_screen.renderer(), nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::outline_round_rect(double x1, double y1, double x2, double y2, Color color,
                                     double alpha) {
    const Uint8 a = byte_alpha(alpha);
    if (m_skipping || a == 0) return;
    constexpr float half_width = 1;  // a 2-pixel line on the logical screen
    const auto middle = round_rect_outline(static_cast<float>(x1), static_cast<float>(y1),
                                           static_cast<float>(x2), static_cast<float>(y2));
    const auto outer = offset_outline(middle, half_width);
    const auto inner = offset_outline(middle, -half_width);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outer.size() + inner.size());
    const std::size_t n = middle.size();
    for (const Point& p : outer) vertices.push_back(vertex(p, color, a));
    for (const Point& p : inner) vertices.push_back(vertex(p, color, a));
    std::vector<int> indices;
    for (std::size_t i = 0; i < n; ++i) {
        const int o = static_cast<int>(i);
        const int o_next = static_cast<int>((i + 1) % n);
        const int in = static_cast<int>(n + i);
        const int in_next = static_cast<int>(n + (i + 1) % n);
        indices.insert(indices.end(), {o, o_next, in_next, o, in_next, in});
    }
    SDL_RenderGeometry(m_screen.renderer(), nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

double SdlRenderer::text_budget() const {
    return text_budget_bytes * std::max(1.0, m_screen.scale() * m_screen.scale());
}

const SdlRenderer::TextRow* SdlRenderer::text_row(const std::string& font, const std::string& row) {
    auto key = std::pair{font, row};
    if (const TextRow* kept = m_text.find(key, m_frame)) return kept;
    TTF_Font* ttf = m_fonts.get(font, m_screen.scale());
    if (!ttf) return nullptr;
    // White glyphs: the corner colours come from the vertices.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, row.c_str(), SDL_Color{255, 255, 255, 255});
    const TextRow* made = m_text.keep(std::move(key), m_screen.renderer(), surface, m_frame, text_budget());
    if (made) ++m_text_rows_rendered;
    return made;
}

std::optional<std::pair<int, int>> SdlRenderer::row_pixels(const std::string& font, const std::string& row) {
    auto key = std::pair{font, row};
    if (auto it = m_row_sizes.find(key); it != m_row_sizes.end()) {
        it->second.last_used = m_frame;
        return std::pair{it->second.width, it->second.height};
    }
    TTF_Font* ttf = m_fonts.get(font, m_screen.scale());
    int width = 0;
    int height = 0;
    // The size TTF_RenderUTF8_Blended gives its surface: both lay the row out the same way.
    if (!ttf || TTF_SizeUTF8(ttf, row.c_str(), &width, &height) != 0 || width <= 0 || height <= 0) return std::nullopt;
    m_row_sizes.emplace(std::move(key), RowSize{width, height, m_frame});
    return std::pair{width, height};
}

const SdlRenderer::TextRow* SdlRenderer::tinted_row(const std::string& font, const std::string& row,
                                                   const CornerBytes& corners) {
    auto key = std::tuple{font, row, corners};
    if (const TextRow* kept = m_tinted.find(key, m_frame)) return kept;
    TTF_Font* ttf = m_fonts.get(font, m_screen.scale());
    if (!ttf) return nullptr;
    SDL_Surface* surface = paintable_glyphs(ttf, row);
    if (!surface) return nullptr;
    // The glyphs' coverage stays; their colour is what the gradient quad gives each pixel's centre.
    const std::vector<float> across = pixel_centres(surface->w);
    const std::vector<float> down = pixel_centres(surface->h);
    paint_pixels(surface, [&](int x, int y) {
        return quad_colour(corners, across[static_cast<std::size_t>(x)], down[static_cast<std::size_t>(y)]);
    });
    const TextRow* made = m_tinted.keep(std::move(key), m_screen.renderer(), surface, m_frame, text_budget());
    if (made) ++m_text_rows_rendered;
    return made;
}

std::vector<SdlRenderer::PlacedRow> SdlRenderer::place_rows(double x, double y,
                                                            const std::vector<std::string>& rows,
                                                            double line_separation,
                                                            const Corners& colors, double alpha) {
    std::vector<PlacedRow> placed;
    const double s = m_screen.scale();
    // The gradient spans the whole block: as wide as its widest row, from the top of the first
    // row to the bottom of the last.
    std::vector<std::optional<std::pair<int, int>>> sizes;
    double block_w = 0;
    double row_h = m_measure.line_height(m_font);
    for (const auto& row : rows) {
        auto size = row.empty() ? std::nullopt : row_pixels(m_font, row);
        sizes.push_back(size);
        if (size) {
            block_w = std::max(block_w, size->first / s);
            row_h = std::max(row_h, size->second / s);
        }
    }
    const double block_h = line_separation * (static_cast<double>(rows.size()) - 1) + row_h;
    if (block_w <= 0 || block_h <= 0) return placed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!sizes[i]) continue;
        const auto [pixel_w, pixel_h] = *sizes[i];
        PlacedRow row{i, static_cast<float>(x), static_cast<float>(y + line_separation * static_cast<double>(i)),
                      static_cast<float>(pixel_w / s), static_cast<float>(pixel_h / s), {}};
        const float u1 = static_cast<float>(row.w / block_w);
        const float v0 = static_cast<float>((row.top - y) / block_h);
        const float v1 = static_cast<float>((row.top + row.h - y) / block_h);
        row.corners = {corner_blend(colors, 0, v0, alpha), corner_blend(colors, u1, v0, alpha),
                       corner_blend(colors, u1, v1, alpha), corner_blend(colors, 0, v1, alpha)};
        placed.push_back(row);
    }
    return placed;
}

namespace {

SDL_Color byte_colour(const Rgba& c) {
    return {static_cast<Uint8>(std::lround(c.r)), static_cast<Uint8>(std::lround(c.g)),
            static_cast<Uint8>(std::lround(c.b)), static_cast<Uint8>(std::lround(c.a))};
}

std::array<std::uint8_t, 12> corner_bytes(const std::array<Rgba, 4>& corners) {
    std::array<std::uint8_t, 12> tint{};
    for (std::size_t c = 0; c < 4; ++c) {
        const SDL_Color b = byte_colour(corners[c]);
        tint[3 * c] = b.r;
        tint[3 * c + 1] = b.g;
        tint[3 * c + 2] = b.b;
    }
    return tint;
}

// Logical pixels of the contrast outline around each glyph.
constexpr double outline_width = 1;

}  // namespace

void SdlRenderer::draw_rows(double x, double y, const std::vector<std::string>& rows,
                            double line_separation, const Corners& colors, double alpha) {
    if (m_skipping || alpha <= 0) return;
    for (const PlacedRow& row : place_rows(x, y, rows, line_separation, colors, alpha)) {
        if (alpha >= 1) {
            if (const TextRow* tinted = tinted_row(m_font, rows[row.index], corner_bytes(row.corners))) {
                const SDL_FRect place{row.left, row.top, row.w, row.h};
                SDL_RenderCopyF(m_screen.renderer(), tinted->texture, nullptr, &place);
                continue;
            }
        }
        auto corner = [&](std::size_t c, float px, float py, float tu, float tv) {
            return SDL_Vertex{{px, py}, byte_colour(row.corners[c]), {tu, tv}};
        };
        const SDL_Vertex quad[4] = {
            corner(0, row.left, row.top, 0, 0),
            corner(1, row.left + row.w, row.top, 1, 0),
            corner(2, row.left + row.w, row.top + row.h, 1, 1),
            corner(3, row.left, row.top + row.h, 0, 1),
        };
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        const TextRow* glyphs = text_row(m_font, rows[row.index]);
        if (glyphs) SDL_RenderGeometry(m_screen.renderer(), glyphs->texture, quad, 4, indices, 6);
    }
}

const SdlRenderer::TextRow* SdlRenderer::outline_row(const std::string& font, const std::string& row,
                                                    const CornerBytes& corners) {
    auto key = std::tuple{font, row, corners};
    if (const TextRow* kept = m_outlined.find(key, m_frame)) return kept;
    TTF_Font* ttf = m_fonts.get(font, m_screen.scale());
    if (!ttf) return nullptr;
    const int grow = std::max(1, static_cast<int>(std::lround(outline_width * m_screen.scale())));
    int plain_w = 0;
    int plain_h = 0;
    if (TTF_SizeUTF8(ttf, row.c_str(), &plain_w, &plain_h) != 0 || plain_w <= 0 || plain_h <= 0) return nullptr;
    // The font is shared: its outline is set for this one rendering only.
    TTF_SetFontOutline(ttf, grow);
    SDL_Surface* surface = paintable_glyphs(ttf, row);
    TTF_SetFontOutline(ttf, 0);
    if (!surface) return nullptr;
    // Each outline pixel takes the ink that stands out from the text colour at that place, so
    // that a name whose colours run from dark to light is ringed in white and then in black.
    paint_pixels(surface, [&](int x, int y) {
        const float u = std::clamp((static_cast<float>(x - grow) + 0.5f) / static_cast<float>(plain_w), 0.0f, 1.0f);
        const float v = std::clamp((static_cast<float>(y - grow) + 0.5f) / static_cast<float>(plain_h), 0.0f, 1.0f);
        return contrasting_ink(quad_colour(corners, u, v));
    });
    const TextRow* made = m_outlined.keep(std::move(key), m_screen.renderer(), surface, m_frame, text_budget());
    if (made) ++m_text_rows_rendered;
    return made;
}

void SdlRenderer::draw_text_outline(double x, double y, const std::string& text, const Corners& colors,
                                    double alpha) {
    if (m_skipping || alpha <= 0) return;
    const auto rows = layout_rows(text, 0, nullptr);
    const double grow = std::max(1.0, std::round(outline_width * m_screen.scale())) / m_screen.scale();
    for (const PlacedRow& row : place_rows(x, y, rows, m_measure.line_height(m_font), colors, 1)) {
        const TextRow* outline = outline_row(m_font, rows[row.index], corner_bytes(row.corners));
        if (!outline) continue;
        const double s = m_screen.scale();
        const SDL_FRect place{static_cast<float>(row.left - grow), static_cast<float>(row.top - grow),
                              static_cast<float>(outline->width / s), static_cast<float>(outline->height / s)};
        SDL_SetTextureAlphaMod(outline->texture, byte_alpha(alpha));
        SDL_RenderCopyF(m_screen.renderer(), outline->texture, nullptr, &place);
    }
}

void SdlRenderer::draw_text(double x, double y, const std::string& text, const Corners& colors,
                            double alpha) {
    draw_rows(x, y, layout_rows(text, 0, nullptr), m_measure.line_height(m_font), colors, alpha);
}

void SdlRenderer::draw_text_wrapped(double x, double y, const std::string& text,
                                    double line_separation, double wrap_width,
                                    const Corners& colors, double alpha) {
    const std::string font = m_font;
    const auto rows = layout_rows(text, wrap_width, [&](std::string_view row) {
        return m_measure.text_width(font, row);
    });
    draw_rows(x, y, rows, line_separation, colors, alpha);
}

}  // namespace summer
