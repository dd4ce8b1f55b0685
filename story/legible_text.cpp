// Plates, outlines and pills behind the story's texts.
#include "story/legible_text.h"

#include <algorithm>
#include <vector>

#include "platform/contrast.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"

namespace summer {

namespace {

// The darkest ink of the palette's plum family: every name colour reads on a plate this deep.
constexpr Color deep_ink{14, 11, 26};
constexpr Color cream{255, 244, 220};
constexpr Color pill_colour{27, 21, 48};
constexpr Color pill_rim{255, 232, 176};
constexpr double pill_alpha = 0.86;
constexpr double popup_line_separation = 24;
// Used both to lay out the rows for the pill and to draw the text; the two must agree or the pill
// would not fit its message.
constexpr double popup_wrap_width = 784;
constexpr const char* ellipsis = "\xE2\x80\xA6";

// Gives 0 for no rows or only empty ones, which both callers take as a sign to draw no background.
double widest_row(TextMeasure& measure, const std::string& font, const std::vector<std::string>& rows) {
    double widest = 0;
    for (const std::string& row : rows) widest = std::max(widest, measure.text_width(font, row));
    return widest;
}

}  // namespace

Color name_plate_colour(Color name) {
    // A name too dark for the deep plate (dark grey) stands on cream instead.
    if (contrasting_ink(name) == colors::white) return mix(cream, name, 0.08);
    return mix(deep_ink, name, 0.12);
}

std::string fit_with_ellipsis(TextMeasure& measure, const std::string& font, const std::string& text,
                              double max_width) {
    // A max_width of 0, the default of draw_name_on_plate, means no limit.
    if (max_width <= 0 || measure.text_width(font, text) <= max_width) return text;
    // The longest start that fits, found by halving over the character boundaries: a long name
    // from an edited save would otherwise be measured once for every character, every frame.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size();) {
        i = std::min(text.size(), i + utf8_sequence_length(static_cast<unsigned char>(text[i])));
        ends.push_back(i);
    }
    std::size_t fitting = 0;  // how many characters fit
    // The search runs over character counts from 1, hence ends[middle - 1]; it also keeps middle -
    // 1 from wrapping below zero. If 3 of 5 characters fit, it tries 3 (fits), then 4 (too wide),
    // and stops with fitting at 3.
    std::size_t low = 1;
    std::size_t high = ends.size();
    while (low <= high) {
        const std::size_t middle = low + (high - low) / 2;
        if (measure.text_width(font, text.substr(0, ends[middle - 1]) + ellipsis) > max_width) {
            high = middle - 1;
        } else {
            fitting = middle;
            low = middle + 1;
        }
    }
    // When not even one character fits, the ellipsis stands alone, even if it is itself wider than
    // max_width.
    return text.substr(0, fitting > 0 ? ends[fitting - 1] : 0) + ellipsis;
}

void draw_name_on_plate(Renderer& renderer, TextMeasure& measure, double x, double y,
                        const std::string& name, const Corners& colors, double max_width) {
    const std::string& font = renderer.current_font();
    const std::string shown = fit_with_ellipsis(measure, font, name, max_width);
    // The name is already cut to width, so no wrapping is asked for; the rows are needed because a
    // "#" in a name breaks it, and the plate must be as tall as all its rows.
    const auto rows = layout_rows(shown, 0, nullptr);
    const double width = widest_row(measure, font, rows);
    // An empty name leaves neither plate nor text.
    if (width <= 0) return;
    const double height = measure.line_height(font) * static_cast<double>(rows.size());
    const Color plate = name_plate_colour(colors.top_left);
    // Plate first, then its rim, the text's outline and the text, as each is painted over the one
    // before.
    renderer.fill_round_rect(x - 8, y + 1, x + width + 8, y + height - 1, plate, 1);
    renderer.outline_round_rect(x - 8, y + 1, x + width + 8, y + height - 1, mix(plate, colors.top_left, 0.5), 1);
    renderer.draw_text_outline(x, y, shown, colors, 1);
    renderer.draw_text(x, y, shown, colors, 1);
}

void draw_popup_message(Renderer& renderer, TextMeasure& measure, double x, double y,
                        const std::string& message, double alpha) {
    const std::string font = renderer.current_font();
    const auto rows = layout_rows(message, popup_wrap_width,
                                  [&](std::string_view row) { return measure.text_width(font, row); });
    const double width = widest_row(measure, font, rows);
    if (width > 0) {
        // Row starts lie 24 px apart and the last row adds one line height: three rows end at y +
        // 48 plus that height. A width above 0 means there is at least one row, so size() - 1
        // cannot wrap.
        const double bottom = y + popup_line_separation * static_cast<double>(rows.size() - 1) + measure.line_height(font);
        renderer.fill_round_rect(x - 12, y - 1, x + width + 12, bottom + 2, pill_colour, pill_alpha * alpha);
        renderer.outline_round_rect(x - 12, y - 1, x + width + 12, bottom + 2, pill_rim, 0.8 * alpha);
    }
    // The shadow is the same text one pixel right and down, drawn first so that the bright text
    // covers it.
    renderer.draw_text_wrapped(x + 1, y + 1, message, popup_line_separation, popup_wrap_width,
                               Corners::all(colors::black), alpha);
    renderer.draw_text_wrapped(x, y, message, popup_line_separation, popup_wrap_width,
                               Corners{colors::white, colors::silver, colors::white, colors::silver}, alpha);
}

}  // namespace summer
