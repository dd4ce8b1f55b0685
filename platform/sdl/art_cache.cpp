// The art cache's files: a header (magic, width, height, pixel format, checksum of the pixels)
// and the pixels as rows of four bytes, in the format the renderer draws the picture from.
#include "platform/sdl/art_cache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/word_hash.h"

namespace summer {

namespace {

constexpr std::array<char, 8> magic{'S', 'S', 'A', 'R', 'T', '0', '0', '2'};
constexpr const char* suffix = ".art";
// The free space the cache leaves on its volume: room for many saves and settings files.
constexpr std::uintmax_t free_space_kept = std::uintmax_t{16} << 20;

struct Header {
    std::array<char, 8> magic{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0;  // the SDL pixel format the picture is drawn from
    std::uint32_t unused = 0;
    std::uint64_t checksum = 0;
};

// The two formats the renderer keeps pictures in: opaque ones in the canvas's own, the rest with
// their alpha.
bool kept_format(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

ArtCache::ArtCache(std::filesystem::path folder, std::uintmax_t budget_bytes)
    : m_folder(std::move(folder)), m_budget(budget_bytes) {}

std::filesystem::path ArtCache::entry(const std::string& source_bytes, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s",
                  static_cast<unsigned long long>(word_hash(source_bytes.data(), source_bytes.size())), width,
                  height, suffix);
    return m_folder / name;
}

SDL_Surface* ArtCache::find(const std::string& source_bytes, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return nullptr;
    const auto path = entry(source_bytes, width, height);
    // Only a regular file, opened without blocking: anything else in its place is no entry.
    const int fd = open_regular_file(path);
    File in(fd >= 0 ? ::fdopen(fd, "rb") : nullptr);
    if (!in) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    Header header;
    // The rasteriser may round a size to a pixel more than asked: the entry has the picture's own.
    const auto near = [](std::uint32_t got, int asked) {
        return got > 0 && got <= static_cast<std::uint32_t>(asked) + 2 && got + 2 >= static_cast<std::uint32_t>(asked);
    };
    if (std::fread(&header, sizeof header, 1, in.get()) != 1 || header.magic != magic ||
        !near(header.width, width) || !near(header.height, height) || !kept_format(header.format)) {
        return nullptr;
    }
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format);
    if (!surface) return nullptr;
    // Read straight into the picture: a background is megabytes, and this is on the tick that
    // first shows it.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    bool whole = true;
    std::uint64_t checksum = 0;
    if (static_cast<std::size_t>(surface->pitch) == row) {
        whole = std::fread(pixels, row * static_cast<std::size_t>(height), 1, in.get()) == 1;
        checksum = word_hash(pixels, row * static_cast<std::size_t>(height));
    } else {
        std::vector<unsigned char> packed(row * static_cast<std::size_t>(height));
        whole = std::fread(packed.data(), packed.size(), 1, in.get()) == 1;
        checksum = word_hash(packed.data(), packed.size());
        for (int y = 0; y < height && whole; ++y) {
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        packed.data() + static_cast<std::size_t>(y) * row, row);
        }
    }
    if (!whole || checksum != header.checksum) {
        // Cut short or damaged: rasterise again, and the new entry replaces it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Used now: the budget lets the longest unused entries go first.
    in.reset();
    std::error_code io;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), io);
    return surface;
}

void ArtCache::keep(const std::string& source_bytes, int width, int height, SDL_Surface* surface) const {
    if (!enabled() || !surface) return;
    SDL_Surface* kept = kept_format(surface->format->format)
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!kept) return;
    // The rows packed: the surface's own pixels when its rows have no padding (as 32-bit rows
    // have), else a copy.
    const std::size_t row = static_cast<std::size_t>(kept->w) * 4;
    const std::size_t size = row * static_cast<std::size_t>(kept->h);
    std::vector<char> copy;
    const char* pixels = static_cast<const char*>(kept->pixels);
    if (static_cast<std::size_t>(kept->pitch) != row) {
        copy.resize(size);
        for (int y = 0; y < kept->h; ++y) {
            std::memcpy(copy.data() + static_cast<std::size_t>(y) * row,
                        pixels + static_cast<std::ptrdiff_t>(y) * kept->pitch, row);
        }
        pixels = copy.data();
    }
    Header header;
    header.magic = magic;
    header.width = static_cast<std::uint32_t>(kept->w);
    header.height = static_cast<std::uint32_t>(kept->h);
    header.format = kept->format->format;
    header.checksum = word_hash(pixels, size);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(pixels, size);
    if (kept != surface) SDL_FreeSurface(kept);
    std::error_code io;
    std::filesystem::create_directories(m_folder, io);
    // The cache gives way to the save on the same storage: short of room, it lets old entries go
    // and keeps nothing new.
    const std::filesystem::space_info space = std::filesystem::space(m_folder, io);
    if (!io && space.available < bytes.size() + free_space_kept) {
        const std::uintmax_t total = trim(m_budget);
        const std::uintmax_t shortfall = bytes.size() + free_space_kept - space.available;
        trim(total > shortfall ? total - shortfall : 0);
        return;
    }
    WriteOptions cache;
    cache.keep_free_bytes = free_space_kept;
    cache.durable = false;  // checked when read: a lost entry is made again
    if (write_file_atomically(entry(source_bytes, width, height), bytes, nullptr, cache)) trim(m_budget);
}

std::uintmax_t ArtCache::trim(std::uintmax_t budget) const {
    struct Entry {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type used;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code io;
    for (std::filesystem::directory_iterator it(m_folder, io), end; !io && it != end; it.increment(io)) {
        if (it->path().extension() != suffix) continue;
        std::error_code stat;
        const auto size = it->file_size(stat);
        const auto used = it->last_write_time(stat);
        if (stat) continue;
        entries.push_back({it->path(), size, used});
        total += size;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= budget) break;
        if (std::filesystem::remove(e.path, io)) total -= e.size;
    }
    return total;
}

}  // namespace summer
