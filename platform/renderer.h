// The drawing interface every backend provides: sprites, backgrounds, rounded panels and text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace summer {

// A scene's backdrop: a numbered background image, a named one, or none.
struct Background {
    std::optional<int> index;
    std::string name;

    static Background numbered(int i) { return {i, {}}; }
    static Background named(std::string n) { return {std::nullopt, std::move(n)}; }
    bool empty() const { return !index && name.empty(); }
    friend bool operator==(const Background&, const Background&) = default;
};

// Measures text in a font, so that wrapping is the same for drawing and for the content lint.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in logical pixels of one row of text (no "#" handling).
    virtual double text_width(const std::string& font, std::string_view text) = 0;
    // Distance between rows of unwrapped text in this font.
    virtual double line_height(const std::string& font) = 0;
    // The characters of a text that the font has no glyph for (they would be drawn as boxes),
    // each once, in the order they first come; none where the measure has no real fonts.
    virtual std::vector<std::string> missing_glyphs(const std::string& /*font*/, std::string_view /*text*/) {
        return {};
    }
};

// Positions are logical pixels (800 x 600, y down). Texts are drawn with their top-left corner at
// the point; a "#" in a text starts a new row and is not drawn. The current font carries over
// between calls until set_font changes it.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void begin_frame() = 0;
    virtual void end_frame() = 0;

    virtual void draw_background(const Background& background) = 0;
    // A background over what is drawn already, at an alpha: the incoming half of a cross-fade.
    virtual void fade_in_background(const Background& background, double alpha) = 0;
    // The backgrounds the story may show next, nearest first: a backend that takes long to make
    // a picture may make them now, away from the tick that draws them, and let go of any it
    // made ahead that are no longer among them. Drawing never depends on it.
    virtual void prepare_backgrounds(const std::vector<Background>&) {}
    // A sprite frame that will be drawn soon, made ahead in the same way (the advert that covers
    // the screen at a chapter's end); it stays asked for until it is drawn.
    virtual void prepare_sprite(const std::string&, int) {}
    // Time to spare after a frame is shown: a backend may now finish what it was asked to make
    // ahead (a picture made on a worker becomes a texture), a piece a call, so that the frame
    // that first draws it only draws. True while more is on its way: the caller comes back soon.
    // Drawing never depends on it.
    virtual bool use_spare_time() { return false; }
    // True if the last frame drawn would come out differently if drawn again now: it held a
    // stand-in for art still being made, or its picture was drawn over or lost since.
    virtual bool last_frame_outdated() const { return false; }
    // What is drawn next covers the whole screen with opaque art (the advert at a chapter's end):
    // nothing drawn before it shows on the screen, and a backend may leave it out.
    virtual void cover_screen() {}
    // True if the picture reaches beyond the screen (the margins of a window of another shape,
    // where the background goes on): there, what covers the screen does not hide what is beneath.
    virtual bool shows_beyond_screen() const { return false; }
    virtual void draw_sprite(const std::string& sprite, int frame, double x, double y,
                             double scale_x, double scale_y, double alpha) = 0;
    virtual void fill_round_rect(double x1, double y1, double x2, double y2, Color color,
                                 double alpha) = 0;
    virtual void outline_round_rect(double x1, double y1, double x2, double y2, Color color,
                                    double alpha) = 0;

    virtual void set_font(const std::string& font) = 0;
    virtual const std::string& current_font() const = 0;
    virtual void draw_text(double x, double y, const std::string& text, const Corners& colors,
                           double alpha) = 0;
    virtual void draw_text_wrapped(double x, double y, const std::string& text,
                                   double line_separation, double wrap_width,
                                   const Corners& colors, double alpha) = 0;
    // A contrast outline one pixel wide around the glyphs that draw_text would draw with these
    // colours at this point: black behind the light parts of the glyphs and white behind the dark
    // ones, so that the text drawn over it reads at 4.5:1 or better over any backdrop.
    virtual void draw_text_outline(double x, double y, const std::string& text, const Corners& colors,
                                   double alpha) = 0;
};

}  // namespace summer
