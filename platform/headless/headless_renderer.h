// A renderer that draws nothing and remembers every draw call of the last frame, so that tests can
// read what the player would see. Its text measure gives every character the same width.
#pragma once

#include <string>
#include <vector>

#include "platform/renderer.h"

namespace summer {

struct DrawCall {
    enum class Kind { background, sprite, fill_round_rect, outline_round_rect, text, text_outline };
    Kind kind = Kind::sprite;
    std::string name;  // sprite name, or background name / index as text
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double scale_x = 1, scale_y = 1;
    double alpha = 1;
    Color color;
    Corners corners;
    std::string text;
    std::string font;
    bool wrapped = false;
    double line_separation = 0;
    double wrap_width = 0;
    std::vector<std::string> rows;  // the rows the text is laid out in
};

class FixedWidthMeasure : public TextMeasure {
public:
    explicit FixedWidthMeasure(double char_width = 10, double line_height = 24)
        : m_char_width(char_width), m_line_height(line_height) {}
    double text_width(const std::string& font, std::string_view text) override;
    double line_height(const std::string& font) override;

private:
    double m_char_width;
    double m_line_height;
};

class HeadlessRenderer : public Renderer {
public:
    explicit HeadlessRenderer(TextMeasure& measure, std::string default_font = "font_default")
        : m_measure(measure), m_font(std::move(default_font)) {}

    void begin_frame() override;
    void end_frame() override;
    void draw_background(const Background& background) override;
    void fade_in_background(const Background& background, double alpha) override;
    void prepare_backgrounds(const std::vector<Background>& soon) override;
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

    // The calls of the last finished frame.
    const std::vector<DrawCall>& frame() const { return m_last; }
    int frames_drawn() const { return m_frames; }
    // Every background ever asked for ahead, once each, in the order first asked.
    const std::vector<Background>& prepared() const { return m_prepared; }

private:
    TextMeasure& m_measure;
    std::string m_font;
    std::vector<DrawCall> m_current;
    std::vector<DrawCall> m_last;
    int m_frames = 0;
    std::vector<Background> m_prepared;
};

}  // namespace summer
