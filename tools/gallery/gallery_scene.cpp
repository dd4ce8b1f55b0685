// The gallery's pages.
#include "tools/gallery/gallery_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/renderer.h"
#include "state/store.h"
#include "content/chapter_library.h"
#include "platform/file_source.h"
#include "story/dialogue.h"
#include "story/speakers.h"

namespace summer {

namespace {

// The speakers but the player, in the order of the cast, shown in turn over the backgrounds.
std::vector<std::string> speakers_of(const Cast& cast) {
    std::vector<std::string> keys;
    for (const Speaker& speaker : cast.speakers) {
        if (!speaker.player) keys.push_back(speaker.key);
    }
    // Keeps the list from being empty, because next_speaker in make_pages takes a remainder by its
    // size.
    if (keys.empty()) keys.emplace_back(narration_speaker_key);
    return keys;
}

// An empty sprites list marks a dialogue page with a portrait; otherwise on_draw lays out the grid
// and ignores the speaker.
struct Page {
    Background background;
    std::string speaker;
    std::string line;
    int look = 0;
    std::vector<std::string> sprites;  // interface pages: sprites laid out in a grid
};

std::vector<Page> make_pages(const AssetCatalog& assets, const Cast& cast) {
    std::vector<Page> pages;
    std::size_t turn = 0;
    const std::vector<std::string> speakers = speakers_of(cast);
    // The turn runs on from the numbered to the named backgrounds: with three speakers and four
    // numbered backgrounds, the first named one gets 4 % 3 = 1, the second speaker.
    auto next_speaker = [&] { return speakers[turn++ % speakers.size()]; };
    for (const auto& [index, file] : assets.numbered_backgrounds()) {
        pages.push_back({Background::numbered(index), next_speaker(),
                         "Background " + std::to_string(index) + ": " + file, 0, {}});
    }
    for (const auto& [name, file] : assets.named_backgrounds()) {
        pages.push_back({Background::named(name), next_speaker(), name + ": " + file, 0, {}});
    }
    const Speaker* player = cast.find(player_speaker_key);
    // Without a player in the cast there are no look pages; the pointer is tested before it is
    // used.
    for (int look = 0; player && look < assets.frame_count(player->sprite); ++look) {
        pages.push_back({Background::numbered(7), "player",
                         "Look " + std::to_string(look) + ", the player's portrait on the left.", look, {}});
    }
    // Interface sprites, a few to a page, every frame.
    std::vector<std::string> sprites;
    for (const auto& [name, info] : assets.sprites()) {
        // A sprite that any speaker has as a portrait, the player included, stays off the grid
        // pages.
        bool portrait = false;
        for (const Speaker& speaker : cast.speakers) portrait = portrait || speaker.sprite == name;
        if (portrait) continue;
        // Each entry joins name and frame with '#', which on_draw splits again at the first '#',
        // so a sprite name must not contain one.
        for (std::size_t f = 0; f < info.frames.size(); ++f) sprites.push_back(name + "#" + std::to_string(f));
    }
    // Fourteen entries give pages starting at 0, 6 and 12, the last with two sprites. The loop
    // condition ensures at least one entry a page, which front() below relies on.
    for (std::size_t i = 0; i < sprites.size(); i += 6) {
        Page page{Background::named("bg_mainmenu"), "story", "", 0, {}};
        for (std::size_t j = i; j < sprites.size() && j < i + 6; ++j) page.sprites.push_back(sprites[j]);
        page.line = "Interface: " + page.sprites.front() + " ...";
        pages.push_back(page);
    }
    return pages;
}

// Holds the page list, built once on creation, and the index of the current page. Whatever changes
// the index must call show(), since drawing does not set the background or the look.
class Gallery : public Entity {
public:
    explicit Gallery(std::shared_ptr<const Cast> cast) : Entity("gallery"), m_cast(std::move(cast)) {}

    void on_create() override {
        m_pages = make_pages(engine().assets(), *m_cast);
        show();
    }
    void on_any_tap(double, double) override {
        if (m_pages.empty()) return;
        // After the last page the gallery starts again at the first.
        m_page = (m_page + 1) % m_pages.size();
        show();
    }
    void on_draw(Renderer& renderer) override {
        if (m_pages.empty()) return;
        const Page& page = m_pages[m_page];
        if (page.sprites.empty()) {
            draw_dialogue(renderer, page.line);
            draw_character(engine(), renderer, *m_cast, page.speaker);
            return;
        }
        // Two rows of three cells under the dialogue box; each sprite is scaled into its cell.
        for (std::size_t i = 0; i < page.sprites.size(); ++i) {
            const std::string& entry = page.sprites[i];
            const std::string name = entry.substr(0, entry.find('#'));
            const int frame = std::stoi(entry.substr(entry.find('#') + 1));
            const SpriteInfo* info = engine().assets().sprite(name);
            if (!info) continue;
            // These are cell centres: entry 4 is in column 1, row 1, at x 400 and y 470.
            const double cell_x = 140 + 260.0 * static_cast<double>(i % 3);
            const double cell_y = 250 + 220.0 * static_cast<double>(i / 3);
            // Sprites shrink to fit 240 by 200 but are never enlarged: one 480 wide and 100 high
            // gets 0.5.
            const double scale = std::min({1.0, 240 / info->width, 200 / info->height});
            // Offsets by the scaled distance from origin to middle, so the sprite is centred in
            // its cell wherever its origin lies.
            const double x = cell_x - (info->width / 2 - info->origin_x) * scale;
            const double y = cell_y - (info->height / 2 - info->origin_y) * scale;
            renderer.draw_sprite(name, frame, x, y, scale, scale, 1);
            renderer.set_font("font_default");
            renderer.draw_text(cell_x - 110, cell_y + 100, entry, Corners::all({255, 255, 255}), 1);
        }
        draw_dialogue(renderer, page.line);
    }

private:
    // Passes the look through the store, as draw_character is given only the cast and the speaker.
    void show() {
        const Page& page = m_pages[m_page];
        engine().set_background(page.background);
        store_of(engine()).player_look = page.look;
    }

    std::shared_ptr<const Cast> m_cast;
    std::vector<Page> m_pages;
    std::size_t m_page = 0;
};

}  // namespace

// Returns null when no cast could be made, with faults added to the caller's list;
// assemble_gallery accepts that null.
std::shared_ptr<const Cast> read_gallery_cast(const FileSource& files, std::vector<std::string>& faults) {
    const std::string path = std::string("chapters/") + cast_file_name;
    auto text = files.read(path);
    if (!text) {
        faults.push_back(files.describe(path) + ": the cast file is missing");
        return nullptr;
    }
    CastLoad load = load_cast(*text, files.describe(path));
    for (const auto& fault : load.faults) faults.push_back(fault.to_string());
    if (!load.cast) return nullptr;
    return std::make_shared<const Cast>(std::move(*load.cast));
}

void assemble_gallery(Engine& engine, std::shared_ptr<const Cast> cast) {
    // Gallery dereferences its cast unchecked, so a null becomes an empty cast: backgrounds then
    // show the narration speaker and no look pages are made.
    if (!cast) cast = std::make_shared<const Cast>();
    // show() writes the player's look into this store, so the gallery needs one although it keeps
    // no other game state.
    engine.add_persistent([] { return std::make_unique<Store>(); });
    // The scene's function holds its own share of the cast, which therefore outlives this call.
    engine.add_scene("gallery", [cast](Engine& e) { e.create<Gallery>(0, 0, cast); });
    engine.set_first_scene("gallery");
}

}  // namespace summer
