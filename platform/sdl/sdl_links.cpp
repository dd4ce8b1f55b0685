// Link checks and SDL_OpenURL.
#include "platform/sdl/sdl_links.h"

#include <SDL.h>

namespace summer {

void SdlLinks::open(const std::string& address) {
    if (!is_https_address(address)) {
        m_trace.emit("link", {TraceField::word("action", "refused"), TraceField::text("address", address)});
        return;
    }
    m_trace.emit("link", {TraceField::word("action", "open"), TraceField::text("address", address)});
    ++m_opened;
    // SDL cannot tell whether a browser opened: the game does not check the result either.
    if (m_open) SDL_OpenURL(address.c_str());
}

}  // namespace summer
