// The story engine's own assets, checked against the manifest.
#include "story/story_assets.h"

#include "platform/asset_catalog.h"
#include "story/chapter_scenes.h"
#include "story/speakers.h"

namespace summer {

// Collects a message for every engine asset the manifest lacks, without stopping at the first.
// Sprites, the card background and fonts are looked up by name, then the frame counts of the
// per-look sprites are compared with the look chooser's. An empty result means none of these
// checks found a problem.
std::vector<std::string> missing_story_assets(const AssetCatalog& assets, const Cast* cast) {
    std::vector<std::string> missing;
    auto sprite = [&](const std::string& name, const std::string& use) {
        if (!assets.sprite(name)) missing.push_back("asset manifest: no sprite '" + name + "' (" + use + ")");
    };
    sprite("spr_button_choice", "the choice buttons");
    sprite("spr_button_confirm", "the Confirm button of the look chooser");
    sprite("spr_player_look_choose", "the look chooser");
    sprite("spr_head_player", "head_player");
    sprite("spr_head_player_menu", "head_player_menu");
    sprite("spr_head_pj", "head_pj");
    for (const char* name : {"spr_button_quick_history", "spr_button_quick_skip", "spr_button_quick_auto"}) {
        sprite(name, "the quick bar of the story screen");
    }
    if (!assets.has_background(Background::named(chapter_card_background))) {
        missing.push_back(std::string("asset manifest: no background '") + chapter_card_background +
                          "' (the chapter start card)");
    }
    for (const char* font : {"font_dialogue", "font_chapter", "font_chapter_title"}) {
        if (!assets.font(font)) missing.push_back(std::string("asset manifest: no font '") + font + "'");
    }
    // The look chooser's frames are the player's looks: the portrait and the menu head need as many.
    const int looks = assets.frame_count("spr_player_look_choose");
    std::vector<std::string> per_look{"spr_head_player_menu"};
    // Without a cast, or without a player in it, only the menu head is compared. Whether the
    // portrait exists at all is checked by lint_cast.
    if (const Speaker* player = cast ? cast->find(player_speaker_key) : nullptr) per_look.push_back(player->sprite);
    for (const std::string& name : per_look) {
        const int frames = assets.frame_count(name);
        // A count of zero on either side skips the comparison. With 4 looks, a sprite of 3 frames
        // is reported, and so is one of 5.
        if (looks > 0 && frames > 0 && frames != looks) {
            missing.push_back("asset manifest: sprite '" + name + "' has " + std::to_string(frames) +
                              " frames, but the look chooser has " + std::to_string(looks) + " looks");
        }
    }
    return missing;
}

}  // namespace summer
