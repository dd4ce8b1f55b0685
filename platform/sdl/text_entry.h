// Typing for the name prompt: SDL's text input, with a phone's on-screen keyboard where there is
// one. In a browser a phone's keyboard, an input method or inserted text types into a hidden
// field of the page rather than sending key presses; the page passes that text on as SDL's own
// text events (see platform/web/page.js).
#pragma once

namespace summer {

void start_text_entry();
void stop_text_entry();

}  // namespace summer
