// Making pictures ahead of the tick that draws them.
#include "platform/sdl/art_preparer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/sdl/image_loader.h"

namespace summer {

namespace {


// True if every pixel of a 32-bit surface is fully opaque.
bool fully_opaque(SDL_Surface* surface) {
    const Uint32 mask = surface->format->Amask;
    if (mask == 0 || surface->format->BytesPerPixel != 4) return mask == 0;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

// SDL shares one pixel-format object among all the surfaces of a format: it makes the object with
// the first such surface and frees it with the last, under a spin lock of its own. SDL is not
// built with the thread checker, which cannot see that lock, so a format object made on the art
// worker and read or freed on the main thread looks like a race to it. Holding the formats the
// art comes in and is kept in from before any worker starts keeps those objects alive, made and
// freed by no thread while pictures are being made, so there is nothing left to order.
void hold_art_pixel_formats() {
    static const bool held = [] {
        for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
            SDL_AllocFormat(format);  // never freed: SDL's list of formats keeps it
        }
        return true;
    }();
    (void)held;
}

}  // namespace

ArtPreparer::ArtPreparer(const FileSource& files, double most_wait_seconds)
    : m_files(files), m_most_wait_seconds(most_wait_seconds) {
    hold_art_pixel_formats();
}

MadeArt make_art(const FileSource& files, const ArtCache& cache, const std::string& file, int width,
                 int height) {
    MadeArt made;
    auto bytes = files.read(file);
    if (!bytes) {
        made.error = "the file is missing or cannot be read";
        return made;
    }
    const bool svg = is_svg_file(file);
    // The cache keeps a picture in the format it is drawn from, so one read back is drawn
    // exactly as a fresh one, with no conversion and no look at its alpha.
    if (svg) made.surface = cache.find(*bytes, width, height);
    if (made.surface) {
        made.opaque = made.surface->format->format == SDL_PIXELFORMAT_RGB888;
        return made;
    }
    made.surface = load_art(file, *bytes, width, height, made.error);
    if (!made.surface) return made;
    made.opaque = fully_opaque(made.surface);
    // In the canvas's own format an opaque picture is copied, not blended, every frame; the rest
    // is blended from ARGB8888, which the software renderer blends fastest.
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(
            made.surface, made.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_FreeSurface(made.surface);
        made.surface = converted;
    }
    if (svg) cache.keep(*bytes, width, height, made.surface);
    return made;
}

std::optional<MadeArt> cached_art(const FileSource& files, const ArtCache& cache, const std::string& file,
                                  int width, int height) {
    if (!cache.enabled() || !is_svg_file(file)) return std::nullopt;
    auto bytes = files.read(file);
    if (!bytes) return std::nullopt;
    auto packed = cache.find_packed(*bytes, width, height);
    if (!packed) return std::nullopt;
    MadeArt made;
    made.opaque = packed->format == SDL_PIXELFORMAT_RGB888;
    made.packed = std::move(packed);
    return made;
}

// A picture to wait packed: straight from the art cache's entry when there is one (nothing is
// unpacked on the worker), else made and packed.
MadeArt make_packed_art(const FileSource& files, const ArtCache& cache, const std::string& file, int width,
                        int height) {
    if (cache.enabled() && is_svg_file(file)) {
        if (auto bytes = files.read(file)) {
            if (auto packed = cache.find_packed(*bytes, width, height)) {
                MadeArt made;
                made.opaque = packed->format == SDL_PIXELFORMAT_RGB888;
                made.packed = std::move(packed);
                return made;
            }
        }
    }
    MadeArt made = make_art(files, cache, file, width, height);
    if (auto packed = pack_picture(made.surface)) {
        SDL_FreeSurface(made.surface);
        made.surface = nullptr;
        made.packed = std::move(packed);
    }
    return made;
}

MadeArt ArtPreparer::unpacked(MadeArt made, const Key& key) const {
    if (made.surface || !made.packed) return made;
    made.surface = unpack_picture(*made.packed);
    made.packed.reset();
    if (made.surface) return made;
    // A damaged cache entry: made again, which replaces the entry.
    ArtCache cache;
    {
        std::lock_guard lock(m_mutex);
        cache = m_cache;
    }
    return make_art(m_files, cache, std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

ArtPreparer::~ArtPreparer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.reset();  // joins
    for (auto& [key, made] : m_ready) SDL_FreeSurface(made.surface);
}

void ArtPreparer::set_cache(ArtCache cache) {
    std::lock_guard lock(m_mutex);
    m_cache = std::move(cache);
}

void ArtPreparer::set_packs_ready(bool packs) {
    std::lock_guard lock(m_mutex);
    m_packs_ready = packs;
}

void ArtPreparer::request_only(const std::vector<Key>& pictures) {
    auto wanted = [&](const Key& key) { return std::find(pictures.begin(), pictures.end(), key) != pictures.end(); };
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_waiting, [&](const Key& key) { return !wanted(key); });
        for (auto ready = m_ready.begin(); ready != m_ready.end();) {
            if (wanted(ready->first)) {
                ++ready;
                continue;
            }
            SDL_FreeSurface(ready->second.surface);
            std::erase(m_ready_order, ready->first);
            ready = m_ready.erase(ready);
        }
        for (const Key& key : pictures) {
            if (m_ready.contains(key) || m_making == key ||
                std::find(m_waiting.begin(), m_waiting.end(), key) != m_waiting.end()) {
                continue;
            }
            m_waiting.push_back(key);
        }
        if (m_waiting.empty()) return;
    }
    m_changed.notify_all();
    if (!m_thread) m_thread = std::make_unique<SdlThread>("art", [this] { work(); });
}

