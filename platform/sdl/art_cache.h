// Rasterised art kept on disk between runs. Rasterising an SVG background costs tens of
// milliseconds; reading back its pixels costs one. So a start does not rasterise the title's art
// again, and a background seen in an earlier session shows without a stall. Entries are keyed by
// the SVG's bytes and the pixel size, checked when read, and the folder keeps to a budget, the
// least recently used entries going first. On a volume short of space the cache gives way to the
// save: it trims itself and keeps nothing new. The pictures a first start needs come with the
// assets, made when the game was built (see ship_from), so that even the first start does not
// wait for the rasteriser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace summer {

class FileSource;

// The assets' folder of pictures rasterised when the game was built, entries named and made as
// the art cache's own.
inline constexpr const char* shipped_art_folder = "rasterised";

// A picture's pixels packed as the cache keeps them (zstd at its fastest): a background is a few
// per cent of its megabytes. Pictures made ahead wait in this form until a frame draws them.
struct PackedPicture {
    int width = 0;
    int height = 0;
    std::uint32_t format = 0;  // the SDL pixel format, RGB888 or ARGB8888
    std::string pixels;
    std::optional<std::uint64_t> checksum;  // of the unpacked pixels, when they come from the disk
};
// Nothing when packing saves nothing: a format the cache does not keep, or no compressor.
std::optional<PackedPicture> pack_picture(SDL_Surface* surface);
// The picture again (the caller frees it), or nullptr if it cannot be made or is not the one
// its checksum says.
SDL_Surface* unpack_picture(const PackedPicture& packed);
// The same into pixels the caller holds (a texture's, locked): rows of `pitch` bytes, which must
// be the picture's width times four. False if it does not unpack or is not the one its checksum
// says; the pixels are then left in any state.
bool unpack_picture_into(const PackedPicture& packed, void* pixels, int pitch);

// Removes an art cache's entries and then its folder, if nothing else is in it.
void remove_art_cache(const std::filesystem::path& folder);

class ArtCache {
public:
    ArtCache() = default;  // keeps nothing
    explicit ArtCache(std::filesystem::path folder, std::uintmax_t budget_bytes = 48u << 20);

    // The picture rasterised earlier from these bytes for this size, in the format it was kept
    // in, or nullptr; the caller frees it.
    SDL_Surface* find(const std::string& source_bytes, int width, int height) const;
    // The same picture still packed, as the entry holds it: checked when it is unpacked.
    std::optional<PackedPicture> find_packed(const std::string& source_bytes, int width, int height) const;
    // Keeps a picture made from these bytes for this size (the surface may be a pixel larger:
    // the rasteriser rounds), in its own format if that is RGB888 (an opaque picture) or
    // ARGB8888, else converted to ARGB8888. Failing to write is no fault: the cache is only a
    // shortcut.
    void keep(const std::string& source_bytes, int width, int height, SDL_Surface* surface) const;

    // Entries that are not found in the folder are looked for among the assets, in
    // shipped_art_folder: read like any asset (from an app package too), checked as the folder's
    // own, never written or trimmed. One made from other bytes, at another size or by another
    // rasteriser has another name, so a stale one is never read; a damaged one is not found.
    void ship_from(const FileSource* assets) { m_shipped = assets; }

    bool enabled() const { return !m_folder.empty() || m_shipped; }

    // The name of a picture's entry, the same in the folder and among the shipped pictures.
    static std::string entry_name(const std::string& source_bytes, int width, int height);

private:
    std::filesystem::path entry(const std::string& source_bytes, int width, int height) const {
        return m_folder / entry_name(source_bytes, width, height);
    }
    // Lets the least recently used entries go until the cache holds at most `budget` bytes;
    // returns what it holds then.
    std::uintmax_t trim(std::uintmax_t budget) const;

    std::filesystem::path m_folder;
    std::uintmax_t m_budget = 0;
    const FileSource* m_shipped = nullptr;
};

}  // namespace summer
