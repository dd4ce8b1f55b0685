// The Renderer on SDL2: sprites and backgrounds from the manifest (SVG rasterised at the screen's
// real pixel size and cached), rounded panels with alpha, and text through SDL_ttf with the four
// corner colours as a per-vertex gradient. Text rows are cached as textures, so the same text drawn
// every tick is rendered once.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <tuple>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/renderer.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/text_gradient.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace summer {

class Screen;

// The pixel size a background and a sprite are rasterised at on a screen of this pixel scale.
std::pair<int, int> background_pixels(double scale);
std::pair<int, int> sprite_pixels(const SpriteInfo& sprite, double scale);

// The pictures a frame with these backgrounds and sprites draws at this pixel scale: the game asks
// for its first frame's before the window opens, so that they are made while it does.
std::vector<ArtPreparer::Key> first_pictures(const AssetCatalog& assets, const std::vector<Background>& backgrounds,
                                             const std::vector<std::string>& sprites, double scale);

class SdlRenderer : public Renderer {
public:
    // Layout uses the measure (logical sizes, the same as the lint); glyphs are rasterised at the
    // screen's pixel scale.
    SdlRenderer(Screen& screen, const AssetCatalog& assets, const FileSource& files,
                TextMeasure& measure);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void begin_frame() override;
    void end_frame() override;

    void draw_background(const Background& background) override;
    void fade_in_background(const Background& background, double alpha) override;
    void prepare_backgrounds(const std::vector<Background>& soon) override;
    void prepare_sprite(const std::string& sprite, int frame) override;
    bool last_frame_outdated() const override { return m_outdated || m_drew_stand_in; }
    bool shows_beyond_screen() const override;
    // The last frame no longer shows on the canvas (a dialog drew over it, the canvas was made
    // anew): the next frame is drawn whatever it holds.
    void mark_outdated() { m_outdated = true; }
    // Whether a frame waits for art that is not made yet (the offscreen mode, whose pictures
    // must not depend on the machine's speed) or draws a stand-in and asks for the art at once:
    // the art at another pixel size if there is one, or nothing until the art is made.
    // With no worker to make it ahead, art is always made when it is first drawn.
    void set_waits_for_art(bool waits) { m_waits_for_art = waits || !worker_threads_available(); }
    // How many times a frame drew a stand-in instead of waiting for art.
    std::uint64_t stand_ins_drawn() const { return m_stand_ins; }
    void draw_sprite(const std::string& sprite, int frame, double x, double y, double scale_x,
                     double scale_y, double alpha) override;
    void fill_round_rect(double x1, double y1, double x2, double y2, Color color,
                         double alpha) override;
    void outline_round_rect(double x1, double y1, double x2, double y2, Color color,
                            double alpha) override;

    void set_font(const std::string& font) override { m_font = font; }
    const std::string& current_font() const override { return m_font; }
    void draw_text(double x, double y, const std::string& text, const Corners& colors,
                   double alpha) override;
    void draw_text_wrapped(double x, double y, const std::string& text, double line_separation,
                           double wrap_width, const Corners& colors, double alpha) override;
    void draw_text_outline(double x, double y, const std::string& text, const Corners& colors,
                           double alpha) override;

