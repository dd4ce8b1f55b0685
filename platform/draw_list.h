// A frame's drawing as a list of calls, and a renderer that records the engine's frame into one
// and hands it to the backend only when it differs from the last frame handed on. Whatever an
// entity draws, and however it works out what to draw (a fade computed from the tick, a popup in
// flight), shows up in the list: a still screen costs the recording and one comparison.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace summer {

class DrawList {
public:
    // Forgets the calls but keeps their storage: the next frame, mostly the same calls, is then
    // recorded without allocating.
    void clear() { m_size = 0; }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    // Forgets the first calls, keeping the rest in order (and every call's storage).
    void drop_first(std::size_t count);

    // A background, at an alpha below 1 when it fades in over what is drawn already.
    void background(const Background& background, double alpha = 1);
    void sprite(const std::string& sprite, int frame, double x, double y, double scale_x,
                double scale_y, double alpha);
    void fill_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha);
    void outline_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha);
    // Each text is recorded with its font: two frames that draw the same are the same frame,
    // whatever font an earlier frame left current.
    void text(const std::string& font, double x, double y, const std::string& text, const Corners& colors,
              double alpha);
    void text_wrapped(const std::string& font, double x, double y, const std::string& text,
                      double line_separation, double wrap_width, const Corners& colors, double alpha);
    void text_outline(const std::string& font, double x, double y, const std::string& text,
                      const Corners& colors, double alpha);

    // Makes the same calls, in the same order, on another renderer (between its begin and end).
    void replay(Renderer& renderer) const;

    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.m_size == b.m_size && std::equal(a.m_calls.begin(), a.m_calls.begin() + static_cast<std::ptrdiff_t>(a.m_size),
                                                  b.m_calls.begin());
    }

private:
    struct Call {
        enum class Kind { background, sprite, fill, outline, text, text_wrapped, text_outline };
        Kind kind = Kind::background;
        std::string name;  // sprite or background name, or the text
        std::string font;  // of a text
        int number = 0;    // sprite frame, background index (-1: none)
        double values[7] = {};
        Corners colors;
        friend bool operator==(const Call&, const Call&) = default;
    };
    Call& add(Call::Kind kind);
    // A rounded rectangle (filled or outlined), and a text (in one row, wrapped or outlined).
    Call& add_rect(Call::Kind kind, double x1, double y1, double x2, double y2, Color color, double alpha);
    Call& add_text(Call::Kind kind, const std::string& font, double x, double y, const std::string& text,
                   const Corners& colors, double alpha);

    std::vector<Call> m_calls;  // the first m_size are this frame's
    std::size_t m_size = 0;
};

// Stands between the engine and the backend's renderer. The backend sees a frame only when it
// differs from the one it drew last, or when the backend says its last picture is out of date
// (its canvas was drawn over, or it drew a stand-in for art still being made).
class ChangedFrameRenderer : public Renderer {
public:
    explicit ChangedFrameRenderer(Renderer& backend) : m_backend(backend), m_font(backend.current_font()) {}

    void begin_frame() override;
    void end_frame() override;
    void draw_background(const Background& background) override { m_frame.background(background); }
    void fade_in_background(const Background& background, double alpha) override {
        m_frame.background(background, alpha);
    }
    void prepare_backgrounds(const std::vector<Background>& soon) override { m_backend.prepare_backgrounds(soon); }
    void prepare_sprite(const std::string& sprite, int frame) override { m_backend.prepare_sprite(sprite, frame); }
    bool use_spare_time() override { return m_backend.use_spare_time(); }
    void draw_sprite(const std::string& sprite, int frame, double x, double y, double scale_x,
                     double scale_y, double alpha) override {
        m_frame.sprite(sprite, frame, x, y, scale_x, scale_y, alpha);
    }
    void fill_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha) override {
        m_frame.fill_round_rect(x1, y1, x2, y2, color, alpha);
    }
    void outline_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha) override {
        m_frame.outline_round_rect(x1, y1, x2, y2, color, alpha);
    }
    void set_font(const std::string& font) override { m_font = font; }
    const std::string& current_font() const override { return m_font; }
    void draw_text(double x, double y, const std::string& text, const Corners& colors, double alpha) override {
        m_frame.text(m_font, x, y, text, colors, alpha);
    }
    void draw_text_wrapped(double x, double y, const std::string& text, double line_separation,
                           double wrap_width, const Corners& colors, double alpha) override {
        m_frame.text_wrapped(m_font, x, y, text, line_separation, wrap_width, colors, alpha);
    }
    void draw_text_outline(double x, double y, const std::string& text, const Corners& colors,
                           double alpha) override {
        m_frame.text_outline(m_font, x, y, text, colors, alpha);
    }

    // True once a frame was handed to the backend since the last call: there is a new picture
    // to show.
    bool take_new_picture();
    bool last_frame_outdated() const override { return m_backend.last_frame_outdated(); }
    // The calls before the cover are left out of the frame where nothing shows beyond the
    // screen: two frames that differ only beneath it (a background fading in under the advert)
    // are then the same frame, and the backend draws nothing again.
    void cover_screen() override { m_covered = m_frame.size(); }
    bool shows_beyond_screen() const override { return m_backend.shows_beyond_screen(); }
    // Frames recorded, those that differed from the frame before, and those handed to the backend.
    std::uint64_t frames() const { return m_frames; }
    std::uint64_t frames_changed() const { return m_frames_changed; }
    std::uint64_t frames_drawn() const { return m_frames_drawn; }

private:
    Renderer& m_backend;
    std::string m_font;
    DrawList m_frame;
    DrawList m_drawn;           // the last frame the backend drew
    std::size_t m_covered = 0;  // calls of this frame beneath a cover of the screen
    bool m_new_picture = false;
    std::uint64_t m_frames = 0;
    std::uint64_t m_frames_changed = 0;
    std::uint64_t m_frames_drawn = 0;
};

}  // namespace summer
