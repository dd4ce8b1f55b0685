// The one way the game reads and writes its own files (the save, settings, kept caches, replays).
//
// Reading: only a regular file is read (a FIFO or a device would block or never end), never more
// than a stated number of bytes (a file grown by accident or by an attack is refused with a
// message instead of filling memory), and a file that is there but cannot be read is told apart
// from a missing one, so that a caller never overwrites what it could not read.
//
// Writing: a crash or power cut never leaves a file half-written. The new contents go to a file
// beside it with a name no other writer uses, opened so that it is always a new file and never a
// link to another, are flushed to storage and then replace the old file in one rename. A lock on
// the folder keeps two copies of the game (or two threads) from interleaving their writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace summer {

// What reading a file found.
struct FileRead {
    enum class Status {
        read,     // `contents` holds the whole file
        missing,  // nothing is at the path
        refused,  // something is there but cannot be read: `error` says why
    };
    Status status = Status::missing;
    std::string contents;
    std::string error;  // what is wrong, to follow the file's name: "is not a regular file"

    bool ok() const { return status == Status::read; }
    bool exists() const { return status != Status::missing; }
};

// The cap for files the game reads whole when the caller names none: far above any real file.
inline constexpr std::size_t default_read_cap = std::size_t{64} << 20;

// The whole file if it is a regular file (or a link to one) of at most `max_bytes`.
FileRead read_file(const std::filesystem::path& path, std::size_t max_bytes = default_read_cap);
// The same, for callers to whom missing and unreadable are alike.
std::optional<std::string> read_whole_file(const std::filesystem::path& path,
                                           std::size_t max_bytes = default_read_cap);
// A descriptor open for reading on a regular file, or -1 with `error` set. Opening never blocks
// (a FIFO is refused, not waited on). The caller closes it.
int open_regular_file(const std::filesystem::path& path, std::string* error = nullptr);

struct WriteOptions {
    // Refuse the write if it would leave less than this much free space on the volume: a cache
    // gives way to the save it shares the storage with.
    std::uintmax_t keep_free_bytes = 0;
    // Flush the contents to storage before the rename. A cache may skip it: a write lost in a
    // power cut costs it only the work of making the entry again, and it checks what it reads.
    bool durable = true;
};

// True when the new contents are in place; on false the old file is untouched and `error` says why.
bool write_file_atomically(const std::filesystem::path& path, std::string_view contents,
                           std::string* error = nullptr, const WriteOptions& options = {});

// Adds `bytes` at the end of a file that is there already (a missing file, or a link, is refused:
// the caller writes it whole instead). For records that grow by a line at a time: a write cut off
// by a kill or a full disk leaves at most a torn last line, which their readers leave out. With
// `options.durable` the file is flushed to storage before the call returns.
bool append_to_file(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                    const WriteOptions& options = {});

// Reads the file, asks `change` for the new contents and writes them, all under the folder's lock,
// so that no other writer comes between the read and the write. `change` returns nothing (and sets
// the error) to leave the file as it is.
using FileChange = std::function<std::optional<std::string>(const FileRead& previous, std::string* error)>;
bool update_file_atomically(const std::filesystem::path& path, std::size_t max_bytes, const FileChange& change,
                            std::string* error = nullptr, const WriteOptions& options = {});

// How far a write got before a test stops the process there: for tests that kill a writer at
// every step without depending on timing. Never set outside tests.
enum class WriteStep { locked, created, half_written, written, flushed, closed, renamed, done };
using WriteStepHook = void (*)(WriteStep);
void set_write_step_hook(WriteStepHook hook);

}  // namespace summer
