// Open fonts by manifest name and pixel size. The font files are read once through the game's file
// source and kept in memory, since SDL_ttf reads from them for as long as a font is open.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"

// SDL_ttf's own declaration, repeated so that users of this header need no SDL include.
using TTF_Font = struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's tag name

namespace summer {

// Keeps SDL_ttf initialised while an owner lives (SDL_ttf counts its initialisations).
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ready() const { return m_ready; }

private:
    bool m_ready = false;
};

class FontCache {
public:
    FontCache(const AssetCatalog& assets, const FileSource& files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The manifest font at its size times the scale; nullptr if it cannot be opened (the reason is
    // in error()). A name the manifest does not have falls back to the default font.
    TTF_Font* get(const std::string& name, double scale = 1);
    // Why a font cannot be opened, or nothing if it can.
    std::optional<std::string> check(const std::string& name);
    // The bytes of a font file, read once and kept (its fonts are opened over them); nullptr if it
    // cannot be read.
    std::shared_ptr<const std::string> file_bytes(const std::string& file);
    void clear();

    static constexpr const char* default_font = "font_default";

private:
    const FontInfo* resolve(const std::string& name) const;

    TtfLibrary m_library;
    const AssetCatalog& m_assets;
    const FileSource& m_files;
    std::map<std::string, std::shared_ptr<const std::string>> m_bytes;  // by file
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;            // by file and pixel size
    std::map<std::string, std::string> m_failures;                       // by file
};

}  // namespace summer
