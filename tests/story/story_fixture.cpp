// The headless chapter runner of the story tests.
#include "tests/story/story_fixture.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "story/chapter_scenes.h"
#include "story/script_loader.h"
#include "story/speakers.h"
#include "tests/support/game_cast.h"

namespace summer::testing {

AssetCatalog story_test_assets(int looks) {
    AssetCatalog assets;
    auto sprite = [&](const std::string& name, int frames, double w, double h, double ox, double oy) {
        SpriteInfo info;
        for (int i = 0; i < frames; ++i) info.frames.push_back(name + "_" + std::to_string(i) + ".svg");
        info.width = w;
        info.height = h;
        info.origin_x = ox;
        info.origin_y = oy;
        assets.add_sprite(name, std::move(info));
    };
    for (const Speaker& speaker : game_cast().speakers) {
        sprite(speaker.sprite, speaker.player ? looks : 1, 250, 420, 125, 210);
    }
    sprite("spr_button_choice", 1, 300, 60, 22, 30);
    sprite("spr_button_confirm", 1, 180, 60, 22, 30);
    for (const char* quick : {"spr_button_quick_history", "spr_button_quick_skip", "spr_button_quick_auto"}) {
        sprite(quick, 2, 96, 44, 0, 0);
    }
    sprite("spr_player_look_choose", looks, 200, 300, 100, 150);
    sprite("spr_head_player", 1, 96, 96, 48, 48);
    sprite("spr_head_player_menu", looks, 96, 96, 48, 48);
    sprite("spr_head_pj", 4, 96, 96, 48, 48);
    for (int i = 0; i < 30; ++i) assets.add_background(Background::numbered(i), "bg.svg");
    assets.add_background(Background::named("bg_road_snowy"), "bg.svg");
    assets.add_background(Background::named("bg_chapter_card"), "bg.svg");
    for (const char* track : {"bgm_menu", "bgm_calm_night", "bgm_possible", "bgm_beautiful_mystery",
                              "bgm_drama", "bgm_party", "bgm_rapbeat"}) {
        assets.add_music(track, std::string(track) + ".ogg");
    }
    assets.add_sound("sfx_thud", "sfx_thud.ogg");
    assets.add_sound("sfx_button", "sfx_button.ogg");
    for (const char* font : {"font_default", "font_dialogue", "font_chapter", "font_chapter_title"}) {
        assets.add_font(font, FontInfo{"font.ttf", 18});
    }
    return assets;
}

std::shared_ptr<const ChapterScript> script_from_text(const std::string& text) {
    ScriptLoad load = load_chapter_script(text, "fixture.toml");
    for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string();
    if (!load.script) return nullptr;
    load.script->cast = shared_game_cast();
    return std::make_shared<const ChapterScript>(std::move(*load.script));
}

std::shared_ptr<const ChapterScript> fixture_script(const std::string& name) {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/tests/story/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ScriptLoad load = load_chapter_script(text.str(), name);
    for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string();
    if (!load.script) return nullptr;
    load.script->cast = shared_game_cast();
    return std::make_shared<const ChapterScript>(std::move(*load.script));
}

ChapterRun::ChapterRun(std::shared_ptr<const ChapterScript> script, int looks, bool developer) {
    headless.save_dir = folder.path();
    headless.developer = developer;
    headless.assets = story_test_assets(looks);
    headless.trace.set_recording(true);
    // The design's still picture: what moves between ticks has tests of its own.
    headless.preferences.set(preference("reduced_motion"), 1);
    engine = std::make_unique<Engine>(headless.platform());
    engine->add_persistent([] { return std::make_unique<Store>(); });
    add_chapter_scene(*engine, script);
    add_empty_scene(*engine, script->next_scene);
    engine->set_first_scene(chapter_scene_name(script->number));
    engine->start();
    engine->tick();
}

ChapterController& ChapterRun::controller() {
    auto* found = engine->find_as<ChapterController>(
        chapter_controller_kind(static_cast<int>(store().current_chapter)));
    if (!found) {
        // Any controller: the chapter number may have moved on after the end beat.
        for (Entity* entity : engine->live_entities()) {
            if (auto* c = dynamic_cast<ChapterController*>(entity)) return *c;
        }
    }
    EXPECT_NE(found, nullptr);
    return *found;
}

void ChapterRun::tap(double x, double y) {
    const InputEvent event = InputEvent::tap(x, y);
    engine->tick({&event, 1});
}

bool ChapterRun::tap_entity(const std::string& kind) {
    Entity* entity = engine->topmost(kind);
    if (!entity) return false;
    auto box = engine->bounds(*entity);
    if (!box) return false;
    tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
    return true;
}

void ChapterRun::wait(int ticks) {
    for (int i = 0; i < ticks; ++i) engine->tick();
}

bool ChapterRun::tap_to(int frame) {
    while (store().current_frame < frame) {
        const double before = store().current_frame;
        tap_blank();
        if (store().current_frame == before) return false;
    }
    return store().current_frame == frame;
}

bool ChapterRun::play_to(int frame, int option) {
    const char* buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
    for (int guard = 0; store().current_frame < frame && guard < 1000; ++guard) {
        const double before = store().current_frame;
        tap_blank();
        if (store().current_frame != before) continue;
        if (tap_entity("button_confirm_look")) continue;  // the look beat
        if (!tap_entity(buttons[option]) && !tap_entity(buttons[0])) return false;
        wait(10);
    }
    return store().current_frame == frame;
}

std::vector<std::string> ChapterRun::drawn_texts() const {
    std::vector<std::string> texts;
    for (const DrawCall& call : headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text) texts.push_back(call.text);
    }
    return texts;
}

std::vector<std::string> ChapterRun::trace_lines(const std::string& event) const {
    std::vector<std::string> lines;
    for (const std::string& line : headless.trace.lines()) {
        std::istringstream words(line);
        std::string tick, name;
        words >> tick >> name;
        if (name == event) lines.push_back(line);
    }
    return lines;
}

}  // namespace summer::testing
