// A fresh folder for one test, removed afterwards (in memory where the machine allows).
#pragma once

#include <filesystem>

namespace summer::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace summer::testing
