// Credits, stay-tuned and promotion scenes.
#include "menus/side_scenes.h"

#include <vector>

#include "menus/menu_buttons.h"
#include "platform/engine.h"
#include "platform/numbers.h"
#include "platform/renderer.h"
#include "state/store.h"

namespace summer {

namespace {

// A tap anywhere opens a scene.
class TapAnywhere : public Entity {
public:
    // The target is a function run at the tap, not a name fixed when the scene is built, so a
    // scene can choose it from state that changes in between.
    TapAnywhere(std::string kind, std::function<std::string(Engine&)> next)
        : Entity(std::move(kind)), m_next(std::move(next)) {}
    void on_any_tap(double, double) override { engine().change_scene(m_next(engine())); }
    int still_ticks() const override { return still_for_good; }

private:
    std::function<std::string(Engine&)> m_next;
};

// The credits, drawn over the credits backdrop: who made the game and what it is built with.
class CreditsText : public Entity {
public:
    CreditsText() : Entity("credits_text") {}
    int still_ticks() const override { return still_for_good; }
    void on_draw(Renderer& r) override {
        r.fill_round_rect(130, 132, 670, 492, {27, 69, 96}, 0.72);
        r.outline_round_rect(130, 132, 670, 492, {255, 232, 176}, 1);
        const Corners cream = Corners::all({255, 244, 220});
        const Corners gold{{255, 200, 87}, {255, 232, 176}, {255, 200, 87}, {255, 232, 176}};
        // Each row points at one of the two local colour sets above, so those must outlive the
        // loop below. An empty text still takes up a row and serves as a gap.
        const std::vector<std::pair<const char*, const Corners*>> rows{
            {"Summer Story, a game by Vantrel", &gold},
            {"Story, code, art and music: the Vantrel studio team", &cream},
            {"", &cream},
            {"Built with SDL2, SDL_image, SDL_ttf, SDL_mixer (zlib)", &cream},
            {"and toml++ (MIT)", &cream},
            {"Fonts: Open Sans (Apache 2.0); Comfortaa, Quicksand", &cream},
            {"and Lobster Two (SIL Open Font Licence 1.1)", &cream},
            {"Music made with abcMIDI (GPL), FluidSynth (LGPL),", &cream},
            {"the FluidR3 GM sound font (MIT), SoX and vorbis-tools", &cream},
            {"", &cream},
            {"Thank you for playing!", &gold},
        };
        r.set_font("font_default");
        // Eleven rows 27 apart put the last at 150 + 10 * 27 = 420, clear of the hint at 456. A
        // twelfth would land at 447 and run into the hint, so adding a row means moving the hint
        // and the panel's lower edge at 492 as well.
        double y = 150;
        for (const auto& [text, colors] : rows) {
            r.draw_text(156, y, text, *colors, 1);
            y += 27;
        }
        r.draw_text(300, 456, "Tap anywhere to go back", Corners::all({255, 232, 176}), 1);
    }
};

// The kind also picks the picture: "button_orbitel" shows "spr_button_orbitel". The listing
// address is put together here, while the scene is being built, and the button's action keeps it
// for the tap.
MenuButton& promotion_button(Engine& e, double x, double y, const std::string& kind,
                             const std::string& package) {
    return e.create<MenuButton>(
        x, y, kind, "spr_" + kind,
        open_page_with_click(listing_address(e.settings().store_host, package)));
}

// Builds both promotion screens, which differ only in the backdrop and in which edition stands
// first. The four buttons share one row, 180 apart, from x = 130 to x = 670.
void build_promotion_scene(Engine& e, const char* backdrop, bool tidewell_first) {
    const Settings& s = e.settings();
    e.set_background(Background::named(backdrop));
    // The edition of this screen first, then the other edition and the maker's other apps.
    const bool tidewell = tidewell_first;
    // Kind and package switch on the same flag here and in the next call. They must stay paired,
    // or a button would show one edition and open the listing of the other.
    promotion_button(e, 130, 470, tidewell ? "button_tidewell" : "button_ashgrove",
                     tidewell ? s.package_tidewell : s.package_ashgrove);
    promotion_button(e, 310, 470, tidewell ? "button_ashgrove" : "button_tidewell",
                     tidewell ? s.package_ashgrove : s.package_tidewell);
    promotion_button(e, 490, 470, "button_orbitel", s.package_orbitel);
    promotion_button(e, 670, 470, "button_whimsey", s.package_whimsey);
    // A way back for the player besides the Back key, which restarts the game.
    e.create<MenuButton>(72, 44, "button_back", "spr_button_back",
                         open_scene_with_click("myroom_mainmenu"));
}

}  // namespace

// Only these exact chapters lead to a promotion; they are not thresholds. Chapter 19 gives the
// first, 33 the second, and 20 or 34 goes to the main menu. The chapter is a double, hence
// same_number instead of ==.
std::string staytuned_next_scene(double chapter) {
    if (same_number(chapter, 19)) return "myroom_tidewell";
    if (same_number(chapter, 33)) return "myroom_ashgrove";
    return "myroom_mainmenu";
}

void register_credits_scene(Engine& engine) {
    engine.add_scene("myroom_credits", [](Engine& e) {
        e.set_background(Background::named("bg_credits"));
        e.create<TapAnywhere>(0, 0, "menu_title_credits",
                              [](Engine&) { return std::string("myroom_mainmenu"); });
        e.create<CreditsText>(0, 0);
        // The page addresses are read from the settings when the scene is built. Both buttons
        // stand at y = 548, below the text panel, which ends at 492.
        e.create<MenuButton>(330, 548, "button_credits_twitter", "spr_button_credits_twitter",
                             open_page(e.settings().twitter_page));
        e.create<MenuButton>(470, 548, "button_credits_facebook", "spr_button_credits_facebook",
                             open_page(e.settings().facebook_page));
    });
}

void register_staytuned_scene(Engine& engine) {
    engine.add_scene("myroom_staytuned", [](Engine& e) {
        e.set_background(Background::named("bg_staytuned"));
        // The chapter is read from the store at the tap, through the engine passed in then; this
        // parameter hides the outer one, so nothing is captured.
        e.create<TapAnywhere>(0, 0, "menu_title_staytuned", [](Engine& engine) {
            return staytuned_next_scene(store_of(engine).current_chapter);
        });
    });
}

// These two scene names are the strings staytuned_next_scene returns, so renaming one here means
// changing it there too.
void register_promotion_scenes(Engine& engine) {
    engine.add_scene("myroom_tidewell",
                     [](Engine& e) { build_promotion_scene(e, "bg_promo_tidewell", true); });
    engine.add_scene("myroom_ashgrove",
                     [](Engine& e) { build_promotion_scene(e, "bg_promo_ashgrove", false); });
}

}  // namespace summer
