// The game's cast: every speaker key a beat may store, with its portrait, where the portrait
// stands, the name shown and its colour. "story" (narration) and "" are no keys of the table.
#pragma once

#include <span>
#include <string_view>

#include "platform/color.h"

namespace summer {

struct Speaker {
    std::string_view key;      // compared with the controller's `character` exactly
    std::string_view sprite;   // the portrait
    bool player = false;       // portrait frame from the chosen look, name from the typed name
    double x = 664;
    double y = 336;
    std::string_view name;     // the name shown (the player's comes from the store)
    Color color;
};

std::span<const Speaker> speaker_table();
// The entry of a key, exact case; nullptr for "story", "" and any other text.
const Speaker* find_speaker(std::string_view key);
// A key the scripts may use: the table's keys and "story".
bool is_speaker_key(std::string_view key);

}  // namespace summer
