// Text measured with the game's real fonts through SDL_ttf, at their logical sizes. It needs no
// window and no SDL video, so the content lint uses it to check that lines fit the dialogue box.
#pragma once

#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/renderer.h"
#include "platform/sdl/font_cache.h"

namespace summer {

class TtfTextMeasure : public TextMeasure {
public:
    // The catalogue and file source must outlive the measure. Fonts open on first use.
    TtfTextMeasure(const AssetCatalog& assets, const FileSource& files);

    // Width of one row in logical pixels; 0 if the font cannot be opened.
    double text_width(const std::string& font, std::string_view text) override;
    // The font's recommended distance between rows, in logical pixels.
    double line_height(const std::string& font) override;
    std::vector<std::string> missing_glyphs(const std::string& font, std::string_view text) override;
    // Height of one row's glyph box (ascent plus descent): what must fit a row separation.
    double row_height(const std::string& font);

    // Why a manifest font cannot be used, or nothing if it can.
    std::optional<std::string> check(const std::string& font) { return m_fonts.check(font); }

private:
    FontCache m_fonts;
    // Widths already measured, by font and text: wrapping measures the same rows again and again
    // (the renderer lays out the line on show every tick). Cleared when full, so it stays small.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Widths = std::unordered_map<std::string, double, KeyHash, std::equal_to<>>;
    Widths m_widths;
    std::string m_key;  // the last key asked for
};

}  // namespace summer
