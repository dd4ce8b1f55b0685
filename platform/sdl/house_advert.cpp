// The house advert: preload, show, the closing tap, and its drawing.
#include "platform/sdl/house_advert.h"

#include "platform/renderer.h"

namespace summer {

// Runs the advert as a cycle: a preload arms one show, the show spends it and raises the showing
// flag, and the flag stays up until dismiss lowers it. The show counter ties the steps together,
// since preload, show and draw each derive the art frame from it. When disabled, a preload arms
// nothing, so a show ends as a skip.
void HouseAdvert::initialise(const std::string& ad_unit_id) {
    m_unit = ad_unit_id;
    m_trace.emit("advert", {TraceField::word("action", "initialise"), TraceField::word("unit", ad_unit_id),
                            TraceField::word("enabled", m_enabled ? "true" : "false")});
}

void HouseAdvert::preload_interstitial() {
    if (!m_enabled) return;
    m_loaded = true;
    m_trace.emit("advert", {TraceField::word("action", "preload")});
    const int frames = m_assets.frame_count(sprite_name);
    // The frame is picked before the counter moves: after 4 shows with 3 frames this prepares
    // frame 1, and the coming show raises the counter to 5.
    if (m_renderer && frames > 0) m_renderer->prepare_sprite(sprite_name, m_shows % frames);
}

void HouseAdvert::show_interstitial() {
    // A skipped show leaves the counter alone, so no frame loses its turn.
    if (!m_enabled || !m_loaded) {
        m_trace.emit("advert", {TraceField::word("action", "skipped"),
                                TraceField::word("reason", m_enabled ? "not_preloaded" : "disabled")});
        return;
    }
    // Like a real interstitial, one preload serves one show.
    m_loaded = false;
    m_showing = true;
    const int frames = m_assets.frame_count(sprite_name);
    const int frame = frames > 0 ? m_shows % frames : 0;
    ++m_shows;
    m_trace.emit("advert", {TraceField::word("action", "show"), TraceField::number("frame", frame)});
}

void HouseAdvert::remove_banner() {
    m_trace.emit("advert", {TraceField::word("action", "remove_banner")});
}

// Keep this the same test as the art branch of draw, because the fallback panel leaves the corners
// uncovered.
bool HouseAdvert::hides_screen() const {
    return m_assets.sprite(sprite_name) != nullptr && m_assets.frame_count(sprite_name) > 0;
}

void HouseAdvert::draw(Renderer& renderer) {
    const int frames = m_assets.frame_count(sprite_name);
    const SpriteInfo* info = m_assets.sprite(sprite_name);
    if (info && frames > 0) {
        // Stretched over the whole screen whatever size the art was drawn at.
        const double sx = 800 / info->width;
        const double sy = 600 / info->height;
        // The show has already counted itself, hence the minus one: 5 shows with 3 frames give
        // frame 1, the one prepared.
        renderer.draw_sprite(sprite_name, (m_shows - 1) % frames, info->origin_x * sx,
                             info->origin_y * sy, sx, sy, 1);
        return;
    }
    // Without its art the advert is still a closable full-screen panel, never a crash.
    const std::string font = renderer.current_font();
    renderer.fill_round_rect(0, 0, 800, 600, Color{18, 50, 74}, 1);
    renderer.outline_round_rect(40, 40, 760, 560, Color{255, 232, 176}, 1);
    renderer.set_font("font_chapter_title");
    renderer.draw_text(150, 250, "More games from Vantrel", Corners::all(Color{255, 244, 220}), 1);
    renderer.set_font("font_default");
    renderer.draw_text(330, 500, "Tap to close", Corners::all(Color{255, 232, 176}), 1);
    renderer.set_font(font);
}

}  // namespace summer
