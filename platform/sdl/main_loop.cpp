// The loop on a desktop, and in a browser paced by its animation frames.
#include "platform/sdl/main_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace summer {

#ifdef __EMSCRIPTEN__

// The game's code is suspended (asyncify) until the browser draws its next frame, and resumed in
// that frame's callback: the session's stack, and everything on it, stays as it is meanwhile.
// The name prompt's own loop waits the same way, through SDL's waits. While the page sets
// Module.holdFrames the game waits on, and says so in Module.held (the browser test photographs
// a still tick).
EM_JS(void, wait_for_animation_frame, (), {
    Asyncify.handleSleep(function(wake_up) {
        function next() {
            Module['held'] = !!Module['holdFrames'];
            if (Module['held']) requestAnimationFrame(next);
            else wake_up();
        }
        requestAnimationFrame(next);
    });
});

void run_main_loop(const std::function<bool()>& step, const std::function<void()>&) {
    while (step()) wait_for_animation_frame();
}

#else

void run_main_loop(const std::function<bool()>& step, const std::function<void()>& wait) {
    while (step()) wait();
}

#endif

}  // namespace summer
