// Reading the chapter folder: every file is checked, a stray file is named, a chapter without its
// file plays a stand-in that still leads to the next scene.
#include "content/chapter_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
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

int line_of(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    return at == std::string::npos ? -1 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(ChapterLibrary, NamesAStrayFileAndANumberThatDoesNotMatchTheFileName) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "chapters");
    const std::string fifteen = fixture_text("shared_frame.toml");
    write(folder.path() / "chapters" / "chapter_10.toml", fifteen);  // says 15
    write(folder.path() / "chapters" / "chapter_1.toml", "number = 1\n");
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    for (const auto& fault : lint_chapter_folder(folder.path(), assets, measure)) faults.push_back(fault.to_string());
    const std::string ten = (folder.path() / "chapters" / "chapter_10.toml").string() + ":";
    const int choice_line = line_of(fifteen, "[[beat]]\nframe = 3\n");
    EXPECT_EQ(faults, (std::vector<std::string>{
                          ten + std::to_string(line_of(fifteen, "number")) + ": the file of chapter 10 says number = 15",
                          ten + std::to_string(line_of(fifteen, "next_scene")) +
                              ": next_scene of chapter 10 must be \"myroom_chapter_11\"",
                          ten + std::to_string(choice_line) +
                              ": chapter 10 has no choice at frame 3 in the effects table, so a pick there "
                              "records nothing",
                          (folder.path() / "chapters" / "chapter_1.toml").string() +
                              ":1: not a chapter file: chapters are chapter_01.toml to chapter_18.toml"}));
}

TEST(ChapterLibrary, TheGameRefusesToStartOnAFaultAndNamesIt) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "chapters");
    std::string broken = fixture_text("switch.toml");
    broken.replace(broken.find("speaker = \"Sophia\""), 18, "speaker = \"sophia\"");
    write(folder.path() / "chapters" / "chapter_10.toml", broken);
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;
    std::vector<std::string> faults;
    load_game_data(DirectoryFileSource(folder.path()), assets, measure, faults);
    ASSERT_EQ(faults.size(), 1u) << faults[0];
    const std::string expected = "chapter_10.toml:" + std::to_string(line_of(broken, "speaker = \"sophia\"")) +
                                 ": unknown speaker 'sophia' (did you mean 'Sophia'? case matters)";
    EXPECT_TRUE(faults[0].ends_with(expected)) << faults[0];
}

// The start checks no line's fit, so that it does not grow with the story; the lint does, and the
// game does when the chapter first opens: the fault is said as a start-up fault is, and the
// chapter is played by its stand-in instead of showing a line that overflows the box.
TEST(ChapterLibrary, ALineThatDoesNotFitIsFoundByTheLintAndWhenItsChapterOpensNotAtTheStart) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "chapters");
    std::string chapter = fixture_text("switch.toml");
    const std::string long_line(400, 'w');
    chapter.replace(chapter.find("line = \"One.\""), 14, "line = \"" + long_line + "\"");
    write(folder.path() / "chapters" / "chapter_10.toml", chapter);
    const AssetCatalog assets = testing::story_test_assets();
    FixedWidthMeasure measure;

    std::vector<std::string> start_faults;
    const auto data = load_game_data(DirectoryFileSource(folder.path()), assets, measure, start_faults);
    EXPECT_TRUE(start_faults.empty()) << start_faults.front();

    const auto lint = lint_chapter_folder(folder.path(), assets, measure);
    ASSERT_EQ(lint.size(), 1u);
    const std::string fault = lint.front().to_string();
    EXPECT_NE(fault.find("chapter_10.toml:" + std::to_string(line_of(chapter, long_line)) + ": the line takes"),
              std::string::npos) << fault;

    HeadlessPlatform headless;
    headless.assets = assets;
    headless.save_dir = folder.path();
    std::ostringstream trace;
    headless.trace.set_output(&trace);
    Engine engine(headless.platform());
    assemble_game(engine, data);
    engine.start();
    for (int opening = 0; opening < 2; ++opening) {
        ::testing::internal::CaptureStderr();
        engine.change_scene("myroom_chapter_10");
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (opening == 0) {
            EXPECT_NE(said.find("summerstory: " + fault), std::string::npos) << said;
            EXPECT_NE(said.find("the chapter is left out"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "") << "checked once";
        }
        engine.tick();
        const InputEvent tap = InputEvent::tap(testing::blank_x, testing::blank_y);
        engine.tick({&tap, 1});
    }
    EXPECT_NE(trace.str().find("This chapter is still being written."), std::string::npos) << trace.str();
    EXPECT_EQ(trace.str().find(long_line), std::string::npos);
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
