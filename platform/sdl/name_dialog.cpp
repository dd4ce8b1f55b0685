// Editing and drawing the name prompt.
#include "platform/sdl/name_dialog.h"

#include <algorithm>

#include "platform/renderer.h"
#include "platform/text_layout.h"

namespace summer {

namespace {

// The start of the code point that ends at offset (UTF-8 continuation bytes are 10xxxxxx).
std::size_t previous_character(const std::string& text, std::size_t offset) {
    if (offset == 0) return 0;
    std::size_t i = offset - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

std::size_t next_character(const std::string& text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    return std::min(text.size(),
                    offset + utf8_sequence_length(static_cast<unsigned char>(text[offset])));
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

constexpr Color panel_colour{27, 69, 96};
constexpr Color rim_colour{255, 232, 176};
constexpr Color field_colour{255, 244, 220};
constexpr Color ink{43, 33, 64};
constexpr Color selection_colour{143, 211, 244};
constexpr Color ok_colour{168, 58, 38};  // deep coral: cream reads on it at 5.8:1
constexpr Color cancel_colour{42, 111, 143};
constexpr Color cream{255, 244, 220};

}  // namespace

NameDialog::NameDialog(std::string message, std::string prefilled)
    : m_message(std::move(message)), m_prefilled(prefilled), m_text(std::move(prefilled)) {
    m_caret = m_text.size();
}

void NameDialog::type(std::string_view utf8) {
    if (m_selected) {
        m_text.clear();
        m_caret = 0;
        m_selected = false;
    }
    // Whole characters up to the most (a paste or an IME may bring several at once).
    std::size_t room = most_characters - std::min(most_characters, character_count(m_text));
    std::size_t taken = 0;
    while (taken < utf8.size() && room > 0) {
        taken = std::min(utf8.size(), taken + utf8_sequence_length(static_cast<unsigned char>(utf8[taken])));
        --room;
    }
    m_text.insert(m_caret, utf8.substr(0, taken));
    m_caret += taken;
    m_preview.clear();
}

void NameDialog::backspace() {
    if (m_selected) {
        m_text.clear();
        m_caret = 0;
        m_selected = false;
        return;
    }
    const std::size_t start = previous_character(m_text, m_caret);
    m_text.erase(start, m_caret - start);
    m_caret = start;
}

void NameDialog::caret_left() {
    if (!m_selected) m_caret = previous_character(m_text, m_caret);
    m_selected = false;
}

void NameDialog::caret_right() {
    if (!m_selected) m_caret = next_character(m_text, m_caret);
    m_selected = false;
}

void NameDialog::caret_home() {
    m_caret = 0;
    m_selected = false;
}

void NameDialog::caret_end() {
    m_caret = m_text.size();
    m_selected = false;
}

void NameDialog::tap(double x, double y) {
    if (ok_button.contains(x, y)) {
        accept();
    } else if (cancel_button.contains(x, y)) {
        cancel();
    } else if (field.contains(x, y) && m_selected) {
        m_selected = false;
        m_caret = m_text.size();
    }
}

NameDialog::Look NameDialog::look(std::uint64_t frame) const {
    return {m_text, m_preview, m_caret, m_selected, caret_shown(frame)};
}

std::uint64_t NameDialog::frames_to_blink(std::uint64_t frame) const {
    if (m_selected) return 0;
    return blink_frames - frame % blink_frames;
}

void NameDialog::draw(Renderer& r, TextMeasure& measure, std::uint64_t frame) const {
    const std::string previous_font = r.current_font();
    r.set_font("font_default");
    // Past the screen edges, so that the rounded corners of the dimming stay out of sight.
    r.fill_round_rect(-20, -20, 820, 620, Color{0, 0, 0}, 0.45);
    r.fill_round_rect(panel.x1, panel.y1, panel.x2, panel.y2, panel_colour, 0.96);
    r.outline_round_rect(panel.x1, panel.y1, panel.x2, panel.y2, rim_colour, 1);
    r.draw_text(panel.x1 + 30, panel.y1 + 28, m_message, Corners::all(cream), 1);

    r.fill_round_rect(field.x1, field.y1, field.x2, field.y2, field_colour, 1);
    r.outline_round_rect(field.x1, field.y1, field.x2, field.y2, rim_colour, 1);
    const double text_x = field.x1 + 12;
    const double text_y = field.y1 + 12;
    // The field shows the text as one row: a "#" would start a row in the game's own drawing.
    std::string shown = m_text;
    for (char& c : shown) {
        if (c == '#') c = ' ';
    }
    auto width = [&](std::string_view row) { return measure.text_width("font_default", row); };
    // A name wider than the field shows its end, where the caret usually is: the first character
    // from which the rest fits, found by halving (a long name from an edited save would cost a
    // measure of every ending each frame).
    const double room = field.x2 - field.x1 - 24;
    std::size_t first = 0;
    if (width(shown) > room) {
        std::size_t low = 0;  // the rest from here does not fit
        std::size_t high = shown.size();  // the rest from here fits
        while (next_character(shown, low) < high) {
            std::size_t middle = low + (high - low) / 2;
            while (middle > low && (static_cast<unsigned char>(shown[middle]) & 0xC0) == 0x80) --middle;
            if (middle == low) middle = next_character(shown, low);
            if (width(std::string_view(shown).substr(middle)) > room) {
                low = middle;
            } else {
                high = middle;
            }
        }
        first = high;
    }
    shown.erase(0, first);
    const std::size_t caret = m_caret > first ? m_caret - first : 0;
    const double caret_x = text_x + width(std::string_view(shown).substr(0, caret));
    if (m_selected && !shown.empty()) {
        r.fill_round_rect(text_x - 2, text_y - 2, text_x + width(shown) + 2, text_y + 26,
                          selection_colour, 1);
    }
    r.draw_text(text_x, text_y, shown, Corners::all(ink), 1);
    if (!m_preview.empty()) {
        r.draw_text(caret_x, text_y, m_preview, Corners::all(Color{120, 110, 140}), 1);
    }
    if (caret_shown(frame)) {
        r.fill_round_rect(caret_x, text_y - 1, caret_x + 2, text_y + 25, ink, 1);
    }

    r.fill_round_rect(cancel_button.x1, cancel_button.y1, cancel_button.x2, cancel_button.y2,
                      cancel_colour, 1);
    r.outline_round_rect(cancel_button.x1, cancel_button.y1, cancel_button.x2, cancel_button.y2,
                         rim_colour, 1);
    r.draw_text(cancel_button.x1 + 52, cancel_button.y1 + 14, "Cancel", Corners::all(cream), 1);
    r.fill_round_rect(ok_button.x1, ok_button.y1, ok_button.x2, ok_button.y2, ok_colour, 1);
    r.outline_round_rect(ok_button.x1, ok_button.y1, ok_button.x2, ok_button.y2, rim_colour, 1);
    r.draw_text(ok_button.x1 + 72, ok_button.y1 + 14, "OK", Corners::all(cream), 1);
    r.set_font(previous_font);
}

}  // namespace summer
