// The art cache's files: a header (magic, width, height, pixel format, size of what follows,
// checksum of the pixels) and the pixels as rows of four bytes, in the format the renderer draws
// the picture from, compressed with zstd (flat art packs to a fraction and unpacks in a
// millisecond or two) unless compressing saves nothing.
#include "platform/sdl/art_cache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_source.h"
#include "platform/sdl/image_library.h"
#include "platform/word_hash.h"

#if SUMMER_ART_CACHE_ZSTD
#include <zstd.h>
#endif

namespace summer {

namespace {

constexpr std::array<char, 8> magic{'S', 'S', 'A', 'R', 'T', '0', '0', '3'};
constexpr const char* suffix = ".art";
// The free space the cache leaves on its volume: room for many saves and settings files.
constexpr std::uintmax_t free_space_kept = std::uintmax_t{16} << 20;

struct Header {
    std::array<char, 8> magic{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0;  // the SDL pixel format the picture is drawn from
    std::uint32_t stored = 0;  // bytes after the header: the pixels' size when kept as they are
    std::uint64_t checksum = 0;
};

// The largest entry read back: a full-screen background at four times the pixels of a 4K screen.
constexpr std::size_t entry_cap = sizeof(Header) + (std::size_t{16} << 20) * 4;
// The pixels as they are kept: compressed, or as they are where compressing saves nothing.
std::string pack(const char* pixels, std::size_t size) {
#if SUMMER_ART_CACHE_ZSTD
    // Fast settings: the art is kept while the player waits for it.
    constexpr int compression_level = 1;
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t got = ZSTD_compress(packed.data(), packed.size(), pixels, size, compression_level);
    if (!ZSTD_isError(got) && got < size) {
        packed.resize(got);
        packed.shrink_to_fit();  // it was made as large as the worst case: pictures made ahead wait packed
        return packed;
    }
#endif
    return {pixels, size};
}

// Fills `pixels` (exactly `size` bytes) from what was kept; false if it does not make them.
bool unpack(const char* stored, std::size_t stored_size, unsigned char* pixels, std::size_t size) {
    if (stored_size == size) {
        std::memcpy(pixels, stored, size);
        return true;
    }
#if SUMMER_ART_CACHE_ZSTD
    const std::size_t got = ZSTD_decompress(pixels, size, stored, stored_size);
    return !ZSTD_isError(got) && got == size;
#else
    return false;
#endif
}

// The rasteriser is SDL_image's: a new version may draw the same file otherwise.
std::string rasteriser_version() {
    const ImageLibrary* library = image_library();
    if (!library) return "none";
    const SDL_version* v = library->Linked_Version();
    return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}

// The two formats the renderer keeps pictures in: opaque ones in the canvas's own, the rest with
// their alpha.
bool kept_format(std::uint32_t format) {
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

std::optional<PackedPicture> pack_picture(SDL_Surface* surface) {
    if (!surface || !kept_format(surface->format->format)) return std::nullopt;
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    if (static_cast<std::size_t>(surface->pitch) != row) return std::nullopt;
    const std::size_t size = row * static_cast<std::size_t>(surface->h);
    std::string pixels = pack(static_cast<const char*>(surface->pixels), size);
    if (pixels.size() >= size) return std::nullopt;
    return PackedPicture{surface->w, surface->h, surface->format->format, std::move(pixels), std::nullopt};
}

bool unpack_picture_into(const PackedPicture& packed, void* pixels, int pitch) {
    const std::size_t row = static_cast<std::size_t>(packed.width) * 4;
    const std::size_t size = row * static_cast<std::size_t>(packed.height);
    // Unpacked in one go (32-bit rows have no padding): a background is megabytes, and this is
    // on the tick that first shows it.
    auto* bytes = static_cast<unsigned char*>(pixels);
    return packed.width > 0 && packed.height > 0 && static_cast<std::size_t>(pitch) == row &&
           unpack(packed.pixels.data(), packed.pixels.size(), bytes, size) &&
           (!packed.checksum || word_hash(bytes, size) == *packed.checksum);
}

SDL_Surface* unpack_picture(const PackedPicture& packed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, packed.width, packed.height, 32, packed.format);
    if (!surface) return nullptr;
    if (!unpack_picture_into(packed, surface->pixels, surface->pitch)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

ArtCache::ArtCache(std::filesystem::path folder, std::uintmax_t budget_bytes)
    : m_folder(std::move(folder)), m_budget(budget_bytes) {}

std::string ArtCache::entry_name(const std::string& source_bytes, int width, int height) {
    // Keyed by the file's bytes, the size and the rasteriser's version: entries another version
    // made are never read, and the budget lets them go.
    static const std::string rasteriser = rasteriser_version();
    char name[96];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-img%s%s",
                  static_cast<unsigned long long>(word_hash(source_bytes.data(), source_bytes.size())), width,
                  height, rasteriser.c_str(), suffix);
    return name;
}

namespace {

// The picture an entry's bytes hold, if they are an entry for this size.
std::optional<PackedPicture> read_entry(std::string contents, int width, int height) {
    if (contents.size() < sizeof(Header)) return std::nullopt;
    Header header;
    std::memcpy(&header, contents.data(), sizeof header);
    // The rasteriser may round a size to a pixel more than asked: the entry has the picture's own.
    const auto near = [](std::uint32_t got, int asked) {
        return got > 0 && got <= static_cast<std::uint32_t>(asked) + 2 && got + 2 >= static_cast<std::uint32_t>(asked);
    };
    const std::size_t stored = contents.size() - sizeof header;
    if (header.magic != magic || !near(header.width, width) || !near(header.height, height) ||
        !kept_format(header.format) || header.stored != stored) {
        return std::nullopt;
    }
    contents.erase(0, sizeof header);
    return PackedPicture{static_cast<int>(header.width), static_cast<int>(header.height), header.format,
                         std::move(contents), header.checksum};
}

}  // namespace

std::optional<PackedPicture> ArtCache::find_packed(const std::string& source_bytes, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return std::nullopt;
    if (!m_folder.empty()) {
        const auto path = entry(source_bytes, width, height);
        // Only a regular file of a size an entry can have; anything else in its place is no entry.
        FileRead read = read_file(path, entry_cap);
        if (read.ok()) {
            if (auto found = read_entry(std::move(read.contents), width, height)) {
                // Used now: the budget lets the longest unused entries go first.
                std::error_code io;
                std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), io);
                return found;
            }
        }
    }
    if (!m_shipped) return std::nullopt;
    FileRead shipped =
        m_shipped->read_file(std::string(shipped_art_folder) + "/" + entry_name(source_bytes, width, height), entry_cap);
    if (!shipped.ok()) return std::nullopt;
    return read_entry(std::move(shipped.contents), width, height);
}

SDL_Surface* ArtCache::find(const std::string& source_bytes, int width, int height) const {
    // Cut short or damaged, it is not found: the picture is rasterised again, and the new entry
    // replaces it.
    const auto packed = find_packed(source_bytes, width, height);
    return packed ? unpack_picture(*packed) : nullptr;
}

void ArtCache::keep(const std::string& source_bytes, int width, int height, SDL_Surface* surface) const {
    if (m_folder.empty() || !surface) return;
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
    const std::string kept_pixels = pack(pixels, size);
    header.stored = static_cast<std::uint32_t>(kept_pixels.size());
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += kept_pixels;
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

void remove_art_cache(const std::filesystem::path& folder) {
    std::error_code io;
    if (!std::filesystem::is_directory(folder, io)) return;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(folder, io), end; !io && it != end; it.increment(io)) {
        // Entries, and what an older version or a writer cut short left while writing one.
        const auto kind = it->path().extension();
        if (kind == suffix || kind == ".part" || kind == ".tmp") entries.push_back(it->path());
    }
    for (const auto& entry : entries) std::filesystem::remove(entry, io);
    std::filesystem::remove(folder, io);  // only if empty: anything else there is not ours
}

}  // namespace summer
