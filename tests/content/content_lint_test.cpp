// The game's own chapter files pass the lint with the real manifest and the real dialogue font.
#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/ttf_text_measure.h"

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

}  // namespace
}  // namespace summer
