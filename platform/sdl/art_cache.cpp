// The art cache's files: a header (magic, width, height, checksum of the pixels) and the pixels
// as ARGB8888 rows.
#include "platform/sdl/art_cache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace summer {

namespace {

constexpr std::array<char, 8> magic{'S', 'S', 'A', 'R', 'T', '0', '0', '1'};
constexpr const char* suffix = ".art";

struct Header {
    std::array<char, 8> magic{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t checksum = 0;
};

// FNV-1a, a byte at a time for the key, a 64-bit word at a time for the pixels.
std::uint64_t fnv(const void* data, std::size_t size, bool words) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (words) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, 8);
            hash = (hash ^ word) * 1099511628211ull;
        }
        for (; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        return hash;
    }
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

}  // namespace

ArtCache::ArtCache(std::filesystem::path folder, std::uintmax_t budget_bytes)
    : m_folder(std::move(folder)), m_budget(budget_bytes) {}

std::filesystem::path ArtCache::entry(const std::string& source_bytes, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s",
                  static_cast<unsigned long long>(fnv(source_bytes.data(), source_bytes.size(), false)),
                  width, height, suffix);
    return m_folder / name;
}

SDL_Surface* ArtCache::find(const std::string& source_bytes, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return nullptr;
    const auto path = entry(source_bytes, width, height);
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header.magic != magic || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height)) {
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<char> pixels(row * static_cast<std::size_t>(height));
    in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    if (!in || fnv(pixels.data(), pixels.size(), true) != header.checksum) {
        // Cut short or damaged: rasterise again, and the new entry replaces it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * row, row);
    }
    // Used now: the budget lets the longest unused entries go first.
    std::error_code io;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), io);
    return surface;
}

void ArtCache::keep(const std::string& source_bytes, SDL_Surface* surface) const {
    if (!enabled() || !surface) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    const std::size_t row = static_cast<std::size_t>(argb->w) * 4;
    std::vector<char> pixels(row * static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch, row);
    }
    Header header;
    header.magic = magic;
    header.width = static_cast<std::uint32_t>(argb->w);
    header.height = static_cast<std::uint32_t>(argb->h);
    header.checksum = fnv(pixels.data(), pixels.size(), true);
    const auto path = entry(source_bytes, argb->w, argb->h);
    SDL_FreeSurface(argb);
    std::error_code io;
    std::filesystem::create_directories(m_folder, io);
    // Written beside and renamed over, so that a reader never sees half an entry.
    auto part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(part, io);
            return;
        }
    }
    std::filesystem::rename(part, path, io);
    if (io) std::filesystem::remove(part, io);
    trim();
}

void ArtCache::trim() const {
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
        if (total <= m_budget) break;
        if (std::filesystem::remove(e.path, io)) total -= e.size;
    }
}

}  // namespace summer
