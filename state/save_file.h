// The one save slot: savegame.ini, section save1, 27 keys mirroring store fields.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace summer {

class Engine;
class Store;

inline constexpr const char* save_file_name = "savegame.ini";
inline constexpr const char* save_section = "save1";
// The largest save the game reads: far above any real one (a long name and foreign sections
// included), far below what would freeze a phone.
inline constexpr std::size_t save_file_cap = std::size_t{8} << 20;

// Writes the 27 keys; keys and sections the game does not own stay as they were. The file always
// holds either the previous save or the new one, whole. False if it could not be written.
bool save_game(Engine& engine);
// Reads the 27 keys; a missing file, section or key, or a number that cannot be read, leaves the
// field as it is. A save that is there but cannot be read (no permission, not a regular file,
// too large) is left alone: later saves fail until it can be read, and the player is told.
void load_game(Engine& engine);

// The same on an explicit file, for tools and tests.
bool save_store(const Store& store, const std::filesystem::path& file, std::string* error = nullptr);
// False, with the reason, if the file is there but cannot be read.
bool load_store(Store& store, const std::filesystem::path& file, std::string* error = nullptr);
// The text of a save file holding the store, keeping what `previous` held besides the game's keys.
std::string save_store_text(const Store& store, std::string_view previous);
// Reads the keys from the text of a save file, whatever bytes it holds.
void load_store_text(Store& store, std::string_view contents);

}  // namespace summer
