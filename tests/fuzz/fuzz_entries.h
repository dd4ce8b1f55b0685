// The fuzzed entry points of the game's readers. Each takes arbitrary bytes, must never crash,
// hang or leak, and aborts on a broken promise (such as a save that does not read back).
#pragma once

#include <cstddef>
#include <cstdint>

namespace summer::fuzz {

// The save file reader: load, save again, load again, and the fields must be the same.
void save_reader(const std::uint8_t* data, std::size_t size);
// The chapter loader and lint: faults name the file and a line, and a script that passes the lint
// plays to its next scene without the story frame ever going back.
void chapter_script(const std::uint8_t* data, std::size_t size);
// The settings reader: faults name the file and a line; accepted settings are valid and read back.
void settings_reader(const std::uint8_t* data, std::size_t size);
// The replay-script reader: errors name a line of the text; a good script reads back the same.
void replay_reader(const std::uint8_t* data, std::size_t size);

}  // namespace summer::fuzz
