// Creation, tap and response dispatch, and drawing of a chapter. One tap runs at most one beat.
#include "story/chapter_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "state/save_file.h"
#include "state/store.h"
#include "story/choice_button.h"
#include "story/dialogue.h"
#include "story/line_text.h"
#include "story/look_chooser.h"
#include "story/motion.h"
#include "story/notification.h"

namespace summer {

namespace {

// The backgrounds asked for ahead of the one on show: a background costs the SDL renderer tens of
// milliseconds the first time, and two lines at least come between two changes of scenery.
constexpr std::size_t backgrounds_to_prepare = 2;
constexpr const char* name_prompt = "Enter your name.";
constexpr const char* save_failed_message = "Progress could not be saved";

// The story frame as a frame key; frames are whole numbers in play.
int frame_key(double frame) {
    return std::isfinite(frame) && std::fabs(frame) < 1e6 ? static_cast<int>(std::lround(frame)) : -1;
}

}  // namespace

ChapterController::ChapterController(std::shared_ptr<const ChapterScript> script)
    : Entity(chapter_controller_kind(script->number)), m_script(std::move(script)) {}

void ChapterController::on_create() {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    engine.audio().stop_all();
    engine.audio().play_music(m_script->music, true);
    engine.ads().preload_interstitial();
    store.current_chapter = m_script->number;
    store.current_frame = 0;
    store.temp_choice = 0;
    character.clear();
    dialogue.clear();
    chapter_title = m_script->title;
    chapter_number = m_script->number_label();
    m_opened_tick = engine.tick_count();
    prepare_backgrounds();
}

void ChapterController::on_any_tap(double, double) {
    const Beat* beat = m_script->tap_beat(frame_key(store_of(engine()).current_frame));
    if (!beat) return;
    run_tap_beat(*beat);
    prepare_backgrounds();
}

void ChapterController::on_timer(int slot) {
    if (slot != response_timer_slot) return;
    const Beat* beat = m_script->response_beat(frame_key(store_of(engine()).current_frame));
    if (!beat) return;
    run_response_beat(*beat);
    prepare_backgrounds();
}

void ChapterController::prepare_backgrounds() {
    Engine& engine = this->engine();
    auto soon = m_script->backgrounds_ahead(frame_key(store_of(engine).current_frame), backgrounds_to_prepare + 1);
    std::erase(soon, engine.background());
    if (soon.size() > backgrounds_to_prepare) soon.resize(backgrounds_to_prepare);
    engine.renderer().prepare_backgrounds(soon);
}

void ChapterController::on_draw(Renderer& renderer) {
    constexpr int card_fade_ticks = 40;
    constexpr int portrait_ticks = 16;
    Engine& engine = this->engine();
    if (frame_key(store_of(engine).current_frame) == 0) {
        draw_chapter_start(engine, renderer, chapter_number, chapter_title,
                           eased_progress(engine, m_opened_tick, card_fade_ticks));
        return;
    }
    if (character != m_drawn_character) {
        m_leaving_character = m_drawn_character;
        m_drawn_character = character;
        m_character_since = engine.tick_count();
    }
    const double shown = eased_progress(engine, m_character_since, portrait_ticks);
    draw_dialogue(renderer, dialogue);
    if (shown < 1 && !m_leaving_character.empty()) {
        draw_character(engine, renderer, m_leaving_character, PortraitMotion{1 - shown, false});
    }
    draw_character(engine, renderer, character, PortraitMotion{shown, true});
}

void ChapterController::advance() { store_of(engine()).current_frame += 1; }

void ChapterController::show_line(const std::string& line) {
    const Store& store = store_of(engine());
    dialogue = insert_values(line, store.player_name, store.followers);
}

void ChapterController::trace_beat(const Beat& beat) {
    engine().trace().emit("beat", {TraceField::number("chapter", m_script->number),
                                   TraceField::number("frame", beat.frame),
                                   TraceField::text("speaker", character),
                                   TraceField::text("line", dialogue)});
}

// Speaker, cues and line of a plain beat or of a variant; the beat has already advanced.
void ChapterController::run_body(const Beat& beat, const BeatFields& fields) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    if (fields.switch_unless) {
        const double* score = store.score(*fields.switch_unless);
        if (love_is_zero(score ? *score : 0)) store.temp_choice = 0;
    }
    if (fields.follower_gain.value_or(false)) gain_random_followers(engine);
    if (fields.speaker) character = *fields.speaker;
    if (fields.music) {
        engine.audio().stop_all();
        engine.audio().play_music(*fields.music, fields.loop.value_or(true));
    }
    if (fields.sounds) {
        for (const std::string& sound : *fields.sounds) engine.audio().play_sound(sound);
    }
    if (fields.background) engine.set_background(*fields.background);
    if (fields.line) show_line(*fields.line);
    trace_beat(beat);
}

void ChapterController::run_tap_beat(const Beat& beat) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    switch (beat.kind) {
        case BeatKind::plain: {
            auto resolved = resolve_beat(beat, store);
            if (!resolved) return;  // the pick has no beat at this frame
            advance();
            run_body(beat, resolved->fields);
            return;
        }
        case BeatKind::choice: {
            const BeatFields& f = beat.body.fields;
            if (f.speaker) character = *f.speaker;
            store.choice_a = !beat.options.empty() ? beat.options[0] : std::string();
            store.choice_b = beat.options.size() > 1 ? beat.options[1] : std::string();
            if (beat.options.size() > 2) store.choice_c = beat.options[2];
            for (std::size_t i = 0; i < beat.options.size() && i < 3; ++i) {
                engine.create<ChoiceButton>(x, y, static_cast<int>(i));
            }
            if (f.line) show_line(*f.line);
            trace_beat(beat);
            return;
        }
        case BeatKind::response:
            return;  // runs on the response timer only
        case BeatKind::end:
            advance();
            character = "story";
            engine.set_background(Background::numbered(closing_background));
            dialogue.clear();
            trace_beat(beat);
            end_chapter(engine);
            return;
        case BeatKind::leave:
            trace_beat(beat);
            engine.change_scene(m_script->next_scene);
            return;
        case BeatKind::look:
            character = "story";
            if (engine.count("player_look_choose") == 0) {
                engine.create<PlayerLookChoose>(x, y);
                engine.create<ButtonConfirmLook>(x, y);
                if (beat.body.fields.line) show_line(*beat.body.fields.line);
            }
            trace_beat(beat);
            return;
        case BeatKind::name:
            advance();
            character = "story";
            store.player_name = engine.prompt().ask(name_prompt, store.player_name);
            if (beat.body.fields.line) show_line(*beat.body.fields.line);
            trace_beat(beat);
            return;
    }
}

void ChapterController::run_response_beat(const Beat& beat) {
    auto resolved = resolve_beat(beat, store_of(engine()));
    if (!resolved) return;
    advance();
    run_body(beat, resolved->fields);
}

ChapterController* chapter_controller_in_scene(Engine& engine) {
    for (Entity* entity : engine.live_entities()) {
        if (auto* controller = dynamic_cast<ChapterController*>(entity)) return controller;
    }
    return nullptr;
}

void call_ads(Engine& engine) { engine.ads().show_interstitial(); }

void end_chapter(Engine& engine) {
    Store& store = store_of(engine);
    store.current_chapter += 1;
    save_game(engine);
    // The game goes on without its save; the player hears of it once a run, at the first chapter
    // end that could not be saved.
    if (store.save_failed && !store.told_save_failed) {
        notify(engine, save_failed_message);
        store.told_save_failed = true;
    }
    store.save_failed = false;
    call_ads(engine);
}

}  // namespace summer
