// Reading game files from a folder on disk.
#include "platform/file_source.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace summer {

// Joins a relative path to a source of files and returns the contents, whole or cut to one end. In
// the base class read_file does the work: read drops the reason for a failure, and read_start and
// read_end cut down what read returns. The directory source puts m_root in front of each path and
// replaces read_start with a partial read, but keeps the base's read_end.
std::optional<std::string> FileSource::read(const std::string& relative_path, std::size_t max_bytes) const {
    FileRead file = read_file(relative_path, max_bytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.contents);
}

std::optional<std::string> FileSource::read_start(const std::string& relative_path,
                                                  std::size_t bytes) const {
    auto whole = read(relative_path);
    // Without the size test, resize would pad a short file with zero bytes.
    if (whole && whole->size() > bytes) whole->resize(bytes);
    return whole;
}

std::optional<std::string> FileSource::read_end(const std::string& relative_path,
                                                std::size_t bytes) const {
    auto whole = read(relative_path);
    // For 10 bytes with 4 wanted, the first 6 go. On a shorter file the unsigned subtraction would
    // wrap around, hence the test.
    if (whole && whole->size() > bytes) whole->erase(0, whole->size() - bytes);
    return whole;
}

std::optional<std::string> FileSource::stream_name(const std::string&) const { return std::nullopt; }

DirectoryFileSource::DirectoryFileSource(std::filesystem::path root) : m_root(std::move(root)) {}

std::optional<std::string> DirectoryFileSource::read_start(const std::string& relative_path,
                                                           std::size_t bytes) const {
    const int fd = open_regular_file(m_root / relative_path);
    if (fd < 0) return std::nullopt;
    std::string start(bytes, '\0');
    std::size_t got = 0;
    // One read may return fewer bytes than asked, so it repeats until the buffer is full or the
    // file ends.
    while (got < bytes) {
        const ssize_t n = ::read(fd, start.data() + got, bytes - got);
        // A signal interrupted the call before it read anything; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero filler that no read has overwritten.
    start.resize(got);
    return start;
}

FileRead DirectoryFileSource::read_file(const std::string& relative_path, std::size_t max_bytes) const {
    // The member hides the free function of the same name, so the namespace must be spelled out.
    return summer::read_file(m_root / relative_path, max_bytes);
}

std::vector<std::string> DirectoryFileSource::list(const std::string& relative_folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(m_root / relative_folder, error), end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    // A directory is walked in no promised order; sorting gives the same list everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DirectoryFileSource::describe(const std::string& relative_path) const {
    return (m_root / relative_path).lexically_normal().string();
}

}  // namespace summer
