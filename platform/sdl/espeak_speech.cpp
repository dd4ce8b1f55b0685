// espeak-ng in its synchronous mode, called from one thread only (the worker), hands over the
// sound a piece at a time; the worker queues each piece on its SDL audio device, which plays it
// while the next is made. A newer text (or silence) cuts the one being made off at its next
// piece and drops what is still queued.
#include "platform/sdl/espeak_speech.h"

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <array>

#include "platform/sdl/sdl_thread.h"
#include "platform/sdl/system_speech.h"

namespace summer {

namespace {
constexpr const char* voice_name = "en";
constexpr const char* cannot_speak = "self-voicing cannot be heard: ";
constexpr const char* playing_on = "; playing on silently";
}  // namespace

struct EspeakCallback {
    static int take(short* samples, int count, espeak_EVENT* events) {
        auto* speech = events ? static_cast<EspeakSpeech*>(events->user_data) : nullptr;
        if (!speech) return 0;
        return speech->take_samples(samples, count) ? 0 : 1;  // 1 tells espeak-ng to stop
    }
};

std::unique_ptr<Speech> make_system_speech() { return std::make_unique<EspeakSpeech>(); }

EspeakSpeech::EspeakSpeech(std::string data_path) : m_data_path(std::move(data_path)) {}

EspeakSpeech::~EspeakSpeech() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        ++m_generation;
    }
    m_wake.notify_all();
    m_thread.reset();  // joins
    if (m_audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void EspeakSpeech::say(const std::string& text) {
    if (!m_thread) {
        // SDL's audio is the game's already (this only counts one more user of it), or there is
        // none and the worker says so.
        m_audio_subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_audio_subsystem) m_audio_error = SDL_GetError();
        m_thread = std::make_unique<SdlThread>("speech", [this] { work(); });
    }
    {
        std::lock_guard lock(m_mutex);
        m_pending = text;
        ++m_generation;
    }
    m_wake.notify_one();
}

void EspeakSpeech::silence() {
    if (!m_thread) return;
    {
        std::lock_guard lock(m_mutex);
        m_pending.reset();
        m_clear = true;
        ++m_generation;
    }
    m_wake.notify_one();
}

std::optional<std::string> EspeakSpeech::take_fault() {
    if (!m_has_fault.load()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    m_has_fault = false;
    return std::exchange(m_fault, std::nullopt);
}

void EspeakSpeech::wait_until_done() {
    if (!m_thread) return;
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_pending && !m_busy && !m_clear; });
}

std::size_t EspeakSpeech::queued_bytes() const {
    std::lock_guard lock(m_mutex);
    return m_device != 0 ? SDL_GetQueuedAudioSize(m_device) : 0;
}

void EspeakSpeech::fail(const std::string& why) {
    std::lock_guard lock(m_mutex);
    m_fault = cannot_speak + why + playing_on;
    m_has_fault = true;
}

void EspeakSpeech::work() {
    const bool ready = open_voice();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_quit || m_pending || m_clear; });
        if (m_quit) break;
        std::optional<std::string> text = std::exchange(m_pending, std::nullopt);
        const bool clear = std::exchange(m_clear, false);
        m_busy = text.has_value();
        m_speaking = m_generation.load();
        lock.unlock();
        if (ready && clear) SDL_ClearQueuedAudio(m_device);
        if (ready && text) speak(*text, m_speaking);
        lock.lock();
        m_busy = false;
        m_done.notify_all();
    }
    const SDL_AudioDeviceID device = std::exchange(m_device, 0);
    lock.unlock();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (ready) espeak_ng_Terminate();
}

bool EspeakSpeech::open_voice() {
    if (!m_audio_subsystem) {
        fail("no audio (" + m_audio_error + ")");
        return false;
    }
    espeak_ng_InitializePath(m_data_path.empty() ? nullptr : m_data_path.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) status = espeak_ng_SetVoiceByName(voice_name);
    if (status != ENS_OK) {
        std::array<char, 256> message{};
        espeak_ng_GetStatusCodeMessage(status, message.data(), message.size());
        espeak_ng_Terminate();
        fail(std::string("no voice data (") + message.data() + ")");
        return false;
    }
    espeak_SetSynthCallback(&EspeakCallback::take);
    SDL_AudioSpec wanted{};
    wanted.freq = espeak_ng_GetSampleRate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec given{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    if (device == 0) {
        fail(std::string("no audio device (") + SDL_GetError() + ")");
        espeak_ng_Terminate();
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    std::lock_guard lock(m_mutex);
    m_device = device;
    return true;
}

void EspeakSpeech::speak(const std::string& text, std::uint64_t generation) {
    SDL_ClearQueuedAudio(m_device);  // the text before is cut off
    if (m_generation.load() != generation) return;
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, this);
}

bool EspeakSpeech::take_samples(const short* samples, int count) {
    if (m_generation.load() != m_speaking) return false;
    if (samples && count > 0) {
        SDL_QueueAudio(m_device, samples, static_cast<Uint32>(count) * sizeof(short));
        m_samples_made += count;
    }
    return true;
}

}  // namespace summer
