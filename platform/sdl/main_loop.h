// The window's loop. On a desktop the game loops by itself, waiting between steps; in a browser
// the page must get control back between steps, so each step waits for the browser's next
// animation frame instead. Either way the step is the same function.
#pragma once

#include <functional>

namespace summer {

// Runs `step` until it returns false, with `wait` between steps on a desktop.
void run_main_loop(const std::function<bool()>& step, const std::function<void()>& wait);

}  // namespace summer
