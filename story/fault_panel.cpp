// Drawing the reload's faults.
#include "story/fault_panel.h"

#include <cmath>

#include "platform/color.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"
#include "story/dialogue.h"

namespace summer {

namespace {
// Faults are wrapped into rows first, because the panel's height follows from how many rows are
// kept. The panel is then placed upwards from its fixed bottom edge, and the title, the rows and
// the count of faults left out are drawn downwards from its top. The renderer's font is shared
// state, so it is changed for the panel and put back at the end.
constexpr Color panel_colour{48, 10, 14};
constexpr Color rim_colour{255, 120, 110};
constexpr Color title_colour{255, 214, 120};
}  // namespace

void draw_fault_panel(Renderer& renderer, TextMeasure& measure, const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    const std::string font_before = renderer.current_font();
    renderer.set_font(DialogueBox::font);
    // Measures in the font the rows are drawn in, so the wrapping matches what is shown.
    const auto width = [&](std::string_view row) { return measure.text_width(DialogueBox::font, row); };
    // With the present sizes this is (540 - 132 - 20 - 26) / 22 = 16.45, so 16 rows.
    const int room = static_cast<int>(std::floor(
        (FaultPanel::bottom - FaultPanel::highest_top - 2 * FaultPanel::padding - FaultPanel::title_height) /
        FaultPanel::row_height));
    // As many faults as the room holds, whole; the last row is kept for "and N more" while faults
    // are left over.
    std::vector<std::string> rows;
    std::size_t shown = 0;
    for (; shown < faults.size(); ++shown) {
        const auto fault_rows = layout_rows(faults[shown], FaultPanel::wrap_width, width);
        // With 15 of 16 rows used, a one-row fault fits if it is the last; otherwise it needs 2
        // and waits. The first fault is taken whatever its length.
        const std::size_t needs = fault_rows.size() + (shown + 1 < faults.size() ? 1 : 0);
        if (rows.size() + needs > static_cast<std::size_t>(room) && shown > 0) break;
        rows.insert(rows.end(), fault_rows.begin(), fault_rows.end());
    }
    // Only a first fault longer than the room gets here, as later ones are checked before they are
    // added.
    if (rows.size() > static_cast<std::size_t>(room)) rows.resize(static_cast<std::size_t>(room));
    const std::size_t more = faults.size() - shown;
    const std::size_t lines = rows.size() + (more > 0 ? 1 : 0);
    // One line gives 540 - 20 - 26 - 22 = 472; its row then starts at 508 and ends at 530, leaving
    // the lower padding.
    const double top = FaultPanel::bottom - 2 * FaultPanel::padding - FaultPanel::title_height -
                       static_cast<double>(lines) * FaultPanel::row_height;
    renderer.fill_round_rect(FaultPanel::left, top, FaultPanel::right, FaultPanel::bottom, panel_colour, 0.94);
    renderer.outline_round_rect(FaultPanel::left, top, FaultPanel::right, FaultPanel::bottom, rim_colour, 1);
    const double title_y = top + FaultPanel::padding;
    renderer.draw_text(FaultPanel::text_x, title_y, FaultPanel::title, Corners::all(title_colour), 1);
    double y = title_y + FaultPanel::title_height;
    for (const std::string& row : rows) {
        renderer.draw_text(FaultPanel::text_x, y, row, Corners::all(colors::white), 1);
        y += FaultPanel::row_height;
    }
    // By now `y` is just below the last row drawn.
    if (more > 0) {
        renderer.draw_text(FaultPanel::text_x, y,
                           "and " + std::to_string(more) + (more == 1 ? " more fault" : " more faults") +
                               ", all of them on standard error",
                           Corners::all(colors::silver), 1);
    }
    if (!font_before.empty()) renderer.set_font(font_before);
}

}  // namespace summer
