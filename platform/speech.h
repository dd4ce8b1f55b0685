// Self-voicing: a voice that reads the game's texts aloud for a player who cannot see the screen.
// A backend speaks beside the game (a thread of its own, or the browser's own voice): handing it a
// text returns at once and never holds up a tick.
#pragma once

#include <optional>
#include <string>

namespace summer {

class Speech {
public:
    virtual ~Speech() = default;
    // Starts speaking the text, cutting off whatever is being said.
    virtual void say(const std::string& text) = 0;
    // Stops speaking.
    virtual void silence() = 0;
    // Why the voice cannot be heard (no voice data, no audio device), once, when it has found
    // out: the game tells the player and plays on silently.
    virtual std::optional<std::string> take_fault() { return std::nullopt; }
};

}  // namespace summer
