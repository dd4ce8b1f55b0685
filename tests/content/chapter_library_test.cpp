// Reading the chapter folder: every file is checked, a stray file is named, a chapter without its
// file plays a stand-in that still leads to the next scene.
#include "content/chapter_library.h"

#include <fstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/file_source.h"
#include "platform/headless/headless_renderer.h"
#include "tests/story/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string fixture_text(const std::string& name) {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/tests/story/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChapterLibrary, NamesAStrayFileAndANumberThatDoesNotMatchTheFileName) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "chapters");
    write(folder.path() / "chapters" / "chapter_12.toml", fixture_text("branches.toml"));
    write(folder.path() / "chapters" / "chapter_10.toml", fixture_text("branches.toml"));  // says 12
    write(folder.path() / "chapters" / "chapter_1.toml", "number = 1\n");
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    for (const auto& fault : lint_chapter_folder(folder.path(), assets, measure)) faults.push_back(fault.to_string());
    const std::string chapters = (folder.path() / "chapters").string();
    EXPECT_EQ(faults, (std::vector<std::string>{
                          chapters + "/chapter_10.toml:4: the file of chapter 10 says number = 12",
                          chapters + "/chapter_10.toml:25: chapter 10 has no choice at frame 3 in the "
                                     "effects table, so a pick there records nothing",
                          chapters + "/chapter_1.toml:1: not a chapter file: chapters are chapter_01.toml "
                                     "to chapter_18.toml"}));
}

TEST(ChapterLibrary, TheGameRefusesToStartOnAFaultAndNamesIt) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "chapters");
    std::string broken = fixture_text("branches.toml");
    broken.replace(broken.find("speaker = \"Chandra\""), 19, "speaker = \"chandra\"");
    write(folder.path() / "chapters" / "chapter_12.toml", broken);
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    load_game_data(DirectoryFileSource(folder.path()), assets, measure, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("chapter_12.toml:17: unknown speaker 'chandra'"), std::string::npos) << faults[0];
}

TEST(ChapterLibrary, AChapterWithoutItsFilePlaysAStandInThatLeadsOn) {
    testing::TempFolder folder;
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<ScriptFault> faults;
    ChapterLibrary library = load_chapter_library(DirectoryFileSource(folder.path()), "chapters", assets, measure, faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(library.missing.size(), 18u);
    testing::ChapterRun run(library.scripts.at(17));
    EXPECT_EQ(run.controller().chapter_title, "    Sunset");
    run.tap_blank();
    run.tap_blank();
    EXPECT_EQ(run.store().current_chapter, 18);
    run.tap_blank();
    EXPECT_EQ(run.engine->scene(), "myroom_staytuned");
}

}  // namespace
}  // namespace summer
