// Headless audio, prompt, links and adverts: each remembers what the game asked of it, and the
// prompt answers from a script.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/services.h"
#include "platform/speech.h"

namespace summer {

class HeadlessAudio : public Audio {
public:
    struct Call {
        std::string action;  // "music", "music_once", "sound", "stop_all", "gain"
        std::string name;
        double gain = 0;
    };
    void play_music(const std::string& track, bool loop) override;
    void play_sound(const std::string& sound) override;
    void stop_all() override;
    bool is_playing(const std::string& track) const override;
    void set_master_gain(double gain) override;
    double master_gain() const override { return m_gain; }

    // A track played once has ended (tests decide when).
    void finish(const std::string& track) { m_playing.erase(track); }
    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<Call> m_calls;
    std::multiset<std::string> m_playing;
    double m_gain = 1;
};

class ScriptedPrompt : public TextPrompt {
public:
    struct Asked {
        std::string message;
        std::string prefilled;
    };
    // Answers given in order; with none left the prompt returns its prefilled text, as a cancel.
    void answer_next(std::string text) { m_answers.push_back(std::move(text)); }
    std::string ask(const std::string& message, const std::string& prefilled) override;
    const std::vector<Asked>& asked() const { return m_asked; }

private:
    std::deque<std::string> m_answers;
    std::vector<Asked> m_asked;
};

class RecordingLinks : public LinkOpener {
public:
    void open(const std::string& address) override { m_opened.push_back(address); }
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

class RecordingAds : public AdService {
public:
    void initialise(const std::string& ad_unit_id) override;
    void preload_interstitial() override { m_calls.emplace_back("preload"); }
    void show_interstitial() override { m_calls.emplace_back("show"); }
    void remove_banner() override { m_calls.emplace_back("remove_banner"); }
    const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

// A voice that makes no sound and remembers what it was asked to say; a test may give it a fault
// to report.
class RecordingSpeech : public Speech {
public:
    void say(const std::string& text) override { m_said.push_back(text); }
    void silence() override { ++m_silenced; }
    std::optional<std::string> take_fault() override { return std::exchange(m_fault, std::nullopt); }

    void fail(std::string why) { m_fault = std::move(why); }
    const std::vector<std::string>& said() const { return m_said; }
    int silenced() const { return m_silenced; }

private:
    std::vector<std::string> m_said;
    int m_silenced = 0;
    std::optional<std::string> m_fault;
};

// Returns the given values in turn, then repeats the last one; without values, the middle.
class ScriptedRandom : public RandomSource {
public:
    void push(double value) { m_values.push_back(value); }
    double uniform(double low, double high) override;

private:
    std::deque<double> m_values;
    double m_last = -1;
};

}  // namespace summer