std::optional<MadeArt> ArtPreparer::take(const std::string& file, int width, int height, Handover handover) {
    const Key key{file, width, height};
    std::unique_lock lock(m_mutex);
    if (auto waiting = std::find(m_waiting.begin(), m_waiting.end(), key); waiting != m_waiting.end()) {
        // Wanted now: made on this thread rather than after the pictures before it.
        m_waiting.erase(waiting);
        const ArtCache cache = m_cache;
        lock.unlock();
        return make_art(m_files, cache, file, width, height);
    }
    if (!m_changed.wait_for(lock, std::chrono::duration<double>(m_most_wait_seconds),
                            [&] { return m_making != key; })) {
        MadeArt late;
        late.error = "not made within " + std::to_string(static_cast<int>(m_most_wait_seconds)) +
                     " s: the picture is too slow to draw";
        return late;
    }
    auto ready = m_ready.find(key);
    if (ready == m_ready.end()) return std::nullopt;
    MadeArt made = std::move(ready->second);
    m_ready.erase(ready);
    std::erase(m_ready_order, key);
    lock.unlock();
    if (handover == Handover::packed) return made;
    return unpacked(std::move(made), key);
}

std::optional<MadeArt> ArtPreparer::take_ready(const std::string& file, int width, int height,
                                               Handover handover) {
    const Key key{file, width, height};
    std::unique_lock lock(m_mutex);
    auto ready = m_ready.find(key);
    if (ready == m_ready.end()) return std::nullopt;
    MadeArt made = std::move(ready->second);
    m_ready.erase(ready);
    std::erase(m_ready_order, key);
    lock.unlock();
    if (handover == Handover::packed) return made;
    return unpacked(std::move(made), key);
}

std::size_t ArtPreparer::ready_count() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size();
}

std::size_t ArtPreparer::ready_bytes() const {
    std::lock_guard lock(m_mutex);
    // The one under way counts at the size it will have.
    std::size_t bytes = m_making ? static_cast<std::size_t>(std::get<1>(*m_making)) *
                                       static_cast<std::size_t>(std::get<2>(*m_making)) * 4
                                 : 0;
    for (const auto& [key, made] : m_ready) {
        if (made.surface) bytes += static_cast<std::size_t>(made.surface->pitch) * static_cast<std::size_t>(made.surface->h);
        if (made.packed) bytes += made.packed->pixels.size();
    }
    return bytes;
}

bool ArtPreparer::idle() const {
    std::lock_guard lock(m_mutex);
    return m_waiting.empty() && !m_making;
}

void ArtPreparer::wait_until_idle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_waiting.empty() && !m_making; });
}

void ArtPreparer::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) return;
        Key key = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_making = key;
        const ArtCache cache = m_cache;
        const bool packs = m_packs_ready;
        lock.unlock();
        MadeArt made = packs ? make_packed_art(m_files, cache, std::get<0>(key), std::get<1>(key), std::get<2>(key))
                             : make_art(m_files, cache, std::get<0>(key), std::get<1>(key), std::get<2>(key));
        lock.lock();
        m_making.reset();
        if (m_ready.contains(key)) {
            SDL_FreeSurface(made.surface);
        } else {
            m_ready.emplace(key, std::move(made));
            m_ready_order.push_back(std::move(key));
        }
        while (m_ready.size() > most_ready) {
            auto oldest = m_ready.find(m_ready_order.front());
            SDL_FreeSurface(oldest->second.surface);
            m_ready.erase(oldest);
            m_ready_order.pop_front();
        }
        m_changed.notify_all();
    }
}

}  // namespace summer
