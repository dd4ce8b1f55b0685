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

// The widths kept beside the save for the next start: read back they give what measuring gives;
// a file cut short, of noise, or made with other fonts is ignored, never believed.
TEST_F(GameFonts, KeptWidthsAreTheMeasuredOnesAndABadFileIsIgnored) {
    const std::vector<std::string> texts{"Sophia", "Where did you put the map?", "Chapter 17", "\xC3\xA9t\xC3\xA9"};
    auto widths_in = [&](TtfTextMeasure& m) {
        std::vector<double> got(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) got[i] = m.text_width("font_dialogue", texts[i]);
        return got;
    };
    const std::vector<double> fresh = widths_in(measure);
    testing::TempFolder folder;
    const auto kept = folder.path() / "text-widths.bin";
    measure.save_widths(kept);
    ASSERT_TRUE(std::filesystem::exists(kept));

    auto widths_with = [&](const std::filesystem::path& file) {
        TtfTextMeasure again(catalog, files);
        again.load_widths(file);
        return widths_in(again);
    };
    EXPECT_EQ(widths_with(kept), fresh);

    // Nothing new measured: the file is left as it is.
    {
        TtfTextMeasure again(catalog, files);
        again.load_widths(kept);
        for (const auto& text : texts) again.text_width("font_dialogue", text);
        const auto link = folder.path() / "link";
        std::filesystem::create_hard_link(kept, link);
        again.save_widths(kept);
        EXPECT_EQ(std::filesystem::hard_link_count(kept), 2u);
        std::filesystem::remove(link);
    }

    const auto size = std::filesystem::file_size(kept);
    const auto cut = folder.path() / "cut.bin";
    std::filesystem::copy_file(kept, cut);
    std::filesystem::resize_file(cut, size / 2);
    EXPECT_EQ(widths_with(cut), fresh);
    const auto noise = folder.path() / "noise.bin";
    std::ofstream(noise, std::ios::binary) << std::string(4096, '\x7F');
    EXPECT_EQ(widths_with(noise), fresh);

    // The same font file at another size: the widths are another font's.
    testing::TempFolder other;
    std::filesystem::create_directories(other.path() / "manifest");
    std::filesystem::create_directories(other.path() / "fonts");
    const FontInfo* dialogue = catalog.font("font_dialogue");
    ASSERT_NE(dialogue, nullptr);
    std::filesystem::copy_file(std::filesystem::path(SUMMER_ASSETS_DIR) / dialogue->file, other.path() / dialogue->file);
    std::ofstream(other.path() / "manifest" / "fonts.toml")
        << "[fonts]\nfont_dialogue = { file = \"" << dialogue->file << "\", size = " << dialogue->size * 2 << " }\n";
    DirectoryFileSource other_files(other.path());
    std::vector<ManifestFault> other_faults;
    const AssetCatalog other_catalog = AssetCatalog::load(other_files, other_faults);
    ASSERT_TRUE(other_faults.empty()) << other_faults.front().to_string();
    const auto foreign = folder.path() / "foreign.bin";
    {
        TtfTextMeasure big(other_catalog, other_files);
        for (const auto& text : texts) EXPECT_GT(big.text_width("font_dialogue", text), 0);
        big.save_widths(foreign);
    }
    EXPECT_EQ(widths_with(foreign), fresh);
}

}  // namespace
}  // namespace summer
