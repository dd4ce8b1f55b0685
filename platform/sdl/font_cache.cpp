// Opening fonts through SDL_ttf from the bytes of the font files.
#include "platform/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/sdl/rw_file_source.h"

namespace summer {

TtfLibrary::TtfLibrary() : m_ready(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary() {
    // Only a start that succeeded is paired with a quit, which keeps SDL_ttf's count right.
    if (m_ready) TTF_Quit();
}

FontCache::FontCache(const AssetCatalog& assets, const FileSource& files)
    : m_assets(assets), m_files(files) {}

// The fonts are closed in the body, while m_library and the bytes they read from are still alive;
// members are destroyed only after it.
FontCache::~FontCache() { clear(); }

void FontCache::clear() {
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    m_fonts.clear();
}

const FontInfo* FontCache::resolve(const std::string& name) const {
    if (const FontInfo* info = m_assets.font(name)) return info;
    return m_assets.font(default_font);
}

TTF_Font* FontCache::get(const std::string& name, double scale) {
    const FontInfo* info = resolve(name);
    if (!info || !m_library.ready()) return nullptr;
    // Rounded to whole pixels and never below 1: size 15 at scale 1.5 is 22.5, which opens at 23.
    const int pixels = std::max(1, static_cast<int>(std::lround(info->size * scale)));
    const auto key = std::pair{info->file, pixels};
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    // A failure is kept by file, so one failed size stops further attempts at every size not yet
    // open.
    if (m_failures.contains(info->file)) return nullptr;

    const auto bytes = file_bytes(info->file);
    if (!bytes) {
        m_failures[info->file] = "the font file is missing or cannot be read";
        return nullptr;
    }
    SDL_RWops* rw = stream_over(*bytes);
    // The 1 has SDL_ttf close the stream, even when opening fails. The bytes under it stay in
    // m_bytes.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) {
        m_failures[info->file] = std::string("not a font SDL_ttf can open (") +
                                 (rw ? TTF_GetError() : "empty file") + ")";
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_fonts[key] = font;
    return font;
}

std::shared_ptr<const std::string> FontCache::file_bytes(const std::string& file) {
    auto& bytes = m_bytes[file];
    if (!bytes) {
        auto read = m_files.read(file);
        if (!read) {
            // Takes out the empty entry made by the lookup above, so a later call reads the file
            // again.
            m_bytes.erase(file);
            return nullptr;
        }
        bytes = std::make_shared<const std::string>(std::move(*read));
    }
    return bytes;
}

std::optional<std::string> FontCache::check(const std::string& name) {
    // Looked up without resolve(), so that the default font does not hide a missing name.
    const FontInfo* info = m_assets.font(name);
    if (!info) return "no font of this name in the manifest";
    if (!m_library.ready()) return std::string("SDL_ttf cannot start: ") + TTF_GetError();
    if (get(name)) return std::nullopt;
    return m_failures[info->file];
}

}  // namespace summer
