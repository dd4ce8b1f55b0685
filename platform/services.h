// The small services a game needs from its platform besides drawing and audio: the name prompt,
// web links, adverts and randomness.
#pragma once

#include <string>

namespace summer {

class Renderer;

// A modal text-entry prompt. The game waits until the player answers; what comes back is stored
// as it is (on cancel the backend returns the prefilled text).
class TextPrompt {
public:
    virtual ~TextPrompt() = default;
    virtual std::string ask(const std::string& message, const std::string& prefilled) = 0;
};

// Opens a web address in the system browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& address) = 0;
};

// The advertising service. A backend whose interstitial covers the screen takes the next tap to
// close it, and that tap does not reach the game.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialise(const std::string& ad_unit_id) = 0;
    virtual void preload_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void remove_banner() = 0;

    virtual bool covers_screen() const { return false; }
    virtual void dismiss() {}
    virtual void draw(Renderer&) {}
    // Whether the advert on show draws the same on every tick until it is closed; one that may
    // move keeps the window drawing every tick.
    virtual bool drawn_still() const { return false; }
    // Whether what it draws is opaque over the whole screen, so that nothing beneath shows.
    virtual bool hides_screen() const { return false; }
};

// A uniform random real between two bounds.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform(double low, double high) = 0;
};

}  // namespace summer
