// The audio interface: music and sound effects by asset name, and one master gain over both.
#pragma once

#include <string>

namespace summer {

class Audio {
public:
    virtual ~Audio() = default;
    // Starts a music track, looped or played once. Starting music does not stop anything.
    virtual void play_music(const std::string& track, bool loop) = 0;
    // Plays a sound effect once on a free channel, so that two plays of one sound overlap.
    virtual void play_sound(const std::string& sound) = 0;
    // Stops every sound that is playing, music included.
    virtual void stop_all() = 0;
    virtual bool is_playing(const std::string& track) const = 0;
    virtual void set_master_gain(double gain) = 0;
    virtual double master_gain() const = 0;
};

}  // namespace summer
