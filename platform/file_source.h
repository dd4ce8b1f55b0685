// Where the game's read-only files (assets, content, settings) come from. On a desktop a folder;
// on a phone the app package, read through the platform's file streams.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace summer {

class FileSource {
public:
    virtual ~FileSource() = default;
    // The whole file at a path relative to the root if it is a regular file of at most
    // `max_bytes`; else whether it is missing or what is wrong with it.
    virtual FileRead read_file(const std::string& relative_path, std::size_t max_bytes) const = 0;
    // The same, for callers to whom missing and unreadable are alike.
    std::optional<std::string> read(const std::string& relative_path,
                                    std::size_t max_bytes = default_read_cap) const;
    // The first bytes of a file (all of it if shorter), or nothing if it cannot be read: for
    // checks of a file's signature that need not read a whole track into memory.
    virtual std::optional<std::string> read_start(const std::string& relative_path,
                                                  std::size_t bytes) const;
    // The last bytes of a file (all of it if shorter), or nothing if it cannot be read.
    virtual std::optional<std::string> read_end(const std::string& relative_path,
                                                std::size_t bytes) const;
    // The name a file stream of the platform opens the file by (a path on disk, or a name inside
    // the app package), for a reader that streams a long file instead of holding all of it; nothing
    // if the file can only be read whole.
    virtual std::optional<std::string> stream_name(const std::string& relative_path) const;
    // The names of the files in a folder relative to the root, sorted; empty if none.
    virtual std::vector<std::string> list(const std::string& relative_folder) const = 0;
    // A name for messages ("assets/manifest/ui.toml").
    virtual std::string describe(const std::string& relative_path) const = 0;
};

class DirectoryFileSource : public FileSource {
public:
    explicit DirectoryFileSource(std::filesystem::path root);
    FileRead read_file(const std::string& relative_path, std::size_t max_bytes) const override;
    std::optional<std::string> read_start(const std::string& relative_path,
                                          std::size_t bytes) const override;
    std::vector<std::string> list(const std::string& relative_folder) const override;
    std::string describe(const std::string& relative_path) const override;
    std::optional<std::string> stream_name(const std::string& relative_path) const override {
        return (m_root / relative_path).string();
    }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace summer
