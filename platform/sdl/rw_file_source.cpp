// Reading game files through SDL_RWops.
#include "platform/sdl/rw_file_source.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"

namespace summer {

namespace {

SDL_RWops* open_stream(const std::filesystem::path& path) { return open_file_stream(path); }

// Reads up to `size` bytes from where the stream stands; fewer if it ends first.
std::string read_up_to(SDL_RWops* rw, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const std::size_t more = SDL_RWread(rw, bytes.data() + got, 1, size - got);
        if (more == 0) break;
        got += more;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

SDL_RWops* open_file_stream(const std::filesystem::path& path, std::string* error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Not on disk: inside a phone's app package, which only SDL can open.
        SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
        if (!rw && error) *error = "cannot be opened";
        return rw;
    }
    // On disk only a regular file is opened, without blocking: a FIFO or a device in the place of
    // a game file would otherwise stop the start.
    const int fd = open_regular_file(path, error);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        if (error) *error = "cannot be opened";
        return nullptr;
    }
    return SDL_RWFromFP(file, SDL_TRUE);
}

RwFileSource::RwFileSource(std::filesystem::path root) : m_root(std::move(root)) {}

FileRead RwFileSource::read_file(const std::string& relative_path, std::size_t max_bytes) const {
    FileRead result;
    const auto path = m_root / relative_path;
    std::error_code io;
    const bool on_disk = std::filesystem::exists(std::filesystem::symlink_status(path, io));
    SDL_RWops* rw = open_file_stream(path, &result.error);
    if (!rw) {
        result.status = on_disk ? FileRead::Status::refused : FileRead::Status::missing;
        if (!on_disk) result.error.clear();
        return result;
    }
    result.status = FileRead::Status::refused;
    const std::string too_large =
        "is larger than " + std::to_string(max_bytes >> 10) + " KB, the most the game reads from it";
    // Read straight into a string of the stream's size when it tells it (a file does), rather
    // than growing the string a buffer at a time: the start reads every art file once.
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0 && static_cast<std::uint64_t>(size) > max_bytes) {
        SDL_RWclose(rw);
        result.error = too_large;
        return result;
    }
    result.contents = size > 0 ? read_up_to(rw, static_cast<std::size_t>(size)) : std::string();
    // Whatever a stream has beyond its stated size (or all of it, if it states none), up to the cap.
    char buffer[16384];
    while (true) {
        std::size_t got = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (got == 0) break;
        if (result.contents.size() + got > max_bytes) {
            SDL_RWclose(rw);
            result.contents.clear();
            result.error = too_large;
            return result;
        }
        result.contents.append(buffer, got);
    }
    SDL_RWclose(rw);
    result.status = FileRead::Status::read;
    return result;
}

std::optional<std::string> RwFileSource::read_start(const std::string& relative_path,
                                                    std::size_t bytes) const {
    SDL_RWops* rw = open_stream(m_root / relative_path);
    if (!rw) return std::nullopt;
    std::string start = read_up_to(rw, bytes);
    SDL_RWclose(rw);
    return start;
}

std::optional<std::string> RwFileSource::read_end(const std::string& relative_path,
                                                  std::size_t bytes) const {
    SDL_RWops* rw = open_stream(m_root / relative_path);
    if (!rw) return std::nullopt;
    const Sint64 size = SDL_RWsize(rw);
    if (size < 0 || SDL_RWseek(rw, std::max<Sint64>(0, size - static_cast<Sint64>(bytes)), RW_SEEK_SET) < 0) {
        // A stream that cannot tell its size or seek: read it all.
        SDL_RWclose(rw);
        return FileSource::read_end(relative_path, bytes);
    }
    std::string end = read_up_to(rw, static_cast<std::size_t>(std::min<Sint64>(size, static_cast<Sint64>(bytes))));
    SDL_RWclose(rw);
    return end;
}

// A folder on disk is listed; inside a phone's app package, where folders cannot be listed, the
// build's index of the folder is read instead.
std::vector<std::string> RwFileSource::list(const std::string& relative_folder) const {
    std::vector<std::string> names = DirectoryFileSource(m_root).list(relative_folder);
    std::erase(names, std::string("index.txt"));
    if (!names.empty()) return names;
    auto index = read(relative_folder + "/index.txt");
    if (!index) return names;
    std::size_t start = 0;
    while (start < index->size()) {
        std::size_t end = index->find('\n', start);
        if (end == std::string::npos) end = index->size();
        std::string name = index->substr(start, end - start);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (!name.empty() && name.find('/') == std::string::npos) names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

std::string RwFileSource::describe(const std::string& relative_path) const {
    return (m_root / relative_path).lexically_normal().string();
}

SDL_RWops* stream_over(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace summer
