// The game's own chapter files pass the lint with the real manifest and the real dialogue font.
#include <fstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/ttf_text_measure.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

TEST(ContentLint, TheChapterFilesHaveNoFault) {
    const DirectoryFileSource files(SUMMER_ASSETS_DIR);
    std::vector<ManifestFault> manifest_faults;
    const AssetCatalog assets = AssetCatalog::load(files, manifest_faults);
    TtfTextMeasure measure(assets, files);
    ASSERT_EQ(measure.check("font_dialogue"), std::nullopt);
    const auto faults = lint_content_folder(std::string(SUMMER_SOURCE_DIR) + "/content/chapters", assets, measure);
    // Until the story backgrounds are in the manifest, their names cannot be checked.
    const bool no_backgrounds = assets.numbered_backgrounds().empty();
    std::vector<std::string> remaining;
    for (const auto& fault : faults) {
        if (!(no_backgrounds && fault.find(": unknown background ") != std::string::npos)) remaining.push_back(fault);
    }
    EXPECT_EQ(remaining, std::vector<std::string>{});
    if (no_backgrounds && !HasFailure()) GTEST_SKIP() << "no story backgrounds in the manifest yet: background names unchecked";
}

// A copy of the story with a line in Japanese, an option label in Arabic and a title in Greek:
// the game's fonts draw none of them, so each is a fault at its own line, naming the characters
// the font lacks (the first few, and how many more). The rest of the copy still passes.
TEST(ContentLint, ACharacterTheFontCannotDrawIsAFaultAtItsLine) {
    namespace fs = std::filesystem;
    const testing::TempFolder copy;
    fs::copy(fs::path(SUMMER_SOURCE_DIR) / "content", copy.path(), fs::copy_options::recursive);
    const fs::path chapter = copy.path() / "chapters" / "chapter_02.toml";
    std::string text;
    {
        std::ifstream in(chapter, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto replace = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("line = \"It's five forty. The sun is not awake. The sun is a reasonable person.\"",
            "line = \"五時四十分。太陽はまだ寝ている。\"");
    replace("label = \"Friendly\"", "label = \"ودود\"");
    replace("title = \"  The Lake\"", "title = \"  Λίμνη\"");
    std::ofstream(chapter, std::ios::binary) << text;

    const DirectoryFileSource files(SUMMER_ASSETS_DIR);
    std::vector<ManifestFault> manifest_faults;
    const AssetCatalog assets = AssetCatalog::load(files, manifest_faults);
    TtfTextMeasure measure(assets, files);
    const auto faults = lint_content_folder(copy.path() / "chapters", assets, measure);
    const std::string file = chapter.string();
    EXPECT_EQ(faults, (std::vector<std::string>{
                          file + ":3: the title has characters that the font font_chapter_title has no glyph for "
                                 "(the game would draw boxes): Λ (U+039B), ί (U+03AF), μ (U+03BC), ν (U+03BD) and η "
                                 "(U+03B7)",
                          file + ":18: the line has characters that the font font_dialogue has no glyph for (the "
                                 "game would draw boxes): 五 (U+4E94), 時 (U+6642), 四 (U+56DB), 十 (U+5341), 分 "
                                 "(U+5206), 。 (U+3002) and 9 more",
                          file + ":59: option a label has characters that the font font_dialogue has no glyph for "
                                 "(the game would draw boxes): و (U+0648) and د (U+062F)",
                      }));
}

}  // namespace
}  // namespace summer
