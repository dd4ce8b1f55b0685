// Game files read through SDL's streams: a folder that cannot be listed (as inside a phone's app
// package) is listed from the build's index of it, and the ends of a file are read alone.
#include "platform/sdl/rw_file_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace summer {
namespace {

TEST(RwFileSource, lists_a_folder_from_its_index_when_the_folder_holds_nothing_else) {
    testing::TempFolder root;
    std::filesystem::create_directories(root.path() / "chapters");
    std::ofstream(root.path() / "chapters" / "index.txt") << "chapter_01.toml\r\nchapter_02.toml\n\n../escape.toml\n";
    RwFileSource files(root.path());
    EXPECT_EQ(files.list("chapters"), (std::vector<std::string>{"chapter_01.toml", "chapter_02.toml"}));
}

TEST(RwFileSource, lists_a_real_folder_without_its_index) {
    testing::TempFolder root;
    std::filesystem::create_directories(root.path() / "manifest");
    std::ofstream(root.path() / "manifest" / "index.txt") << "old.toml\n";
    std::ofstream(root.path() / "manifest" / "audio.toml") << "[music]\n";
    RwFileSource files(root.path());
    EXPECT_EQ(files.list("manifest"), std::vector<std::string>{"audio.toml"});
    EXPECT_EQ(files.read("manifest/audio.toml"), "[music]\n");
    EXPECT_FALSE(files.read("manifest").has_value());
    EXPECT_TRUE(files.list("nothing_here").empty());
}

TEST(RwFileSource, reads_either_end_of_a_file_or_all_of_a_short_one) {
    testing::TempFolder root;
    std::ofstream(root.path() / "art.svg") << "<svg>0123456789</svg>";
    std::filesystem::create_directories(root.path() / "folder");
    RwFileSource files(root.path());
    EXPECT_EQ(files.read_start("art.svg", 5), "<svg>");
    EXPECT_EQ(files.read_end("art.svg", 6), "</svg>");
    EXPECT_EQ(files.read_end("art.svg", 100), "<svg>0123456789</svg>");
    EXPECT_EQ(files.read_end("art.svg", 0), "");
    EXPECT_FALSE(files.read_end("gone.svg", 6).has_value());
    EXPECT_FALSE(files.read_end("folder", 6).has_value());
}

}  // namespace
}  // namespace summer
