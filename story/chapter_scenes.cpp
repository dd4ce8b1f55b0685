// Registering chapter scenes.
#include "story/chapter_scenes.h"

#include "platform/engine.h"
#include "story/chapter_controller.h"
#include "story/quick_bar.h"

namespace summer {

void add_chapter_scene(Engine& engine, std::shared_ptr<const ChapterScript> script) {
    // Read before the call below: the lambda's capture moves script away, and the order in which
    // arguments are evaluated is not fixed.
    const int number = script->number;
    add_chapter_scene(engine, number, [script = std::move(script)](Engine&) { return script; });
}

void add_chapter_scene(Engine& engine, int number, ChapterToPlay script, ChapterFirstTick first_tick) {
    // Runs each time the scene opens, so script(e) is asked again on each visit. first_tick is
    // copied into the controller's creation rather than moved, because a later visit needs it
    // again.
    engine.add_scene(chapter_scene_name(number), [script = std::move(script), first_tick = std::move(first_tick)](Engine& e) {
        const Background card = Background::named(chapter_card_background);
        if (e.assets().has_background(card)) e.set_background(card);
        e.create<ChapterController>(0, 0, script(e), first_tick);
        add_quick_bar(e);
    });
}

std::string scene_after_last_chapter(int chapter_count) { return chapter_scene_name(chapter_count + 1); }

void add_empty_scene(Engine& engine, const std::string& name) {
    engine.add_scene(name, [](Engine&) {});
}

}  // namespace summer
