// Temporary folders in memory where the machine has /dev/shm, else under the temporary directory.
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace summer::testing {

namespace {

// The game keeps its place in a file at every beat, as a player's game must; thousands of beats a
// test would otherwise wait on the disk. Where the machine has a folder in memory, tests use it.
std::filesystem::path temporary_root() {
    std::error_code io;
    if (std::filesystem::is_directory("/dev/shm", io) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (temporary_root() / "summer-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    m_path = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace summer::testing
