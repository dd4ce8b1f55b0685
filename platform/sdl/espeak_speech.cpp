// espeak-ng in its synchronous mode, called from one thread only (the worker), hands over the
// sound a piece at a time; the worker queues each piece on its SDL audio device, which plays it
// while the next is made. A newer text (or silence) cuts the one being made off at its next
// piece and drops what is still queued.
#include "platform/sdl/espeak_speech.h"

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/sdl/sdl_thread.h"
#include "platform/sdl/system_speech.h"

namespace summer {

struct EspeakCallback {
    static int take(short* samples, int count, espeak_EVENT* events) {
        auto* speech = events ? static_cast<EspeakSpeech*>(events->user_data) : nullptr;
        if (!speech) return 0;
        return speech->take_samples(samples, count) ? 0 : 1;  // 1 tells espeak-ng to stop
    }
};

namespace {

constexpr const char* voice_name = "en";
constexpr const char* cannot_speak = "self-voicing cannot be heard: ";
constexpr const char* playing_on = "; playing on silently";

// espeak-ng is one voice for the whole process, and ending it (espeak_ng_Terminate) hangs for
// good once it has been started a second time: it is started once, by the first worker that needs
// it, and left to the end of the process. Its calls are made under this lock, one worker at a time.
std::mutex& espeak_lock() {
    static std::mutex lock;
    return lock;
}
int espeak_sample_rate = 0;  // under the lock: 0 until started

// Under the lock: "" once the voice is there, or what is missing.
std::string start_espeak(const std::string& data_path) {
    // The folder is looked into first: espeak-ng would print its own complaint and start its
    // threads before finding it empty.
    espeak_ng_InitializePath(data_path.empty() ? nullptr : data_path.c_str());
    const char* home = nullptr;
    espeak_Info(&home);
    std::error_code error;
    if (!home || !std::filesystem::is_regular_file(std::filesystem::path(home) / "phontab", error)) {
        return std::string("no voice data in ") + (home ? home : "the system's espeak-ng folder");
    }
    if (espeak_sample_rate > 0) return {};
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK) status = espeak_ng_SetVoiceByName(voice_name);
    if (status != ENS_OK) {
        std::array<char, 256> message{};
        espeak_ng_GetStatusCodeMessage(status, message.data(), message.size());
        return std::string("no voice data (") + message.data() + ")";
    }
    espeak_SetSynthCallback(&EspeakCallback::take);
    espeak_sample_rate = espeak_ng_GetSampleRate();
    return {};
}

}  // namespace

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
        // SDL's audio is the game's already, and this only counts one more user of it; without it
        // (the game has no sound) the voice has none either, and the worker says so. Never opened
        // here: trying the sound drivers can take a long while, and this is the game's thread.
        m_audio_subsystem = SDL_WasInit(SDL_INIT_AUDIO) != 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_audio_subsystem) m_audio_error = "the game has no sound";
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
    // The voice makes sound many times faster than it is played: it can wait for the game's thread.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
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
}

bool EspeakSpeech::open_voice() {
    if (!m_audio_subsystem) {
        fail("no audio (" + m_audio_error + ")");
        return false;
    }
    int sample_rate = 0;
    {
        std::lock_guard lock(espeak_lock());
        const std::string missing = start_espeak(m_data_path);
        if (!missing.empty()) {
            fail(missing);
            return false;
        }
        sample_rate = espeak_sample_rate;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec given{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    if (device == 0) {
        fail(std::string("no audio device (") + SDL_GetError() + ")");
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
    std::lock_guard lock(espeak_lock());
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
