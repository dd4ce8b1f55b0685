// Temporary folders under the system's temporary directory.
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <string>

namespace summer::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "summer-test-XXXXXX").string();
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
