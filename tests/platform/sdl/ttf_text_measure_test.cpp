// Measuring with the game's real fonts, without a window: the dialogue font's rows fit the
// dialogue box, and wrapping with this measure keeps every row inside the wrap width.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/ttf_text_measure.h"
#include "platform/text_layout.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

struct GameFonts : ::testing::Test {
    DirectoryFileSource files{SUMMER_ASSETS_DIR};
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    TtfTextMeasure measure{catalog, files};
};

TEST_F(GameFonts, EveryGameFontOpens) {
    for (const char* font : {"font_default", "font_dialogue", "font_chapter", "font_chapter_title"}) {
        EXPECT_FALSE(measure.check(font)) << font << ": " << measure.check(font).value_or("");
        EXPECT_GT(measure.text_width(font, "Chapter 01"), 0) << font;
    }
}

TEST_F(GameFonts, DialogueRowsFitTheirSeparationAndFourRowsFitTheBox) {
    const double row = measure.row_height("font_dialogue");
    EXPECT_GT(row, 12);
    EXPECT_LE(row, 24);
    // The line starts at y 24 with rows 24 apart; the panel ends at y 124.
    EXPECT_LE(24 + 3 * 24 + row, 124);
}

TEST_F(GameFonts, WidthsGrowWithTheTextAndAnEmptyRowIsZero) {
    EXPECT_EQ(measure.text_width("font_dialogue", ""), 0);
    const double one = measure.text_width("font_dialogue", "Sophia");
    const double two = measure.text_width("font_dialogue", "Sophia Sophia");
    EXPECT_GT(two, 2 * one);
    EXPECT_GT(measure.text_width("font_chapter", "Sophia"), one);
}

TEST_F(GameFonts, AnUnknownFontMeasuresInTheDefaultFont) {
    EXPECT_EQ(measure.text_width("font_nobody_made", "Summer"), measure.text_width("font_default", "Summer"));
    EXPECT_TRUE(measure.check("font_nobody_made"));
}

TEST_F(GameFonts, WrappedRowsStayInsideTheWrapWidth) {
    const std::string line =
        "I wake up before the alarm, and for a moment I forget where I am: the cabin smells of pine "
        "and lake water, someone is singing badly outside, and the whole summer lies ahead.";
    const auto rows = layout_rows(line, 775, [&](std::string_view row) {
        return measure.text_width("font_dialogue", row);
    });
    ASSERT_GE(rows.size(), 2u);
    for (const auto& row : rows) EXPECT_LE(measure.text_width("font_dialogue", row), 775) << row;
}

}  // namespace
}  // namespace summer
