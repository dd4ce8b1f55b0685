// Recording, comparing and replaying frames.
#include "platform/draw_list.h"

#include <algorithm>
#include <iterator>

namespace summer {

// Hands out the next slot. Entries of m_calls at or past m_size are left from earlier use and are
// taken again before the list grows: with m_size 3 and five entries, the call goes into entry 3
// and m_size becomes 4. Fill the returned reference before the next add, which may grow m_calls.
DrawList::Call& DrawList::add(Call::Kind kind) {
    if (m_size == m_calls.size()) m_calls.emplace_back();
    Call& call = m_calls[m_size++];
    // As a new call, but with the strings' storage kept.
    call.kind = kind;
    call.name.clear();
    call.font.clear();
    // The recording methods set only the fields they use, so whatever is not reset here would stay
    // from the call that held the slot before.
    call.number = 0;
    std::fill(std::begin(call.values), std::end(call.values), 0.0);
    call.colors = {};
    return call;
}

// Rotates instead of erasing, so the dropped calls land behind m_size, where add reuses them.
// Dropping 2 from A B C D gives C D A B with m_size 2. The kept calls stay in order.
void DrawList::drop_first(std::size_t count) {
    // Without this limit a larger count would rotate past the recorded calls and wrap the unsigned
    // m_size.
    count = std::min(count, m_size);
    const auto first = m_calls.begin();
    std::rotate(first, first + static_cast<std::ptrdiff_t>(count), first + static_cast<std::ptrdiff_t>(m_size));
    m_size -= count;
}

void DrawList::background(const Background& background, double alpha) {
    Call& call = add(Call::Kind::background);
    call.name = background.name;
    call.number = background.index.value_or(-1);
    // Replay goes by this flag, not by the -1 in number, to choose between a numbered and a named
    // background.
    call.values[0] = background.index ? 1 : 0;
    call.values[1] = alpha;
}

void DrawList::sprite(const std::string& sprite, int frame, double x, double y, double scale_x,
                      double scale_y, double alpha) {
    Call& call = add(Call::Kind::sprite);
    call.name = sprite;
    call.number = frame;
    call.values[0] = x;
    call.values[1] = y;
    call.values[2] = scale_x;
    call.values[3] = scale_y;
    call.values[4] = alpha;
}

// Alpha sits in values[4], as for sprites and texts; replay reads the values by position, so a
// slot moved here must move there too.
DrawList::Call& DrawList::add_rect(Call::Kind kind, double x1, double y1, double x2, double y2, Color color,
                                   double alpha) {
    Call& call = add(kind);
    call.values[0] = x1;
    call.values[1] = y1;
    call.values[2] = x2;
    call.values[3] = y2;
    call.values[4] = alpha;
    call.colors = Corners::all(color);
    return call;
}

// Each text call carries its own font, so it still draws correctly after drop_first has removed
// calls before it. Slots 2 and 3 stay zero unless text_wrapped fills them.
DrawList::Call& DrawList::add_text(Call::Kind kind, const std::string& font, double x, double y,
                                   const std::string& text, const Corners& colors, double alpha) {
    Call& call = add(kind);
    call.name = text;
    call.font = font;
    call.values[0] = x;
    call.values[1] = y;
    call.values[4] = alpha;
    call.colors = colors;
    return call;
}

void DrawList::fill_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
    add_rect(Call::Kind::fill, x1, y1, x2, y2, color, alpha);
}

void DrawList::outline_round_rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
    add_rect(Call::Kind::outline, x1, y1, x2, y2, color, alpha);
}

void DrawList::text(const std::string& font, double x, double y, const std::string& text, const Corners& colors,
                    double alpha) {
    add_text(Call::Kind::text, font, x, y, text, colors, alpha);
}

void DrawList::text_wrapped(const std::string& font, double x, double y, const std::string& text,
                            double line_separation, double wrap_width, const Corners& colors, double alpha) {
    Call& call = add_text(Call::Kind::text_wrapped, font, x, y, text, colors, alpha);
    call.values[2] = line_separation;
    call.values[3] = wrap_width;
}

void DrawList::text_outline(const std::string& font, double x, double y, const std::string& text,
                            const Corners& colors, double alpha) {
    add_text(Call::Kind::text_outline, font, x, y, text, colors, alpha);
}

void DrawList::replay(Renderer& renderer) const {
    for (std::size_t i = 0; i < m_size; ++i) {
        const Call& call = m_calls[i];
        const double* v = call.values;
        switch (call.kind) {
            case Call::Kind::background: {
                const Background background =
                    v[0] != 0 ? Background::numbered(call.number) : Background::named(call.name);
                // An alpha of 1 or more is a plain draw; 0.5, say, goes through the fade.
                if (v[1] >= 1) {
                    renderer.draw_background(background);
                } else {
                    renderer.fade_in_background(background, v[1]);
                }
                break;
            }
            case Call::Kind::sprite:
                renderer.draw_sprite(call.name, call.number, v[0], v[1], v[2], v[3], v[4]);
                break;
            case Call::Kind::fill:
                renderer.fill_round_rect(v[0], v[1], v[2], v[3], call.colors.top_left, v[4]);
                break;
            case Call::Kind::outline:
                renderer.outline_round_rect(v[0], v[1], v[2], v[3], call.colors.top_left, v[4]);
                break;
            case Call::Kind::text:
                renderer.set_font(call.font);
                renderer.draw_text(v[0], v[1], call.name, call.colors, v[4]);
                break;
            case Call::Kind::text_wrapped:
                renderer.set_font(call.font);
                renderer.draw_text_wrapped(v[0], v[1], call.name, v[2], v[3], call.colors, v[4]);
                break;
            case Call::Kind::text_outline:
                renderer.set_font(call.font);
                renderer.draw_text_outline(v[0], v[1], call.name, call.colors, v[4]);
                break;
        }
    }
}

void ChangedFrameRenderer::begin_frame() {
    m_frame.clear();
    // The count belongs to one frame's list: carried over, it would make end_frame drop calls from
    // the next one.
    m_covered = 0;
}

void ChangedFrameRenderer::end_frame() {
    ++m_frames;
    // Dropping comes before the comparison, so a difference only among the dropped calls does not
    // cause a redraw.
    if (m_covered > 0 && !m_backend.shows_beyond_screen()) m_frame.drop_first(m_covered);
    const bool changed = !(m_frame == m_drawn);
    if (changed) ++m_frames_changed;
    // An unchanged frame is still sent when the backend reports its last one outdated; that raises
    // m_frames_drawn but not m_frames_changed.
    if (!changed && !m_backend.last_frame_outdated()) return;
    m_backend.begin_frame();
    m_frame.replay(m_backend);
    m_backend.set_font(m_font);  // the font the frame left current, as if drawn directly
    m_backend.end_frame();
    // The list just sent becomes the one the next frame is compared with, and the older list is
    // left for begin_frame to clear.
    std::swap(m_frame, m_drawn);
    m_new_picture = true;
    ++m_frames_drawn;
}

// Reading resets the flag, so several frames drawn between two calls are reported once.
bool ChangedFrameRenderer::take_new_picture() {
    const bool fresh = m_new_picture;
    m_new_picture = false;
    return fresh;
}

}  // namespace summer
