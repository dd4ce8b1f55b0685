// The one save slot: savegame.ini, section save1, 27 keys mirroring store fields.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace summer {

class Engine;
class Store;

inline constexpr const char* save_file_name = "savegame.ini";
inline constexpr const char* save_section = "save1";

// Writes the 27 keys; keys and sections the game does not own stay as they were. The file always
// holds either the previous save or the new one, whole. False if it could not be written.
bool save_game(Engine& engine);
// Reads the 27 keys; a missing file, section or key, or a number that cannot be read, leaves the
// field as it is.
void load_game(Engine& engine);

// The same on an explicit file, for tools and tests.
bool save_store(const Store& store, const std::filesystem::path& file, std::string* error = nullptr);
void load_store(Store& store, const std::filesystem::path& file);
// The text of a save file holding the store, keeping what `previous` held besides the game's keys.
std::string save_store_text(const Store& store, std::string_view previous);
// Reads the keys from the text of a save file, whatever bytes it holds.
void load_store_text(Store& store, std::string_view contents);

}  // namespace summer
