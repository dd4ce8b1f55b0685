// The quick bar's buttons: each names its action; Skip and Auto show frame 1 while they are on.
#include "story/quick_bar.h"

#include "platform/engine.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/reading_comforts.h"

namespace summer {

namespace {

const char* kind_of(QuickBarButton::Action action) {
    switch (action) {
        case QuickBarButton::Action::history: return "button_history";
        case QuickBarButton::Action::skip: return "button_skip";
        case QuickBarButton::Action::autoplay: return "button_auto";
    }
    return "button_history";
}

const char* sprite_of(QuickBarButton::Action action) {
    switch (action) {
        case QuickBarButton::Action::history: return "spr_button_quick_history";
        case QuickBarButton::Action::skip: return "spr_button_quick_skip";
        case QuickBarButton::Action::autoplay: return "spr_button_quick_auto";
    }
    return "spr_button_quick_history";
}

}  // namespace

QuickBarButton::QuickBarButton(Action action) : Entity(kind_of(action)), m_action(action) {
    takes_whole_tap = true;
    furniture = true;
    // Above the story's own entities, below the history screen.
    depth = 50;
}

void QuickBarButton::on_create() {
    x = bar_x + static_cast<int>(m_action) * (button_width + gap);
    y = bar_y;
}

void QuickBarButton::on_tap(double, double) {
    Reading* reading = reading_of(engine());
    if (!reading) return;
    switch (m_action) {
        case Action::history: reading->open_history(); break;
        case Action::skip: reading->toggle_skip(); break;
        case Action::autoplay: reading->toggle_auto(); break;
    }
}

QuickBarButton::Look QuickBarButton::look_now() const {
    Engine& engine = this->engine();
    const Reading* reading = reading_of(engine);
    // Only while there are lines to read: the start card and the closing screen stand alone, and
    // a hidden button takes no taps.
    const ChapterController* chapter = chapter_controller_in_scene(engine);
    const double story_frame = store_of(engine).current_frame;
    const bool reading_lines = chapter && story_frame > 0.5 &&
                               !(chapter->dialogue.empty() && chapter->character == "story" &&
                                 engine.background() == Background::numbered(closing_background));
    const bool on = reading && ((m_action == Action::skip && reading->skipping()) ||
                                (m_action == Action::autoplay && reading->auto_reading()));
    return {reading_lines ? sprite_of(m_action) : "", on ? 1 : 0};
}

void QuickBarButton::on_tick() {
    Look look = look_now();
    sprite = std::move(look.sprite);
    frame = look.frame;
}

// Its look follows the story's state, which stands still without input.
int QuickBarButton::still_ticks() const {
    const Look look = look_now();
    return look.sprite == sprite && look.frame == frame ? still_for_good : 0;
}

void add_quick_bar(Engine& engine) {
    // The bar works the reading comforts; a game without them (tests of the story alone) has none.
    if (!reading_of(engine)) return;
    for (auto action : {QuickBarButton::Action::history, QuickBarButton::Action::skip,
                        QuickBarButton::Action::autoplay}) {
        engine.create<QuickBarButton>(0, 0, action);
    }
}

}  // namespace summer
