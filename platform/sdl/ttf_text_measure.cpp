// Measuring rows with SDL_ttf.
#include "platform/sdl/ttf_text_measure.h"

#include <SDL_ttf.h>

#include <array>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/word_hash.h"

namespace summer {

TtfTextMeasure::TtfTextMeasure(const AssetCatalog& assets, const FileSource& files)
    : m_assets(assets), m_fonts(assets, files) {}

namespace {
// About a hundred bytes an entry: under two MB. The start-up lint needs about half of it.
constexpr std::size_t most_cached_widths = 16384;
// The kept file is read whole at the start: a file larger than this is not the game's.
constexpr std::size_t most_widths_bytes = std::size_t{8} << 20;
constexpr std::array<char, 8> widths_magic{'S', 'S', 'W', 'I', 'D', '0', '0', '1'};

}  // namespace

std::uint64_t TtfTextMeasure::fonts_key() {
    std::uint64_t key = word_hash_start;
    const SDL_version* ttf = TTF_Linked_Version();
    key = word_hash(ttf, sizeof *ttf, key);
    int major = 0, minor = 0, patch = 0;
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    const int freetype[3] = {major, minor, patch};
    key = word_hash(freetype, sizeof freetype, key);
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    const int harfbuzz[3] = {major, minor, patch};
    key = word_hash(harfbuzz, sizeof harfbuzz, key);
    for (const auto& [name, info] : m_assets.fonts()) {
        key = word_hash(name.data(), name.size() + 1, key);
        key = word_hash(&info.size, sizeof info.size, key);
        const auto bytes = m_fonts.file_bytes(info.file);
        const std::uint64_t missing = 0;
        key = bytes ? word_hash(bytes->data(), bytes->size(), key) : word_hash(&missing, sizeof missing, key);
    }
    return key;
}

void TtfTextMeasure::load_widths(const std::filesystem::path& file) {
    const std::string all = read_whole_file(file, most_widths_bytes).value_or(std::string());
    std::size_t at = 0;
    // Reads the next value; false once the file is short of it.
    auto take = [&](void* into, std::size_t size) {
        if (all.size() - at < size) return false;
        std::memcpy(into, all.data() + at, size);
        at += size;
        return true;
    };
    std::array<char, 8> magic{};
    std::uint64_t key = 0;
    std::uint32_t count = 0;
    if (!take(magic.data(), magic.size()) || !take(&key, sizeof key) || !take(&count, sizeof count) ||
        magic != widths_magic || count > most_cached_widths || key != fonts_key()) {
        return;
    }
    Widths loaded;
    loaded.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        double width = 0;
        if (!take(&length, sizeof length) || all.size() - at < length) return;  // not a whole file
        const std::string_view text(all.data() + at, length);
        at += length;
        if (!take(&width, sizeof width)) return;
        loaded.emplace(text, width);
    }
    if (m_widths.empty()) {
        m_widths.swap(loaded);
    } else {
        m_widths.merge(loaded);
    }
}

void TtfTextMeasure::save_widths(const std::filesystem::path& file) {
    if (!m_measured_new || m_widths.empty()) return;
    const std::uint64_t key = fonts_key();
    const auto count = static_cast<std::uint32_t>(m_widths.size());
    std::string out;
    const auto put = [&out](const void* bytes, std::size_t size) {
        out.append(static_cast<const char*>(bytes), size);
    };
    put(widths_magic.data(), widths_magic.size());
    put(&key, sizeof key);
    put(&count, sizeof count);
    for (const auto& [text, width] : m_widths) {
        const auto length = static_cast<std::uint32_t>(text.size());
        put(&length, sizeof length);
        put(text.data(), length);
        put(&width, sizeof width);
    }
    // Replaced whole, so that a reader sees the old widths or the new ones; a file too large to
    // be read back is not written.
    WriteOptions cache;
    cache.durable = false;
    if (out.size() <= most_widths_bytes) write_file_atomically(file, out, nullptr, cache);
}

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
    m_measured_new = true;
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
