// POSIX file reading and writing with fstat, flock, fsync and rename; phones and desktops both
// offer them.
#include "platform/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/stored_files.h"

namespace summer {

namespace {

std::atomic<WriteStepHook> step_hook{nullptr};

void reached(WriteStep step) {
    if (WriteStepHook hook = step_hook.load(std::memory_order_relaxed)) hook(step);
}

std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// "8 MB", "512 KB", "100 bytes": sizes in messages a player or writer reads.
std::string describe_size(std::uintmax_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, for callers that must see the error of close itself.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Opens without blocking: opening a FIFO for reading would wait for a writer forever.
int open_for_reading(const std::filesystem::path& path, std::string* error, bool* missing) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
        fail(error, system_error("cannot be opened"));
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(error, S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file");
        return -1;
    }
    // A regular file reads the same either way; the caller's reads may block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The folder's lock, held while the object lives. A second writer waits for the first (a save
// takes milliseconds); one that still holds it after a few seconds is taken to be stuck, and the
// write is refused rather than the game freezing.
class FolderLock {
public:
    explicit FolderLock(int folder) : m_folder(folder) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_held) ::flock(m_folder, LOCK_UN);
    }

    bool take(std::string* error, const std::filesystem::path& folder) {
        constexpr int tries = 500;
        constexpr timespec pause{0, 10'000'000};
        for (int i = 0; i < tries; ++i) {
            if (::flock(m_folder, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return true;
            }
            if (errno == EINTR) continue;
            // A file system without locks: write unlocked, as before locks existed.
            if (errno != EWOULDBLOCK) return true;
            ::nanosleep(&pause, nullptr);
        }
        return fail(error, "another copy of the game keeps " + folder.string() + " locked");
    }

private:
    int m_folder;
    bool m_held = false;
};

// Temporary files start with the target's name so that leftovers are found again.
std::string temporary_prefix(const std::string& name) { return "." + name + "."; }
constexpr std::string_view temporary_suffix = ".tmp";

// A writer killed mid-write leaves its temporary file; with the lock held no live writer has one,
// so any there is a leftover.
void remove_leftovers(int folder_fd, const std::filesystem::path& folder, const std::string& name) {
    const std::string prefix = temporary_prefix(name);
    std::error_code io;
    for (std::filesystem::directory_iterator it(folder, io), end; !io && it != end; it.increment(io)) {
        const std::string entry = it->path().filename().string();
        if (entry.size() > prefix.size() + temporary_suffix.size() && entry.starts_with(prefix) &&
            entry.ends_with(temporary_suffix)) {
            ::unlinkat(folder_fd, entry.c_str(), 0);
        }
    }
}

// A name no other writer uses now: the process, a count within it, and O_EXCL to settle the rest.
int create_temporary(int folder_fd, const std::string& name, std::string* temporary) {
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = temporary_prefix(name) + std::to_string(::getpid()) + "-" + std::to_string(count++) +
                     std::string(temporary_suffix);
        const int fd = ::openat(folder_fd, temporary->c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The write itself, with the folder open and locked.
bool replace_in_folder(int folder_fd, const std::filesystem::path& path, std::string_view contents,
                       std::string* error, const WriteOptions& options) {
    const std::string name = path.filename().string();
    if (options.keep_free_bytes > 0) {
        struct statvfs volume {};
        if (::fstatvfs(folder_fd, &volume) == 0) {
            const std::uintmax_t free = static_cast<std::uintmax_t>(volume.f_bavail) * volume.f_frsize;
            if (free < contents.size() + options.keep_free_bytes) {
                errno = ENOSPC;
                return fail(error, "not writing " + path.string() + ": it would leave less than " +
                                       describe_size(options.keep_free_bytes) + " free");
            }
        }
    }
    std::string temporary;
    Descriptor out(create_temporary(folder_fd, name, &temporary));
    const std::string shown = (path.parent_path() / temporary).string();
    if (out.get() < 0) return fail(error, system_error("cannot create " + shown));
    reached(WriteStep::created);
    const auto undo = [&](const std::string& what) {
        const std::string message = system_error(what);
        ::unlinkat(folder_fd, temporary.c_str(), 0);
        return fail(error, message);
    };
    const std::size_t half = contents.size() / 2;
    if (!write_all(out.get(), contents.substr(0, half))) return undo("cannot write " + shown);
    reached(WriteStep::half_written);
    if (!write_all(out.get(), contents.substr(half))) return undo("cannot write " + shown);
    reached(WriteStep::written);
    if (options.durable && ::fsync(out.get()) != 0) return undo("cannot flush " + shown);
    reached(WriteStep::flushed);
    if (out.close() != 0) return undo("cannot close " + shown);
    reached(WriteStep::closed);
    if (::renameat(folder_fd, temporary.c_str(), folder_fd, name.c_str()) != 0) {
        return undo("cannot replace " + path.string());
    }
    reached(WriteStep::renamed);
    // The rename itself must reach storage too.
    if (options.durable) ::fsync(folder_fd);
    // The one place where a write of the game's files has succeeded.
    reached(WriteStep::done);
    keep_written_files();
    return true;
}

bool update_in_folder(const std::filesystem::path& path, std::size_t max_bytes, const FileChange* change,
                      std::string_view contents, std::string* error, const WriteOptions& options) {
    if (path.filename().empty()) return fail(error, path.string() + " names no file");
    const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    Descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.get() < 0) return fail(error, system_error("cannot open " + folder.string()));
    FolderLock lock(folder_fd.get());
    if (!lock.take(error, folder)) return false;
    reached(WriteStep::locked);
    remove_leftovers(folder_fd.get(), folder, path.filename().string());
    if (!change) return replace_in_folder(folder_fd.get(), path, contents, error, options);
    std::optional<std::string> changed = (*change)(read_file(path, max_bytes), error);
    if (!changed) return false;
    return replace_in_folder(folder_fd.get(), path, *changed, error, options);
}

}  // namespace

FileRead read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    FileRead result;
    bool missing = false;
    Descriptor in(open_for_reading(path, &result.error, &missing));
    if (in.get() < 0) {
        result.status = missing ? FileRead::Status::missing : FileRead::Status::refused;
        if (missing) result.error.clear();
        return result;
    }
    result.status = FileRead::Status::refused;
    const std::string too_large = "is larger than " + describe_size(max_bytes) + ", the most the game reads from it";
    struct stat status {};
    if (::fstat(in.get(), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > max_bytes) {
        result.error = too_large;
        return result;
    }
    result.contents.reserve(static_cast<std::size_t>(status.st_size));
    // Read on past the stated size until the end: a file may grow while it is read, but never
    // past the cap.
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = system_error("cannot be read");
            result.contents.clear();
            return result;
        }
        if (n == 0) break;
        if (result.contents.size() + static_cast<std::size_t>(n) > max_bytes) {
            result.error = too_large;
            result.contents.clear();
            return result;
        }
        result.contents.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = FileRead::Status::read;
    return result;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::size_t max_bytes) {
    FileRead read = read_file(path, max_bytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.contents);
}

int open_regular_file(const std::filesystem::path& path, std::string* error) {
    return open_for_reading(path, error, nullptr);
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view contents, std::string* error,
                           const WriteOptions& options) {
    return update_in_folder(path, 0, nullptr, contents, error, options);
}

bool append_to_file(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                    const WriteOptions& options) {
    Descriptor out(::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (out.get() < 0) return fail(error, system_error("cannot open " + path.string() + " to add to it"));
    struct stat status {};
    if (::fstat(out.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return fail(error, path.string() + " is not a regular file");
    }
    if (!write_all(out.get(), bytes)) return fail(error, system_error("cannot add to " + path.string()));
    if (options.durable && ::fsync(out.get()) != 0) return fail(error, system_error("cannot flush " + path.string()));
    if (out.close() != 0) return fail(error, system_error("cannot close " + path.string()));
    keep_written_files();
    return true;
}

bool update_file_atomically(const std::filesystem::path& path, std::size_t max_bytes, const FileChange& change,
                            std::string* error, const WriteOptions& options) {
    return update_in_folder(path, max_bytes, &change, {}, error, options);
}

void set_write_step_hook(WriteStepHook hook) { step_hook.store(hook, std::memory_order_relaxed); }

}  // namespace summer
