// Rasterises the pictures a first start needs (the first frame's and what the first scene asks
// for ahead) with the game's own rasteriser, into the assets' folder of shipped pictures, as
// entries of the art cache: the game then reads them back as it reads its cache, and the first
// start does not wait for the rasteriser. Run by the build on the built assets folder; a picture
// whose entry is there already is not made again, and entries no longer wanted go, so the folder
// holds exactly the pictures of these assets.
// Usage: ship_first_pictures ASSETS_DIR
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/game_hooks.h"
#include "platform/asset_catalog.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/rw_file_source.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

constexpr const char* program = "ship_first_pictures: ";

int ship(const std::filesystem::path& assets) {
    summer::RwFileSource files(assets);
    std::vector<summer::ManifestFault> faults;
    const summer::AssetCatalog catalog = summer::AssetCatalog::load(files, faults);
    for (const auto& fault : faults) std::cerr << program << fault.to_string() << '\n';
    if (!faults.empty()) return 1;

    const summer::GameHooks hooks = summer::game_hooks();
    std::vector<summer::Background> backgrounds = hooks.first_backgrounds;
    backgrounds.insert(backgrounds.end(), hooks.backgrounds_ahead.begin(), hooks.backgrounds_ahead.end());
    // At the pixel scale of a window of the game's own size: a screen of another scale makes its own.
    const auto pictures = summer::first_pictures(catalog, backgrounds, hooks.first_sprites, 1.0);

    const std::filesystem::path folder = assets / summer::shipped_art_folder;
    // No budget: the folder holds what it is given.
    const summer::ArtCache shipped(folder, std::uintmax_t{1} << 40);
    std::vector<std::string> wanted;
    for (const auto& [file, width, height] : pictures) {
        const auto bytes = files.read(file);
        if (!bytes) {
            std::cerr << program << files.describe(file) << ": cannot be read\n";
            return 1;
        }
        const std::string name = summer::ArtCache::entry_name(*bytes, width, height);
        wanted.push_back(name);
        if (SDL_Surface* kept = shipped.find(*bytes, width, height)) {
            SDL_FreeSurface(kept);
            continue;
        }
        const summer::MadeArt made = summer::make_art(files, shipped, file, width, height);
        if (!made.surface) {
            std::cerr << program << files.describe(file) << ": " << made.error << '\n';
            return 1;
        }
        SDL_FreeSurface(made.surface);
        std::error_code io;
        if (!std::filesystem::is_regular_file(folder / name, io)) {
            std::cerr << program << (folder / name).string() << ": cannot be written\n";
            return 1;
        }
    }
    std::error_code io;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, io), end; !io && it != end; it.increment(io)) {
        const std::string name = it->path().filename().string();
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) stale.push_back(it->path());
    }
    for (const auto& path : stale) std::filesystem::remove(path, io);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ship_first_pictures ASSETS_DIR\n";
        return 2;
    }
    return ship(argv[1]);
}