    // While skipping, frames are not drawn (the offscreen mode skips frames nobody will see);
    // the current font still carries over.
    void set_skipping(bool skipping) { m_skipping = skipping; }
    bool skipping() const { return m_skipping; }
    // Where rasterised SVG art is kept between runs (by default it is not kept).
    void set_art_cache(ArtCache cache) {
        m_preparer.set_cache(cache);
        m_art_cache = std::move(cache);
    }
    // Pictures of the first frame asked for before the renderer existed (see first_pictures),
    // taken from when they are drawn; let go once the worker has made them all.
    void adopt_first_pictures(std::unique_ptr<ArtPreparer> first) { m_first = std::move(first); }
    std::size_t first_pictures_ready() const { return m_first ? m_first->ready_count() : 0; }
    // Makes the first frame's pictures textures before that frame (waiting for any still being
    // made, as the frame would), so that the first frame only draws them.
    void make_first_textures(const std::vector<Background>& backgrounds, const std::vector<std::string>& sprites);
    // The next background and the sprites asked for, one a call, once made on the worker.
    bool use_spare_time() override;
    // How many pictures became textures in the frame that first drew them, instead of ahead.
    std::uint64_t textures_made_in_frames() const { return m_textures_made_in_frames; }
    // Pictures made ahead and not drawn yet, and a wait until all asked for are made.
    std::size_t prepared_pictures() const { return m_preparer.ready_count(); }
    void wait_for_prepared() { m_preparer.wait_until_idle(); }
    // The background drawn last, again, with its margins: what a modal dialog shows around the
    // screen it covers.
    void draw_last_background() {
        if (!m_last_background.empty()) fade_in_background(m_last_background, 1);
    }
    // Drops every texture: after the render device was lost, or when the pixel scale changed.
    void reload_textures();
    // How many text rows were rasterised so far, white, tinted or outlined (a cached row costs
    // nothing), and how many are kept as textures.
    std::uint64_t text_rows_rendered() const { return m_text_rows_rendered; }
    std::size_t cached_text_rows() const { return m_text.size() + m_tinted.size() + m_outlined.size(); }

private:
    struct Art {
        SDL_Texture* texture = nullptr;  // nullptr: the file could not be loaded
        bool opaque = false;             // every pixel fully covered: drawn without blending
        std::size_t bytes = 0;
        std::uint64_t last_used = 0;
    };
    struct TextRow {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
        std::uint64_t last_used = 0;
    };
    // Textures of text rows (or panels) by what they show, each with the frame that drew it last:
    // kept while they fit a budget, the least recently drawn going first, and given back when not
    // drawn for a while.
    template <class Key>
    class RowCache {
    public:
        // The row, marked as drawn in this frame; nullptr if there is none yet.
        const TextRow* find(const Key& key, std::uint64_t frame);
        // Makes the surface a blended texture (and frees the surface) and keeps it, dropping the
        // least recently drawn rows to stay within the budget; rows drawn in this frame stay,
        // since the frame may still hold them. nullptr if there is no surface or no texture.
        const TextRow* keep(Key key, SDL_Renderer* renderer, SDL_Surface* surface, std::uint64_t frame,
                            double budget_bytes);
        // Gives back the rows not drawn for a while.
        void forget_unused(std::uint64_t frame);
        void clear();
        std::size_t size() const { return m_rows.size(); }

    private:
        std::map<Key, TextRow> m_rows;
        std::size_t m_bytes = 0;
    };
    using CornerBytes = std::array<std::uint8_t, 12>;

