// Recording implementations of the small services.
#include "platform/headless/headless_services.h"

#include <algorithm>

namespace summer {

// Logs the requests made of audio, prompt and adverts in call order, and answers from state a test
// can set up.
void HeadlessAudio::play_music(const std::string& track, bool loop) {
    m_calls.push_back({loop ? "music" : "music_once", track});
    // Looped or not, the track counts as playing until finish or stop_all; no time passes here.
    m_playing.insert(track);
}

void HeadlessAudio::play_sound(const std::string& sound) {
    // Only logged: a sound does not enter m_playing.
    m_calls.push_back({"sound", sound});
}

void HeadlessAudio::stop_all() {
    m_calls.push_back({"stop_all", {}});
    m_playing.clear();
}

bool HeadlessAudio::is_playing(const std::string& track) const { return m_playing.contains(track); }

void HeadlessAudio::set_master_gain(double gain) {
    m_calls.push_back({"gain", {}, gain});
    m_gain = gain;
}

std::string ScriptedPrompt::ask(const std::string& message, const std::string& prefilled) {
    m_asked.push_back({message, prefilled});
    if (m_answers.empty()) return prefilled;
    std::string answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

void RecordingAds::initialise(const std::string& ad_unit_id) {
    m_calls.push_back("initialise " + ad_unit_id);
}

double ScriptedRandom::uniform(double low, double high) {
    if (!m_values.empty()) {
        m_last = m_values.front();
        m_values.pop_front();
    }
    // m_last starts at -1, meaning no value yet: uniform(0, 10) then gives 5.
    double value = m_last < 0 ? (low + high) / 2 : m_last;
    // Only the result is clamped. A scripted 12 gives 10 for 0 to 10, but stays 12 for a later,
    // wider range.
    return std::clamp(value, low, high);
}

}  // namespace summer
