// Shared set-up of the game benchmarks.
#include "bench/bench_support.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/game.h"
#include "platform/sdl/ttf_text_measure.h"

namespace summer {

namespace {

// Builds what the benchmarks share on first use and keeps it for the whole run: the catalogue
// pulls in the file source, which pulls in the assets folder, and the game data needs both. A
// failure on the way ends the process. Scratch folders are listed in one static object, whose
// destructor deletes them at exit.
struct Scratch {
    std::vector<std::filesystem::path> folders;
    ~Scratch() {
        std::error_code io;
        for (const auto& folder : folders) std::filesystem::remove_all(folder, io);
    }
};

Scratch& scratch() {
    static Scratch all;
    return all;
}

// std::exit runs static destructors, so scratch folders already listed are still removed.
[[noreturn]] void stop(const std::string& message) {
    std::fprintf(stderr, "summer_benchmarks: %s\n", message.c_str());
    std::exit(1);
}

}  // namespace

const std::filesystem::path& bench_assets_dir() {
    static const std::filesystem::path dir = [] {
        const char* chosen = std::getenv("SUMMER_BENCH_ASSETS");
        // A variable that is set but empty counts as unset.
        return std::filesystem::path(chosen && *chosen ? chosen : SUMMER_ASSETS_DIR);
    }();
    return dir;
}

const FileSource& bench_files() {
    static const DirectoryFileSource files(bench_assets_dir());
    return files;
}

const AssetCatalog& bench_catalog() {
    static const AssetCatalog catalog = [] {
        std::vector<ManifestFault> faults;
        AssetCatalog loaded = AssetCatalog::load(bench_files(), faults);
        if (!faults.empty()) stop(faults.front().to_string());
        return loaded;
    }();
    return catalog;
}

std::shared_ptr<const GameData> bench_game_data() {
    static const std::shared_ptr<const GameData> data = [] {
        TtfTextMeasure measure(bench_catalog(), bench_files());
        std::vector<std::string> faults;
        auto loaded = load_game_data(bench_files(), bench_catalog(), measure, faults);
        if (!faults.empty()) {
            // Only the first fault is spelled out: with three faults the message ends in "(and 2
            // more)".
            stop(faults.front() + " (and " + std::to_string(faults.size() - 1) +
                 " more): the game would not start; give a complete assets folder");
        }
        return loaded;
    }();
    return data;
}

std::filesystem::path bench_scratch_folder(bool in_memory) {
    std::error_code io;
    std::filesystem::path base = std::filesystem::temp_directory_path(io);
    if (in_memory && std::filesystem::is_directory("/dev/shm", io)) base = "/dev/shm";
    std::string pattern = (base / "summer-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name from here on; it
    // is listed only once the folder exists.
    if (!mkdtemp(pattern.data())) stop("cannot make a scratch folder in " + base.string());
    scratch().folders.emplace_back(pattern);
    return pattern;
}

std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
    return info.uordblks + info.hblkhd;
}

}  // namespace summer