    const Art* art(const std::string& file, int width, int height);
    // The picture as a texture, kept with the art (a damaged packed one is made again).
    Art& keep_art(const ArtPreparer::Key& key, MadeArt made);
    double art_budget() const;
    // What spare time makes into textures ahead, nearest first: the next background, then the
    // sprites asked for. Let go last.
    std::vector<ArtPreparer::Key> made_ahead() const;
    void continue_background(const std::string& file, SDL_Texture* texture, int pixel_width, int pixel_height,
                             double alpha);
    // The background out of focus, for the side margins (see blurred_copy.h), by file; the last
    // two (a cross-fade draws two) are kept.
    SDL_Texture* blurred(const std::string& file, SDL_Texture* texture, int pixel_width, int pixel_height);
    std::vector<std::pair<std::string, SDL_Texture*>> m_blurred;
    Background m_last_background;  // the last one drawn whole
    std::optional<MadeArt> made_art(const std::string& file, int width, int height);
    const Art* stand_in(const std::string& file);
    void ask_for_pictures();
    // Lets the least recently drawn art go until what is kept, with `coming_bytes` more, fits the
    // budget; art drawn in this frame stays, and what is wanted soon goes last.
    void trim_art(std::size_t coming_bytes = 0);
    // A rounded panel's coverage, white with the alpha of each pixel, for a panel of this size in
    // pixels (its texture is a pixel larger all round, for the fading ring). A panel drawn in
    // pieces keeps only what is copied from it: the bands of `band` rows at its top and bottom
    // (corners and straight edges) and its two outermost columns between them.
    enum class PanelPiece { whole, bands, sides };
    SDL_Texture* panel(int pixel_width, int pixel_height, float pixel_radius, PanelPiece piece, int band);
    const TextRow* text_row(const std::string& font, const std::string& row);
    // A row's size in pixels as its texture has it, without rasterising the row: placing a block
    // needs every row's size, and a row drawn fully opaque needs only its tinted texture.
    std::optional<std::pair<int, int>> row_pixels(const std::string& font, const std::string& row);
    const TextRow* tinted_row(const std::string& font, const std::string& row, const CornerBytes& corners);
    // A row's contrast outline with the colours baked in, from the row's corner colours.
    const TextRow* outline_row(const std::string& font, const std::string& row, const CornerBytes& corners);
    // The text budget of each kind of row, at the screen's pixel scale.
    double text_budget() const;
    // Each row's four corner colours as the block's gradient gives them (top-left, top-right,
    // bottom-right, bottom-left), with its place and size; rows with no glyphs are left out.
    struct PlacedRow {
        std::size_t index;
        float left, top, w, h;
        std::array<Rgba, 4> corners;
    };
    std::vector<PlacedRow> place_rows(double x, double y, const std::vector<std::string>& rows,
                                      double line_separation, const Corners& colors, double alpha);
    void draw_rows(double x, double y, const std::vector<std::string>& rows,
                   double line_separation, const Corners& colors, double alpha);

    Screen& m_screen;
    const AssetCatalog& m_assets;
    const FileSource& m_files;
    TextMeasure& m_measure;
    FontCache m_fonts;
    std::string m_font = FontCache::default_font;
    std::map<std::tuple<std::string, int, int>, Art> m_art;  // file, pixel width, pixel height
    RowCache<std::pair<std::string, std::string>> m_text;  // font, row
    struct RowSize {
        int width = 0;
        int height = 0;
        std::uint64_t last_used = 0;
    };
    std::map<std::pair<std::string, std::string>, RowSize> m_row_sizes;  // font, row
    // Rasterised art stays while it fits a budget, the least recently drawn going first, so that
    // memory does not grow with the number of backgrounds and portraits a playthrough shows.
    std::size_t m_art_bytes = 0;
    ArtCache m_art_cache;
    ArtPreparer m_preparer{m_files};
    std::unique_ptr<ArtPreparer> m_first;
    // What the worker is asked to make, most urgent first: art a frame drew a stand-in for,
    // sprites asked for ahead (until drawn), the story's next backgrounds.
    std::vector<ArtPreparer::Key> m_urgent;
    std::vector<ArtPreparer::Key> m_sprites_soon;
    std::vector<ArtPreparer::Key> m_backgrounds_soon;
    bool m_waits_for_art = true;
    bool m_outdated = false;
    bool m_drew_stand_in = false;
    std::uint64_t m_stand_ins = 0;
    std::uint64_t m_textures_made_in_frames = 0;
    // Rounded panels as coverage textures by pixel size and piece: the software renderer fills a
    // triangle fan as large as the dialogue box slowly, and the box is drawn every tick.
    RowCache<std::tuple<int, int, PanelPiece>> m_panels;
    // Opaque rows with their corner colours baked in (top-left, top-right, bottom-right,
    // bottom-left, RGB each): a plain copy instead of a gradient quad, which the software
    // renderer draws slowly.
    RowCache<std::tuple<std::string, std::string, CornerBytes>> m_tinted;
    RowCache<std::tuple<std::string, std::string, CornerBytes>> m_outlined;
    double m_texture_scale = 0;  // the screen scale the cached textures were made at
    std::uint64_t m_frame = 0;
    std::uint64_t m_text_rows_rendered = 0;
    bool m_skipping = false;
};

}  // namespace summer
