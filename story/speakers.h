// The game's cast, read from its content file (cast.toml): every speaker key a beat may store,
// with its portrait, where the portrait stands, the name shown and its colour. "story"
// (narration) and "" are no keys of the cast.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "story/script_loader.h"

namespace summer {

class AssetCatalog;

// Where portraits stand: the player's side of the screen and everyone else's.
inline constexpr double portrait_left_x = 136;
inline constexpr double portrait_right_x = 664;
inline constexpr double portrait_y = 336;
// The key of the player's entry: its name is the one typed, its portrait frame the chosen look.
inline constexpr const char* player_speaker_key = "player";
inline constexpr const char* narration_speaker_key = "story";

struct Speaker {
    std::string key;      // compared with the controller's `character` exactly
    std::string sprite;   // the portrait
    bool player = false;  // portrait frame from the chosen look, name from the typed name
    double x = portrait_right_x;
    double y = portrait_y;
    std::string name;     // the name shown (the player's comes from the store)
    Color color;
    int line = 0;  // where the entry starts in the file
    int portrait_line = 0;
};

struct Cast {
    std::string file;  // as messages name it
    std::vector<Speaker> speakers;

    // The entry of a key, exact case; nullptr for "story", "" and any other text.
    const Speaker* find(std::string_view key) const;
    // A key a beat may use: the cast's keys and "story".
    bool is_speaker_key(std::string_view key) const;
};

struct CastLoad {
    std::optional<Cast> cast;  // nothing when the file cannot be read as a cast
    std::vector<ScriptFault> faults;
};

// `file` is the name the messages use.
CastLoad load_cast(std::string_view text, const std::string& file);

// The checks that need the asset manifest: every portrait is a sprite of it.
std::vector<ScriptFault> lint_cast(const Cast& cast, const AssetCatalog& assets);

}  // namespace summer
