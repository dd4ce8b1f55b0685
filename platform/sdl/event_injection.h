// Window events made in code, as the phone or the desktop would send them: for the tests of the
// event handling and for tools that drive a real window without an X server of their own.
#pragma once

#include <string>

namespace summer {

// A left click at a window point.
void inject_click(int window_x, int window_y);
// A touch at a position from 0 to 1 across the window.
void inject_touch(float x, float y);
// A key press by SDL's key name ("Z", "Escape", "Backspace", "AC Back", "F11", "Return").
// False if SDL has no key of that name. With alt, the Alt key is held.
bool inject_key(const std::string& sdl_key_name, bool alt = false);
// The app going to the background or coming back.
void inject_background(bool background);
// The render device lost, as on a phone.
void inject_device_reset();
void inject_quit();

}  // namespace summer
