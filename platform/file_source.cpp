// Reading game files from a folder on disk.
#include "platform/file_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace summer {

std::optional<std::string> FileSource::read_start(const std::string& relative_path,
                                                  std::size_t bytes) const {
    auto whole = read(relative_path);
    if (whole && whole->size() > bytes) whole->resize(bytes);
    return whole;
}

std::optional<std::string> FileSource::read_end(const std::string& relative_path,
                                                std::size_t bytes) const {
    auto whole = read(relative_path);
    if (whole && whole->size() > bytes) whole->erase(0, whole->size() - bytes);
    return whole;
}

std::optional<std::string> FileSource::stream_name(const std::string&) const { return std::nullopt; }

DirectoryFileSource::DirectoryFileSource(std::filesystem::path root) : m_root(std::move(root)) {}

std::optional<std::string> DirectoryFileSource::read_start(const std::string& relative_path,
                                                           std::size_t bytes) const {
    std::error_code error;
    auto path = m_root / relative_path;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string start(bytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(bytes));
    if (in.bad()) return std::nullopt;
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

std::optional<std::string> DirectoryFileSource::read(const std::string& relative_path) const {
    std::error_code error;
    auto path = m_root / relative_path;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return contents.str();
}

std::vector<std::string> DirectoryFileSource::list(const std::string& relative_folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_root / relative_folder, error), end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string DirectoryFileSource::describe(const std::string& relative_path) const {
    return (m_root / relative_path).lexically_normal().string();
}

}  // namespace summer
