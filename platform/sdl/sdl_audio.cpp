// SDL_mixer playback and its trace lines.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/mixer_library.h"
#include "platform/sdl/rw_file_source.h"

namespace summer {

namespace {
constexpr int first_channels = 16;
constexpr int most_channels = 64;
}  // namespace

void open_audio_library() { mixer_library(); }

SdlAudio::SdlAudio(const AssetCatalog& assets, const FileSource& files, Trace& trace)
    : m_assets(assets), m_files(files), m_trace(trace), m_mix(mixer_library(&m_silence_reason)) {
    if (!m_mix) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_silence_reason = SDL_GetError();
        return;
    }
    m_audio_subsystem = true;
    m_mix->Init(MIX_INIT_OGG);
    // 2048 frames (46 ms) a buffer: the audio thread wakes 21 times a second, not 86 as with 512,
    // which is most of what music costs on a still screen (decoding it is a quarter of that), and
    // a tap's sound still starts with the tap as far as the player can tell.
    if (m_mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        m_silence_reason = SDL_GetError();
        return;
    }
    m_open = true;
    m_mix->AllocateChannels(first_channels);
    m_channel_sound.resize(first_channels);
    apply_gain();
}

SdlAudio::~SdlAudio() {
    if (m_open) {
        m_mix->HaltChannel(-1);
        m_mix->HaltMusic();
    }
    if (m_music) m_mix->FreeMusic(m_music);
    for (auto& [name, c] : m_chunks) {
        if (c) m_mix->FreeChunk(c);
    }
    if (m_left_open) return;
    if (m_open) m_mix->CloseAudio();
    if (m_audio_subsystem) {
        m_mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::play_music(const std::string& track, bool loop) {
    m_trace.emit("music", {TraceField::word("action", "start"), TraceField::word("name", track),
                           TraceField::word("loop", loop ? "true" : "false")});
    if (m_music) {
        m_mix->FreeMusic(m_music);  // one music stream: the new track replaces the old one
        m_music = nullptr;
    }
    m_music_name = track;
    m_music_loop = loop;
    if (!m_open) return;
    auto file = m_assets.music_file(track);
    if (!file) return;
    // Streamed from its file as it plays: a track is a megabyte or more, and the first tick of a
    // scene starts it.
    m_music_bytes.reset();
    const auto name = m_files.stream_name(*file);
    SDL_RWops* rw = name ? open_file_stream(*name) : nullptr;
    if (!rw) {
        auto read = m_files.read(*file);
        if (!read) return;
        m_music_bytes = std::make_shared<const std::string>(std::move(*read));
        rw = stream_over(*m_music_bytes);
    }
    m_music = rw ? m_mix->LoadMUS_RW(rw, 1) : nullptr;
    if (!m_music) {
        std::cerr << "summerstory: " << m_files.describe(*file) << ": " << SDL_GetError() << '\n';
        return;
    }
    m_mix->PlayMusic(m_music, loop ? -1 : 1);
    apply_gain();
}

Mix_Chunk* SdlAudio::chunk(const std::string& sound) {
    if (auto it = m_chunks.find(sound); it != m_chunks.end()) return it->second;
    Mix_Chunk*& loaded = m_chunks[sound];
    auto file = m_assets.sound_file(sound);
    auto bytes = file ? m_files.read(*file) : std::nullopt;
    SDL_RWops* rw = bytes ? stream_over(*bytes) : nullptr;
    loaded = rw ? m_mix->LoadWAV_RW(rw, 1) : nullptr;  // decoded at once: the bytes may go
    if (!loaded && file) {
        std::cerr << "summerstory: " << m_files.describe(*file) << ": " << SDL_GetError() << '\n';
    }
    return loaded;
}

void SdlAudio::play_sound(const std::string& sound) {
    std::vector<TraceField> fields{TraceField::word("action", "start"), TraceField::word("name", sound)};
    if (m_open) {
        if (Mix_Chunk* c = chunk(sound)) {
            int channel = m_mix->PlayChannelTimed(-1, c, 0, -1);
            const int allocated = m_mix->AllocateChannels(-1);
            if (channel < 0 && allocated < most_channels) {
                // Every channel is busy: open more rather than drop the sound.
                m_mix->AllocateChannels(std::min(most_channels, allocated * 2));
                m_channel_sound.resize(static_cast<std::size_t>(m_mix->AllocateChannels(-1)));
                apply_gain();
                channel = m_mix->PlayChannelTimed(-1, c, 0, -1);
            }
            if (channel >= 0) {
                m_channel_sound[static_cast<std::size_t>(channel)] = sound;
                fields.push_back(TraceField::number("channel", channel));
            }
        }
    }
    m_trace.emit("sound", fields);
}

void SdlAudio::stop_all() {
    m_trace.emit("audio", {TraceField::word("action", "stop_all")});
    if (!m_music_name.empty() && is_playing(m_music_name)) {
        m_trace.emit("music", {TraceField::word("action", "stop"), TraceField::word("name", m_music_name)});
    }
    if (m_open) {
        for (std::size_t channel = 0; channel < m_channel_sound.size(); ++channel) {
            if (m_mix->Playing(static_cast<int>(channel)) && !m_channel_sound[channel].empty()) {
                m_trace.emit("sound", {TraceField::word("action", "stop"),
                                       TraceField::word("name", m_channel_sound[channel]),
                                       TraceField::number("channel", static_cast<double>(channel))});
            }
        }
        m_mix->HaltChannel(-1);
        m_mix->HaltMusic();
    }
    m_music_name.clear();
}

bool SdlAudio::is_playing(const std::string& track) const {
    if (track.empty()) return false;
    if (track == m_music_name) {
        // Silent, a track counts as playing until it is stopped or replaced.
        return !m_open || m_mix->PlayingMusic() != 0;
    }
    if (!m_open) return false;
    for (std::size_t channel = 0; channel < m_channel_sound.size(); ++channel) {
        if (m_channel_sound[channel] == track && m_mix->Playing(static_cast<int>(channel))) return true;
    }
    return false;
}

void SdlAudio::set_master_gain(double gain) {
    m_gain = std::clamp(gain, 0.0, 1.0);
    m_trace.emit("audio", {TraceField::word("action", "gain"), TraceField::number("value", m_gain)});
    apply_gain();
}

void SdlAudio::set_volumes(double music, double effects) {
    m_music_volume = std::clamp(music, 0.0, 1.0);
    m_effects_volume = std::clamp(effects, 0.0, 1.0);
    apply_gain();
}

void SdlAudio::apply_gain() {
    if (!m_open) return;
    auto volume = [&](double level) { return static_cast<int>(std::lround(m_gain * level * MIX_MAX_VOLUME)); };
    // The master volume scales the effect channels only; music has its own volume.
    m_mix->MasterVolume(volume(m_effects_volume));
    m_mix->VolumeMusic(volume(m_music_volume));
}

void SdlAudio::leave_open_for_exit() {
    if (!m_open) return;
    m_mix->HaltChannel(-1);
    m_mix->HaltMusic();
    // Paused, the device plays silence and no longer calls into the mixer.
    SDL_PauseAudio(1);
    m_left_open = true;
}

void SdlAudio::pause() {
    if (!m_open) return;
    m_mix->Pause(-1);
    m_mix->PauseMusic();
}

void SdlAudio::resume() {
    if (!m_open) return;
    m_mix->Resume(-1);
    m_mix->ResumeMusic();
}

}  // namespace summer
