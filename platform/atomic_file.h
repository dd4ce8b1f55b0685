// Writing a file so that a crash or power cut never leaves it half-written: the new contents go to
// a file beside it, are flushed to storage, and then replace the old file in one rename.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace summer {

// True when the new contents are in place; on false the old file is untouched and `error` says why.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           std::string* error = nullptr);

// The whole file, or nothing if it is missing or cannot be read (a folder, no permission).
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace summer
