// Self-voicing in the browser: the page's own speech synthesis speaks beside the game (the browser
// queues and plays it); a browser without one says so once and the game plays on silently.
// Built for the browser only (the desktop's voice is espeak_speech.cpp).
#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_speech.h"

#include <emscripten.h>

#include "platform/sdl/system_speech.h"

namespace summer {

namespace {

// NOLINTBEGIN: JavaScript bodies
EM_JS(int, page_can_speak, (), { return typeof speechSynthesis !== 'undefined' && typeof SpeechSynthesisUtterance !== 'undefined' ? 1 : 0; });
EM_JS(void, page_say, (const char* text), {
    speechSynthesis.cancel();
    speechSynthesis.speak(new SpeechSynthesisUtterance(UTF8ToString(text)));
});
EM_JS(void, page_silence, (), { speechSynthesis.cancel(); });
// NOLINTEND

}  // namespace

std::unique_ptr<Speech> make_system_speech() { return std::make_unique<WebSpeech>(); }

void WebSpeech::say(const std::string& text) {
    if (!available()) return;
    page_say(text.c_str());
}

void WebSpeech::silence() {
    if (m_available.value_or(false)) page_silence();
}

std::optional<std::string> WebSpeech::take_fault() {
    if (m_told || !m_available.has_value() || *m_available) return std::nullopt;
    m_told = true;
    return std::string("self-voicing cannot be heard: this browser has no speech synthesis; playing on silently");
}

bool WebSpeech::available() {
    if (!m_available) m_available = page_can_speak() != 0;
    return *m_available;
}

}  // namespace summer

#endif  // __EMSCRIPTEN__
