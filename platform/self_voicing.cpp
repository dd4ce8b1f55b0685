// Self-voicing on the engine's side: the preference, V, the trace line of every text handed to the
// voice (written here, on the game's thread, so a trace never depends on how fast a voice speaks)
// and the voice's fault told once.
#include "platform/engine.h"

namespace summer {

namespace {
constexpr const char* voicing_on_text = "Self-voicing on";
}  // namespace

bool Engine::voicing() const {
    return m_platform.preferences && m_platform.preferences->on(preference("self_voicing"));
}

void Engine::speak(const std::string& text) {
    if (text.empty() || !voicing() || !m_platform.speech) return;
    trace().emit("speak", {TraceField::text("text", text)});
    m_platform.speech->say(text);
}

void Engine::toggle_voicing() {
    if (!m_platform.preferences) return;
    m_platform.preferences->set(preference("self_voicing"), voicing() ? 0 : 1);
    follow_voicing();
}

void Engine::follow_voicing() {
    if (!m_platform.speech) return;
    if (auto fault = m_platform.speech->take_fault()) warn(*fault);
    const bool on = voicing();
    if (on == m_voicing) return;
    m_voicing = on;
    if (on) {
        speak(voicing_on_text);
    } else {
        m_platform.speech->silence();
    }
}

}  // namespace summer
