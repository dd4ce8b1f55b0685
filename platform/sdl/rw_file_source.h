// Game files read through SDL's file streams, so that on a phone the assets can live inside the
// app package; on a desktop the root is a folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_source.h"

struct SDL_RWops;

namespace summer {

class RwFileSource : public FileSource {
public:
    explicit RwFileSource(std::filesystem::path root);
    FileRead read_file(const std::string& relative_path, std::size_t max_bytes) const override;
    std::optional<std::string> read_start(const std::string& relative_path,
                                          std::size_t bytes) const override;
    std::optional<std::string> read_end(const std::string& relative_path,
                                        std::size_t bytes) const override;
    // Folder listings come from the file system: an app package lists its manifest folder through
    // the same call once a phone build exists.
    std::vector<std::string> list(const std::string& relative_folder) const override;
    std::string describe(const std::string& relative_path) const override;
    std::optional<std::string> stream_name(const std::string& relative_path) const override {
        return (m_root / relative_path).string();
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

// A stream reading a file: on disk only a regular file, opened without blocking; elsewhere (a
// phone's app package) whatever SDL opens. nullptr, with `error` saying what is wrong, if it cannot be opened.
SDL_RWops* open_file_stream(const std::filesystem::path& path, std::string* error = nullptr);

// A stream over bytes the caller keeps alive; nullptr for empty data.
SDL_RWops* stream_over(const std::string& bytes);

}  // namespace summer
