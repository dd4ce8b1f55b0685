// SDL's threads for the start-up work.
#include "platform/sdl/sdl_thread.h"

#include <SDL.h>

namespace summer {

// Runs a callable on an SDL thread, or inside join() when SDL_CreateThread gave none; the flag set
// first in join() keeps a later call, the destructor's included, from repeating either.
SdlThread::SdlThread(const char* name, std::function<void()> work) : m_work(std::move(work)) {
    m_thread = SDL_CreateThread(&SdlThread::run, name, this);
}

SdlThread::~SdlThread() { join(); }

int SdlThread::run(void* self) {
    static_cast<SdlThread*>(self)->m_work();
    return 0;
}

void SdlThread::join() {
    if (m_joined) return;
    m_joined = true;
    if (m_thread) {
        SDL_WaitThread(m_thread, nullptr);
    } else {
        m_work();
    }
}

}  // namespace summer
