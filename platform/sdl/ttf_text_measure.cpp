// Measuring rows with SDL_ttf.
#include "platform/sdl/ttf_text_measure.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "platform/text_layout.h"

namespace summer {

TtfTextMeasure::TtfTextMeasure(const AssetCatalog& assets, const FileSource& files)
    : m_fonts(assets, files) {}

namespace {
// About a hundred bytes an entry: under two MB; a chapter's check needs a few thousand.
constexpr std::size_t most_cached_widths = 16384;
}  // namespace

double TtfTextMeasure::text_width(const std::string& font, std::string_view text) {
    if (text.empty()) return 0;
    // The key is built in a buffer kept for it: the lint and the renderer ask for thousands of
    // widths a second, nearly all of them known.
    m_key.assign(font).append(1, '\0').append(text);
    if (auto it = m_widths.find(std::string_view(m_key)); it != m_widths.end()) return it->second;
    TTF_Font* f = m_fonts.get(font);
    if (!f) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, m_key.c_str() + font.size() + 1, &w, &h) != 0) return 0;
    if (m_widths.size() >= most_cached_widths) m_widths.clear();
    m_widths.emplace(m_key, w);
    return w;
}

double TtfTextMeasure::line_height(const std::string& font) {
    TTF_Font* f = m_fonts.get(font);
    return f ? TTF_FontLineSkip(f) : 0;
}

std::vector<std::string> TtfTextMeasure::missing_glyphs(const std::string& font, std::string_view text) {
    std::vector<std::string> missing;
    TTF_Font* f = m_fonts.get(font);
    if (!f) return missing;  // the font's own fault is told where it is opened
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = std::min(utf8_sequence_length(static_cast<unsigned char>(text[i])), text.size() - i);
        const char32_t code = code_point_at(text, i);
        const std::string character(text.substr(i, length));
        i += length;
        // '#' breaks the row and is not drawn; a control character draws nothing.
        if (code == '#' || code < 0x20) continue;
        if (TTF_GlyphIsProvided32(f, code) == 0 && std::find(missing.begin(), missing.end(), character) == missing.end()) {
            missing.push_back(character);
        }
    }
    return missing;
}

double TtfTextMeasure::row_height(const std::string& font) {
    TTF_Font* f = m_fonts.get(font);
    return f ? TTF_FontHeight(f) : 0;
}

}  // namespace summer
