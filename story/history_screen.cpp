// Laying out and scrolling the history. Rows are laid out once per change of the log and scrolled
// a whole row at a time, so that no row is ever cut at the panel's edge.
#include "story/history_screen.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"
#include "platform/trace.h"
#include "story/chapter_controller.h"
#include "story/dialogue.h"
#include "story/reading_comforts.h"
#include "story/speakers.h"

namespace summer {

namespace {

constexpr const char* title = "History";
constexpr const char* hint = "Tap outside or press Escape to go back";
constexpr Color panel_colour{12, 28, 44};
constexpr Color rim_colour{255, 232, 176};
constexpr Color picked_colour{255, 210, 120};
constexpr Color marker_colour{255, 138, 92};
// Rows moved per scroll event; on_scroll looks only at the sign of the amount, so a hard spin and
// a light one move the same three rows.
constexpr int wheel_rows = 3;

}  // namespace

// Depth 1000 keeps the screen above the quick bar's buttons, which sit at 50.
HistoryScreen::HistoryScreen() : Entity("history") { depth = 1000; }

void HistoryScreen::on_create() {
    layout();
    m_first = last_first();
}

// The highest value m_first may take, so that the last page is full: 30 rows give 30 - 19 = 11,
// while 19 rows or fewer give 0 and nothing scrolls.
int HistoryScreen::last_first() const { return std::max(0, static_cast<int>(m_rows.size()) - visible_rows); }

// Rebuilds m_rows from the reading log, but only when the log's count of added lines differs from
// the one laid out last; that makes it cheap enough to run at every draw. Without a Reading the
// rows stay as they were.
void HistoryScreen::layout() {
    Reading* reading = reading_of(engine());
    if (!reading) return;
    const ReadingLog& log = reading->log();
    if (log.lines_added() == m_laid_out) return;
    // Has to be asked before m_rows is cleared, because at_bottom() depends on the row count. The
    // all-ones start value of m_laid_out means nothing was laid out yet, which counts as being at
    // the bottom.
    const bool was_at_bottom = m_laid_out == ~std::uint64_t{0} || at_bottom();
    m_laid_out = log.lines_added();
    m_rows.clear();
    TextMeasure& measure = engine().measure();
    const ChapterController* chapter = chapter_controller_in_scene(engine());
    const Cast* cast = chapter && chapter->script().cast ? chapter->script().cast.get() : nullptr;
    // Measures in the font that on_draw sets before drawing, so the rows break where the drawn
    // text needs it.
    const MeasureRow width = [&](std::string_view row) { return measure.text_width(DialogueBox::font, row); };
    for (const HistoryEntry& entry : log.history()) {
        // A gap row goes before each entry but the first, so the list neither starts nor ends with
        // an empty row. It takes a full row's height and counts in scrolling.
        if (!m_rows.empty()) m_rows.push_back({"", colors::white, Row::Kind::gap});
        if (entry.picked) {
            for (std::string& row : layout_rows(entry.text, wrap_width - text_indent, width)) {
                m_rows.push_back({std::move(row), picked_colour, Row::Kind::picked});
            }
            continue;
        }
        if (!entry.name.empty()) {
            // The colour is found by entry.speaker, while the text shown is entry.name. With no
            // chapter, no cast or no such speaker, the name is white.
            const Speaker* speaker = cast ? cast->find(entry.speaker) : nullptr;
            // A name can hold a "#" too: it breaks the name's row as it breaks it on the story screen.
            for (std::string& row : layout_rows(entry.name, 0, width)) {
                m_rows.push_back({std::move(row), speaker ? speaker->color : colors::white, Row::Kind::name});
            }
        }
        for (std::string& row : layout_rows(entry.text, wrap_width, width)) {
            m_rows.push_back({std::move(row), colors::white, Row::Kind::line});
        }
    }
    // A view that stood at the bottom follows the new lines; any other keeps its first row,
    // clamped in case the log now gives fewer rows.
    if (was_at_bottom) m_first = last_first();
    m_first = std::clamp(m_first, 0, last_first());
}

void HistoryScreen::scroll_by(int rows) { m_first = std::clamp(m_first + rows, 0, last_first()); }

void HistoryScreen::close() {
    Engine& engine = this->engine();
    engine.trace().emit("history", {TraceField::word("action", "close")});
    engine.clear_modal();
    engine.destroy(*this);
}

void HistoryScreen::on_tap(double x, double y) {
    // The left and top edges belong to the panel, the right and bottom ones do not: a tap at x =
    // 40 stays, one at x = 760 closes.
    if (x < left || x >= right || y < top || y >= bottom) close();
}

void HistoryScreen::on_key(Key key) {
    switch (key) {
        case Key::escape:
        case Key::back:
            close();
            break;
        case Key::page_down:
            // With 40 rows m_first goes 0, 18, 21, and the third press closes. A history that fits
            // on one page is at its bottom from the start, so the first press closes it.
            if (at_bottom()) {
                close();
            } else {
                // One row less than a page, so the last row read stays in view as the first of the
                // next page.
                scroll_by(visible_rows - 1);
            }
            break;
        case Key::page_up:
            scroll_by(-(visible_rows - 1));
            break;
        case Key::up:
            scroll_by(-1);
            break;
        case Key::down:
            scroll_by(1);
            break;
        default:
            break;
    }
}

// Back in time is up the page.
void HistoryScreen::on_scroll(double rows) { scroll_by(rows > 0 ? -wheel_rows : rows < 0 ? wheel_rows : 0); }

void HistoryScreen::on_draw(Renderer& renderer) {
    // Lines added since the last draw are taken in here, before m_first and the row count are used
    // below.
    layout();
    // Kept as a copy, since set_font below changes the current font. It is put back at the end
    // because other drawing, such as the name label, uses whatever font was set last.
    const std::string font_before = renderer.current_font();
    renderer.fill_round_rect(0, 0, Engine::screen_width, Engine::screen_height, colors::black, 0.55);
    renderer.fill_round_rect(left, top, right, bottom, panel_colour, 0.94);
    renderer.outline_round_rect(left, top, right, bottom, rim_colour, 1);
    renderer.set_font(DialogueBox::font);
    const Corners heading{colors::white, colors::silver, colors::white, colors::silver};
    renderer.draw_text(text_x, top + 14, title, heading, 1);
    renderer.draw_text(right - 24 - engine().measure().text_width(DialogueBox::font, hint), top + 14, hint,
                       Corners::all(colors::silver), 1);
    const int last = std::min(static_cast<int>(m_rows.size()), m_first + visible_rows);
    for (int i = m_first; i < last; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        // Counted from the first row in view: the 19th starts at 84 + 18 * 24 = 516 and ends at
        // 540, inside the panel's bottom of 564.
        const double y = rows_top + (i - m_first) * row_height;
        switch (row.kind) {
            case Row::Kind::gap:
                break;
            case Row::Kind::name:
                // The outline keeps a dark name colour readable on the dark panel.
                renderer.draw_text_outline(text_x, y, row.text, Corners::all(row.color), 1);
                renderer.draw_text(text_x, y, row.text, Corners::all(row.color), 1);
                break;
            case Row::Kind::line:
                renderer.draw_text(text_x + text_indent, y, row.text, heading, 1);
                break;
            case Row::Kind::picked:
                // Only the first row of a wrapped option gets the marker. The row before is looked
                // up in the whole list, not in the view, so a page that starts in the middle of an
                // option shows no false marker. Two options in a row are told apart by the gap
                // between them.
                if (i == 0 || m_rows[static_cast<std::size_t>(i - 1)].kind != Row::Kind::picked) {
                    renderer.fill_round_rect(text_x, y + 6, text_x + 10, y + 18, marker_colour, 1);
                }
                renderer.draw_text(text_x + text_indent, y, row.text, Corners::all(row.color), 1);
                break;
        }
    }
    if (m_rows.empty()) renderer.draw_text(text_x, rows_top, "Nothing read yet.", heading, 1);
    // Where the view stands in the whole history.
    if (last_first() > 0) {
        const double track_top = rows_top;
        const double track_bottom = rows_top + visible_rows * row_height;
        // The thumb covers the same share of the track as the view does of the rows. With 38 rows
        // and m_first at 19, the 456 px track from 84 to 540 gets a thumb from 312 to 540.
        const double span = track_bottom - track_top;
        const double total = static_cast<double>(m_rows.size());
        const double y1 = track_top + span * m_first / total;
        const double y2 = track_top + span * (m_first + visible_rows) / total;
        renderer.fill_round_rect(right - 14, track_top, right - 10, track_bottom, colors::dark_grey, 1);
        renderer.fill_round_rect(right - 15, y1, right - 9, y2, rim_colour, 1);
    }
    if (!font_before.empty()) renderer.set_font(font_before);
}

}  // namespace summer
