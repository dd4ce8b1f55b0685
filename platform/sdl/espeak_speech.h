// Self-voicing with espeak-ng: the text is made into sound on a worker thread of its own and
// played through an SDL audio device of its own (beside the game's, on SDL's audio, which the
// game's audio has opened), so the game's thread only hands a text over. The voice and the device
// are opened when the first text comes (most players never turn it on); with no voice data or no
// audio device it says why once and stays silent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/speech.h"

namespace summer {

class SdlThread;

class EspeakSpeech : public Speech {
public:
    // `data_path`: espeak-ng's data folder; empty for the system's (or ESPEAK_DATA_PATH).
    explicit EspeakSpeech(std::string data_path = {});
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void say(const std::string& text) override;
    void silence() override;
    std::optional<std::string> take_fault() override;

    // For tests: waits until the worker has made (or given up) everything handed to it so far,
    // and the samples it has queued for playing since it started.
    void wait_until_done();
    std::int64_t samples_made() const { return m_samples_made.load(); }
    std::size_t queued_bytes() const;  // made and not yet played

private:
    void work();
    bool open_voice();
    void speak(const std::string& text, std::uint64_t generation);
    void fail(const std::string& why);
    // espeak-ng's callback, on the worker: it queues the samples, or cuts the text off.
    friend struct EspeakCallback;
    bool take_samples(const short* samples, int count);

    std::string m_data_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::optional<std::string> m_pending;  // the newest text not yet taken by the worker
    bool m_busy = false;                  // the worker is speaking a text it took
    bool m_quit = false;
    bool m_clear = false;                 // silence: what is queued for playing goes
    std::optional<std::string> m_fault;
    std::atomic<bool> m_has_fault{false};
    // Counts every text handed over and every silence (moved under the mutex, read anywhere): the
    // worker's text is cut off once the count has moved past it.
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<std::int64_t> m_samples_made{0};
    // The main thread's hold on SDL's audio, taken at the first text, or why there is none.
    bool m_audio_subsystem = false;
    std::string m_audio_error;
    // The worker's: the audio device (set under the mutex) and the generation of the text it is
    // speaking.
    std::uint32_t m_device = 0;
    std::uint64_t m_speaking = 0;
    std::unique_ptr<SdlThread> m_thread;  // last: started once the rest is in place
};

}  // namespace summer
