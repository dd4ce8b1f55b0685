// The one way the game reads and writes its files, against what a hostile or broken folder holds:
// a reader neither blocks nor fills memory, and a writer neither follows a link nor leaves a
// temporary file behind nor takes the last free space when asked to leave some.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace summer {
namespace {

using testing::TempFolder;

struct HostileFile {
    const char* kind;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    FileRead::Status status;
    std::string error;  // the start of the message
};

void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.kind; }

std::filesystem::path write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<HostileFile> hostile_files() {
    return {
        {"regular_file", [](const auto& f) { return write(f / "a.ini", "[save1]\n"); },
         FileRead::Status::read, ""},
        {"link_to_a_regular_file",
         [](const auto& f) {
             write(f / "target.ini", "x");
             std::filesystem::create_symlink(f / "target.ini", f / "a.ini");
             return f / "a.ini";
         },
         FileRead::Status::read, ""},
        {"nothing_there", [](const auto& f) { return f / "a.ini"; }, FileRead::Status::missing, ""},
        {"inside_a_file_not_a_folder", [](const auto& f) { return write(f / "plain", "x") / "a.ini"; },
         FileRead::Status::missing, ""},
        {"a_folder",
         [](const auto& f) {
             std::filesystem::create_directory(f / "a.ini");
             return f / "a.ini";
         },
         FileRead::Status::refused, "is a folder"},
        // Opening a FIFO for reading waits for a writer: the reader must not.
        {"a_fifo",
         [](const auto& f) {
             ::mkfifo((f / "a.ini").c_str(), 0644);
             return f / "a.ini";
         },
         FileRead::Status::refused, "is not a regular file"},
        {"an_endless_device", [](const auto&) { return std::filesystem::path("/dev/zero"); },
         FileRead::Status::refused, "is not a regular file"},
        // A gigabyte of holes: no storage, and it must take no memory either.
        {"sparse_gigabyte",
         [](const auto& f) {
             std::filesystem::resize_file(write(f / "a.ini", "[save1]\n"), std::uintmax_t{1} << 30);
             return f / "a.ini";
         },
         FileRead::Status::refused, "is larger than 1 MB"},
        {"one_byte_over_the_cap",
         [](const auto& f) { return write(f / "a.ini", std::string((1u << 20) + 1, 'x')); },
         FileRead::Status::refused, "is larger than 1 MB"},
        {"exactly_the_cap", [](const auto& f) { return write(f / "a.ini", std::string(1u << 20, 'x')); },
         FileRead::Status::read, ""},
    };
}

class HostileFileRead : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileRead, is_read_or_refused_at_once_with_its_reason) {
    TempFolder folder;
    const auto path = GetParam().make(folder.path());
    const FileRead read = read_file(path, 1u << 20);
    EXPECT_EQ(read.status, GetParam().status) << read.error;
    EXPECT_TRUE(read.error.starts_with(GetParam().error)) << read.error;
    if (!read.ok()) {
        EXPECT_TRUE(read.contents.empty());
    }
    EXPECT_EQ(read_whole_file(path, 1u << 20).has_value(), read.ok());
    // Streams opened on the same checks: a FIFO or a device is refused before anyone reads.
    const int fd = open_regular_file(path);
    EXPECT_EQ(fd >= 0, read.ok() || GetParam().error.starts_with("is larger"));
    if (fd >= 0) ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileFileRead, ::testing::ValuesIn(hostile_files()),
                         [](const auto& info) { return std::string(info.param.kind); });

// What is beside the file after a write: only the file itself.
std::vector<std::string> folder_names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWrite, never_follows_a_link_nor_waits_on_a_fifo_left_where_temporary_files_go) {
    TempFolder folder;
    const auto file = folder.path() / "savegame.ini";
    const auto outside = write(folder.path() / "outside.txt", "keep me");
    // The names a writer of the old fixed name, and a killed writer of this one, could leave.
    ::mkfifo((folder.path() / "savegame.ini.new").c_str(), 0644);
    std::filesystem::create_symlink(outside, folder.path() / ".savegame.ini.1-0.tmp");
    std::filesystem::create_symlink(outside, folder.path() / ".savegame.ini.99999-0.tmp");
    std::string error;
    ASSERT_TRUE(write_file_atomically(file, "[save1]\n", &error)) << error;
    EXPECT_EQ(read_whole_file(file), "[save1]\n");
    EXPECT_EQ(read_whole_file(outside), "keep me");
    // The leftovers of the new names are cleared; the old name's FIFO is no concern of the writer.
    EXPECT_EQ(folder_names(folder.path()),
              (std::vector<std::string>{"outside.txt", "savegame.ini", "savegame.ini.new"}));
}

TEST(AtomicWrite, an_addition_goes_only_to_a_file_that_is_there_never_through_a_link_nor_into_a_fifo) {
    TempFolder folder;
    const auto outside = write(folder.path() / "outside.txt", "keep me");
    std::filesystem::create_symlink(outside, folder.path() / "history.txt");
    ::mkfifo((folder.path() / "seen-lines.txt").c_str(), 0644);
    std::string error;
    for (const char* name : {"history.txt", "seen-lines.txt", "resume.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(append_to_file(folder.path() / name, "row\n", &error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_EQ(read_whole_file(outside), "keep me");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "resume.ini"));
    EXPECT_TRUE(append_to_file(outside, " and me\n", &error)) << error;
    EXPECT_EQ(read_whole_file(outside), "keep me and me\n");
}

TEST(AtomicWrite, a_write_that_would_leave_too_little_free_space_is_refused_and_changes_nothing) {
    TempFolder folder;
    const auto file = write(folder.path() / "entry.art", "old");
    WriteOptions cache;
    cache.keep_free_bytes = std::uintmax_t{1} << 62;  // more than any volume has
    std::string error;
    EXPECT_FALSE(write_file_atomically(file, "new", &error, cache));
    EXPECT_NE(error.find("free"), std::string::npos) << error;
    EXPECT_EQ(read_whole_file(file), "old");
    EXPECT_EQ(folder_names(folder.path()), std::vector<std::string>{"entry.art"});
    cache.keep_free_bytes = 0;
    EXPECT_TRUE(write_file_atomically(file, "new", &error, cache)) << error;
    EXPECT_EQ(read_whole_file(file), "new");
}

TEST(AtomicWrite, an_update_sees_the_file_as_read_and_can_leave_it_alone) {
    TempFolder folder;
    const auto file = write(folder.path() / "savegame.ini", "one");
    std::string error;
    EXPECT_TRUE(update_file_atomically(
        file, 16, [](const FileRead& previous, std::string*) { return previous.contents + " two"; }, &error));
    EXPECT_EQ(read_whole_file(file), "one two");
    EXPECT_FALSE(update_file_atomically(
        file, 16,
        [](const FileRead&, std::string* why) -> std::optional<std::string> {
            *why = "left alone";
            return std::nullopt;
        },
        &error));
    EXPECT_EQ(error, "left alone");
    EXPECT_EQ(read_whole_file(file), "one two");
    EXPECT_FALSE(write_file_atomically(folder.path() / "gone" / "savegame.ini", "x", &error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
}

}  // namespace
}  // namespace summer
