// Where a frame is drawn: a resizable window that shows the 800 x 600 screen letterboxed, or a
// surface in memory for the offscreen mode. Frames are drawn into a canvas at the window's real
// pixel size, so that screenshots and the name prompt's backdrop read the picture as the player
// sees it, without the bars. With SDL's software renderer the window's own picture in memory is
// that canvas: it keeps what was drawn until the next frame, as a canvas would.
#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace summer {

class AssetCatalog;
class FileSource;

class Screen {
public:
    virtual ~Screen() = default;
    SDL_Renderer* renderer() const { return m_renderer; }
    // Output pixels per logical pixel of the canvas.
    double scale() const { return m_scale; }
    // The logical pixels the canvas reaches beyond the 800 x 600 screen on each side (a phone
    // wider or taller than 4:3): only backgrounds are drawn there, never anything to tap.
    struct Margins {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    };
    Margins margins() const;
    // Drawing reaches the whole canvas, margins included, until clip_to_screen; coordinates are
    // logical from the canvas's corner, so the screen's corner is at (margins().left, margins().top).
    void reach_margins();
    void clip_to_screen();
    virtual bool has_window() const { return false; }

    // Makes the canvas the drawing target in logical coordinates and clears it to black.
    virtual void begin_frame();
    // Shows the last canvas (a no-op in memory).
    virtual void present() {}
    // The canvas as an RGB surface, or nullptr; the caller frees it.
    virtual SDL_Surface* capture() = 0;
    bool save_png(const std::filesystem::path& file, std::string& error);

    // A copy of the canvas, drawn under a modal dialog; the caller destroys it.
    virtual SDL_Texture* snapshot() = 0;
    void draw_snapshot(SDL_Texture* texture);
    // Darkens the margins around the screen, as a modal dialog darkens the screen itself.
    void shade_margins(double alpha);

protected:
    SDL_Renderer* m_renderer = nullptr;
    double m_scale = 1;
    // Where the 800 x 600 screen sits in the canvas, in output pixels: all of it but on a canvas
    // of another shape.
    Letterbox m_box;
    int m_canvas_width = 800;
    int m_canvas_height = 600;
};

class OffscreenScreen : public Screen {
public:
    // Renders with SDL's software renderer into a surface: no window, display or SDL video.
    explicit OffscreenScreen(double scale = 1);
    // The same into a surface of a window's shape: the screen fitted into it as in a window, and
    // a capture of the whole window.
    OffscreenScreen(int width, int height);
    ~OffscreenScreen() override;
    bool ready() const { return m_renderer != nullptr; }
    SDL_Surface* capture() override;
    SDL_Texture* snapshot() override;

private:
    SDL_Surface* m_surface = nullptr;
};

class WindowScreen : public Screen {
public:
    // Opens the window; check ready() and error() afterwards.
    WindowScreen(const std::string& title, bool vsync);
    ~WindowScreen() override;
    bool ready() const { return m_renderer && (m_draws_in_window || m_canvas); }
    const std::string& error() const { return m_error; }
    bool has_window() const override { return true; }

    void begin_frame() override;
    void present() override;
    SDL_Surface* capture() override;
    SDL_Texture* snapshot() override;

    // After a resize or a switch to full screen: true if the canvas was made anew (its scale or
    // its shape changed), and so must be drawn anew.
    bool update_size();
    void toggle_fullscreen();
    void set_fullscreen(bool full);
    bool fullscreen() const;
    // After the render device was lost: a fresh canvas (every other texture must be reloaded too).
    void reset_canvas();
    // A window point (mouse or touch) to logical coordinates; nothing on a letterbox bar.
    std::optional<LogicalPoint> window_to_logical(double x, double y) const;
    std::optional<LogicalPoint> normalised_to_logical(double x, double y) const;
    SDL_Window* window() const { return m_window; }
    // The game's icon (the sprite spr_app_icon) in the window's frame and the task bar; without
    // it the window shows the system's, which is no reason to stop.
    void set_icon(const AssetCatalog& catalog, const FileSource& files);

private:
    bool make_canvas();
    // The screen's pixels as RGB888 rows of `pitch` bytes, without the canvas around it.
    bool read_screen(void* pixels, int pitch);

    SDL_Window* m_window = nullptr;
    // The canvas of a renderer on the graphics card, whose window's picture is gone once shown;
    // none where the software renderer draws straight into the window's picture.
    SDL_Texture* m_canvas = nullptr;
    bool m_draws_in_window = false;
    // Drawn into since the window's picture was made anew (a new size): until then it is blank
    // and is not shown.
    bool m_drawn = false;
    std::string m_error;
};

}  // namespace summer
