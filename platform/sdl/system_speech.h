// The voice of self-voicing where the game runs: espeak-ng on the desktop, the page's own speech
// synthesis in a browser.
#pragma once

#include <memory>

#include "platform/speech.h"

namespace summer {

std::unique_ptr<Speech> make_system_speech();

}  // namespace summer
