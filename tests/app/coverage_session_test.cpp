// summerstory --coverage with the game's own assets: the shipped story, whose only unshown texts
// are marked, exits 0; a copy with a mark taken away names each text no path shows at its line
// and exits 1; a folder that is no story exits 2 with its fault.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_hooks.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
};

Outcome coverage(std::vector<std::string> folder) {
    std::vector<std::string> args{"--assets", SUMMER_ASSETS_DIR, "--coverage"};
    args.insert(args.end(), folder.begin(), folder.end());
    std::ostringstream out, err;
    Outcome run;
    run.code = run_session(args, game_hooks(), out, err);
    run.out = out.str();
    return run;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int line_of(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(CoverageSession, TheShippedStoryShowsEveryTextThatIsNotMarked) {
    const Outcome run = coverage({});
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(" 0 unreached; "), std::string::npos) << run.out;
}

TEST(CoverageSession, AnUnmarkedTextThatNoPathShowsIsNamedAtItsLine) {
    testing::TempFolder folder;
    fs::copy(fs::path(SUMMER_ASSETS_DIR) / "chapters", folder.path() / "chapters");
    const fs::path file = folder.path() / "chapters" / "chapter_01.toml";
    std::string text = read(file);
    // The first marked response of the chapter, its mark taken away.
    const auto mark = text.find("\nunreached = ");
    ASSERT_NE(mark, std::string::npos);
    text.erase(mark, text.find('\n', mark + 1) - mark);
    std::ofstream(file, std::ios::binary) << text;
    const auto entries = text.find("[beat.by_choice]\n", mark);

    const Outcome run = coverage({folder.path().string()});
    EXPECT_EQ(run.code, 1);
    for (int entry = 1; entry <= 3; ++entry) {
        const std::string finding = "chapter_01.toml:" + std::to_string(line_of(text, entries) + entry) + ": no path shows this text: ";
        EXPECT_NE(run.out.find(finding), std::string::npos) << finding << "\n" << run.out;
    }
}

TEST(CoverageSession, AFolderThatIsNoStoryStopsWithItsFault) {
    testing::TempFolder folder;
    const Outcome run = coverage({folder.path().string()});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find("story.toml"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace summer
