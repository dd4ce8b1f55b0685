// What the game benchmarks share: the built assets folder and its catalogue, the game's data as
// the game loads it at start, scratch folders for save files, and the heap in use.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"

namespace summer {

struct GameData;

// The assets folder: $SUMMER_BENCH_ASSETS if set, else the build's own.
const std::filesystem::path& bench_assets_dir();
const FileSource& bench_files();
const AssetCatalog& bench_catalog();
// The chapters, read and checked as at game start; the benchmarks stop if they have faults.
std::shared_ptr<const GameData> bench_game_data();

// A fresh folder for save files, removed at exit. In memory (/dev/shm) when `in_memory` and the
// machine has it, so that a playthrough measures the game and not the storage's flush.
std::filesystem::path bench_scratch_folder(bool in_memory);

// Bytes the allocator has handed out and not had back.
std::size_t heap_in_use();

}  // namespace summer
