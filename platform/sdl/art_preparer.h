// Pictures made ready before they are drawn. Rasterising a background costs tens of milliseconds,
// too long for the tick that first shows it; the story says which backgrounds come next, and a
// worker thread rasterises them (or reads them back from the art cache) while the player reads.
// The tick that draws one then only turns it into a texture.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/file_source.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/sdl_thread.h"

struct SDL_Surface;

namespace summer {

// A picture ready to become a texture: RGB888 when every pixel is opaque, else ARGB8888.
struct MadeArt {
    SDL_Surface* surface = nullptr;  // nullptr: it could not be made, and error says why
    bool opaque = false;
    std::string error;
    // While a picture made ahead waits to be drawn, its pixels packed instead of the surface.
    std::optional<PackedPicture> packed;
};

// Reads one picture back from the art cache (SVG) or makes it from its file, and keeps what it
// rasterised in the cache. Safe on any thread.
MadeArt make_art(const FileSource& files, const ArtCache& cache, const std::string& file, int width,
                 int height);
// The picture only if the art cache has it (reading it back costs a few milliseconds, where
// rasterising costs tens), still packed as the entry holds it, to be unpacked where it is drawn
// from (picture_texture.h): nothing for one that would have to be rasterised.
std::optional<MadeArt> cached_art(const FileSource& files, const ArtCache& cache, const std::string& file,
                                  int width, int height);

class ArtPreparer {
public:
    // A picture that the worker has not made after `most_wait_seconds` is given up on by take():
    // the tick goes on without it. Every picture within the drawing budget is made far sooner.
    explicit ArtPreparer(const FileSource& files, double most_wait_seconds = 15);
    ~ArtPreparer();  // stops the worker and frees what was never taken
    ArtPreparer(const ArtPreparer&) = delete;
    ArtPreparer& operator=(const ArtPreparer&) = delete;

    // Pictures made ahead and not yet drawn, at most: the two backgrounds the story asks for
    // next, a sprite or two asked for ahead (the advert), and room for a branch not taken.
    static constexpr std::size_t most_ready = 6;

    void set_cache(ArtCache cache);
    // Whether pictures made ahead wait packed, a few per cent of their bytes, and are unpacked
    // by take() (about a millisecond for a background, on the taking thread, beside the texture
    // it becomes): for pictures that may wait a while. By default they wait as they are.
    void set_packs_ready(bool packs);
    using Key = std::tuple<std::string, int, int>;  // file, pixel width, pixel height
    // How a picture that waited packed is handed over: unpacked into a surface, or as it waited,
    // for the taker to unpack where it is drawn from (straight into a texture: picture_texture.h).
    enum class Handover { unpacked, packed };

    // Starts making each picture (in order) unless it is ready, under way or waiting its turn,
    // and lets go of the pictures waiting or ready that are not among them.
    void request_only(const std::vector<Key>& pictures);
    // The picture, if it was requested: one under way is waited for (up to the most wait, after
    // which it comes back with no surface and an error), and one still waiting its turn is made
    // here at once. Nothing if it was never requested or was let go unused. The
    // caller frees the surface.
    std::optional<MadeArt> take(const std::string& file, int width, int height,
                                Handover handover = Handover::unpacked);
    // The same without waiting: nothing unless the picture is made already.
    std::optional<MadeArt> take_ready(const std::string& file, int width, int height,
                                      Handover handover = Handover::unpacked);
    // Pictures made and not yet taken, and their size in bytes with the one under way.
    std::size_t ready_count() const;
    std::size_t ready_bytes() const;
    // Waits until every picture asked for is made; idle() tells without waiting.
    void wait_until_idle();
    bool idle() const;

private:
    void work();
    // A picture taken from the ready ones as a surface: unpacked if it waited packed, and made
    // again if what was packed is damaged.
    MadeArt unpacked(MadeArt made, const Key& key) const;

    const FileSource& m_files;
    double m_most_wait_seconds;
    ArtCache m_cache;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Key> m_waiting;
    std::optional<Key> m_making;
    std::map<Key, MadeArt> m_ready;
    std::deque<Key> m_ready_order;  // oldest first: a branch not taken leaves its picture unused
    bool m_stopping = false;
    bool m_packs_ready = false;
    std::unique_ptr<SdlThread> m_thread;  // started by the first request
};

}  // namespace summer
