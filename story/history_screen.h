// The history screen: the lines read lately over the story, newest at the bottom, each under its
// speaker's name in the speaker's colour, the options picked marked. It is modal while it is open
// and changes nothing of the story: a tap outside its panel, Back, Escape, or Page Down at the
// bottom closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/entity.h"

namespace summer {

class HistoryScreen : public Entity {
public:
    HistoryScreen();
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_key(Key key) override;
    void on_scroll(double rows) override;
    void on_draw(Renderer& renderer) override;
    int still_ticks() const override { return still_for_good; }  // moves only when scrolled

    // The panel and its rows, on the 800 x 600 screen.
    static constexpr double left = 40, top = 36, right = 760, bottom = 564;
    static constexpr double rows_top = 84, row_height = 24, text_x = 64, text_indent = 16;
    static constexpr int visible_rows = 19;
    static constexpr double wrap_width = 640;

    struct Row {
        std::string text;
        Color color;
        enum class Kind { name, line, picked, gap } kind = Kind::line;
    };
    const std::vector<Row>& rows() const { return m_rows; }
    int first_row() const { return m_first; }
    bool at_bottom() const { return m_first >= last_first(); }

private:
    void layout();
    int last_first() const;
    void scroll_by(int rows);
    void close();

    std::vector<Row> m_rows;
    std::uint64_t m_laid_out = ~std::uint64_t{0};
    int m_first = 0;
};

}  // namespace summer
