// Measuring rows with SDL_ttf.
#include "platform/sdl/ttf_text_measure.h"

#include <SDL_ttf.h>

namespace summer {

TtfTextMeasure::TtfTextMeasure(const AssetCatalog& assets, const FileSource& files)
    : m_fonts(assets, files) {}

double TtfTextMeasure::text_width(const std::string& font, std::string_view text) {
    TTF_Font* f = m_fonts.get(font);
    if (!f || text.empty()) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

double TtfTextMeasure::line_height(const std::string& font) {
    TTF_Font* f = m_fonts.get(font);
    return f ? TTF_FontLineSkip(f) : 0;
}

double TtfTextMeasure::row_height(const std::string& font) {
    TTF_Font* f = m_fonts.get(font);
    return f ? TTF_FontHeight(f) : 0;
}

}  // namespace summer
