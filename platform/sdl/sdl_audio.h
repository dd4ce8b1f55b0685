// Audio through SDL_mixer: music looped or once, effects on free channels (two plays of one sound
// overlap), stop all, is_playing, and one master gain over music and effects. With no audio device
// the game runs silently: every call still does its bookkeeping and its trace line.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "platform/audio.h"
#include "platform/file_source.h"
#include "platform/trace.h"

// SDL_mixer's own declaration, repeated so that users of this header need no SDL include.
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's tag name
struct Mix_Chunk;

namespace summer {

struct MixerLibrary;

// Opens SDL_mixer ahead of the first SdlAudio, on any thread: opening it maps the decoders it
// brings, which takes a while.
void open_audio_library();

class SdlAudio : public Audio {
public:
    SdlAudio(const AssetCatalog& assets, const FileSource& files, Trace& trace);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play_music(const std::string& track, bool loop) override;
    void play_sound(const std::string& sound) override;
    void stop_all() override;
    bool is_playing(const std::string& track) const override;
    void set_master_gain(double gain) override;
    double master_gain() const override { return m_gain; }
    // The player's volumes, each from 0 to 1, under the master gain.
    void set_volumes(double music, double effects);

    // While the app is in the background.
    void pause();
    void resume();

    // For a process that ends with the game (through end_process): silences the device and
    // leaves it open, so that the destructor does not close it. Closing waits for the audio
    // thread to finish the buffer it is playing, tens of milliseconds at every quit, after the
    // window has gone; the system closes the device with the process. Not for a process that
    // goes on, or ends through its library destructors, while SDL's audio thread runs.
    void leave_open_for_exit();

    bool silent() const { return !m_open; }
    // Why there is no sound, when there is none.
    const std::string& silence_reason() const { return m_silence_reason; }

private:
    Mix_Chunk* chunk(const std::string& sound);
    void apply_gain();

    const AssetCatalog& m_assets;
    const FileSource& m_files;
    Trace& m_trace;
    std::string m_silence_reason;
    const MixerLibrary* m_mix;  // nullptr: SDL_mixer cannot be opened, and the game is silent
    bool m_open = false;
    bool m_audio_subsystem = false;
    bool m_left_open = false;
    double m_gain = 1;
    double m_music_volume = 1;
    double m_effects_volume = 1;

    std::shared_ptr<const std::string> m_music_bytes;  // the track's, when it cannot be streamed
    Mix_Music* m_music = nullptr;
    std::string m_music_name;  // the current track, also when silent
    bool m_music_loop = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<std::string> m_channel_sound;  // what each channel last started
};

}  // namespace summer
