// Recording draw calls instead of drawing.
#include "platform/headless/headless_renderer.h"

#include <algorithm>

#include "platform/text_layout.h"

namespace summer {

// Keeps a record of what would have been drawn, and measures text by counting characters. Draw
// calls gather in m_current; end_frame moves them to m_last, so frame() shows a finished frame and
// not the one being built. Text calls copy the current font and carry the rows they were laid out
// in, so a later set_font does not alter them. Backgrounds asked for ahead are kept apart and
// outlive the frames.
double FixedWidthMeasure::text_width(const std::string&, std::string_view text) {
    double characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Steps over a whole UTF-8 sequence, so "né", three bytes long, counts as two characters:
        // 20 wide at the default width of 10.
        i += utf8_sequence_length(static_cast<unsigned char>(text[i]));
        characters += 1;
    }
    return characters * m_char_width;
}

double FixedWidthMeasure::line_height(const std::string&) { return m_line_height; }

// Calls made since the last end_frame are dropped here and never reach frame().
void HeadlessRenderer::begin_frame() { m_current.clear(); }

void HeadlessRenderer::end_frame() {
    m_last = std::move(m_current);
    // A moved-from vector has no promised contents, so it is emptied before the next frame records
    // into it.
    m_current.clear();
    ++m_frames;
}

void HeadlessRenderer::prepare_backgrounds(const std::vector<Background>& soon) {
    for (const Background& background : soon) {
        // A background already asked for keeps its first place in the order; the list is not
        // cleared between frames.
        if (std::find(m_prepared.begin(), m_prepared.end(), background) == m_prepared.end()) {
            m_prepared.push_back(background);
        }
    }
}

void HeadlessRenderer::draw_background(const Background& background) {
    DrawCall call;
    call.kind = DrawCall::Kind::background;
    // An index wins over a name: index 3 is recorded as "3".
    call.name = background.index ? std::to_string(*background.index) : background.name;
    m_current.push_back(std::move(call));
}

void HeadlessRenderer::fade_in_background(const Background& background, double alpha) {
    draw_background(background);
    // The call just recorded is the last one, so only its alpha needs changing. A fade therefore
    // has the same kind as a plain background and differs by alpha alone.
    m_current.back().alpha = alpha;
}

void HeadlessRenderer::draw_sprite(const std::string& sprite, int frame, double x, double y,
                                   double scale_x, double scale_y, double alpha) {
    DrawCall call;
    call.kind = DrawCall::Kind::sprite;
    call.name = sprite;
    call.frame = frame;
    call.x = x;
    call.y = y;
    call.scale_x = scale_x;
    call.scale_y = scale_y;
    call.alpha = alpha;
    m_current.push_back(std::move(call));
}

void HeadlessRenderer::fill_round_rect(double x1, double y1, double x2, double y2, Color color,
                                       double alpha) {
    DrawCall call;
    call.kind = DrawCall::Kind::fill_round_rect;
    call.x = x1;
    call.y = y1;
    // x2 and y2 are the opposite corner, not a width and a height.
    call.x2 = x2;
    call.y2 = y2;
    call.color = color;
    call.alpha = alpha;
    m_current.push_back(std::move(call));
}

void HeadlessRenderer::outline_round_rect(double x1, double y1, double x2, double y2, Color color,
                                          double alpha) {
    DrawCall call;
    call.kind = DrawCall::Kind::outline_round_rect;
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = color;
    call.alpha = alpha;
    m_current.push_back(std::move(call));
}

void HeadlessRenderer::draw_text(double x, double y, const std::string& text, const Corners& colors,
                                 double alpha) {
    DrawCall call;
    call.kind = DrawCall::Kind::text;
    call.x = x;
    call.y = y;
    call.alpha = alpha;
    call.corners = colors;
    call.text = text;
    call.font = m_font;
    // The caller gives no line separation here, so the measure's line height for the current font
    // stands in.
    call.line_separation = m_measure.line_height(m_font);
    call.rows = layout_rows(text, 0, nullptr);
    m_current.push_back(std::move(call));
}

void HeadlessRenderer::draw_text_outline(double x, double y, const std::string& text,
                                         const Corners& colors, double alpha) {
    draw_text(x, y, text, colors, alpha);
    // Everything but the kind is the same as for plain text, so the recorded call is relabelled.
    m_current.back().kind = DrawCall::Kind::text_outline;
}

void HeadlessRenderer::draw_text_wrapped(double x, double y, const std::string& text,
                                         double line_separation, double wrap_width,
                                         const Corners& colors, double alpha) {
    DrawCall call;
    call.kind = DrawCall::Kind::text;
    call.x = x;
    call.y = y;
    call.alpha = alpha;
    call.corners = colors;
    call.text = text;
    call.font = m_font;
    call.wrapped = true;
    call.line_separation = line_separation;
    call.wrap_width = wrap_width;
    const std::string font = m_font;
    // Rows are measured in the font current at this call. At the default width, ten characters
    // fill a wrap width of 100.
    call.rows = layout_rows(text, wrap_width,
                            [&](std::string_view row) { return m_measure.text_width(font, row); });
    m_current.push_back(std::move(call));
}

}  // namespace summer
