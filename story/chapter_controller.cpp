// Creation, tap and response dispatch, and drawing of a chapter. One tap runs at most one beat.
#include "story/chapter_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"
#include "state/save_file.h"
#include "state/seen_lines.h"
#include "state/store.h"
#include "story/choice_button.h"
#include "story/dialogue.h"
#include "story/line_text.h"
#include "story/look_chooser.h"
#include "story/motion.h"
#include "story/notification.h"
#include "story/reading_comforts.h"

namespace summer {

namespace {

// The backgrounds asked for ahead of the one on show: a background costs the SDL renderer tens of
// milliseconds the first time, and two lines at least come between two changes of scenery.
constexpr std::size_t backgrounds_to_prepare = 2;
constexpr const char* name_prompt = "Enter your name.";
// Skip shows each seen line for this many ticks: quick, and still every beat in order.
constexpr int skip_ticks_a_beat = 3;
constexpr const char* save_failed_message = "Progress could not be saved";
// Drawing only: the start card fades in, and a new speaker's portrait comes in, over these ticks.
constexpr int card_fade_ticks = 40;
constexpr int portrait_ticks = 16;

// The story frame as a frame key; frames are whole numbers in play.
int frame_key(double frame) {
    return std::isfinite(frame) && std::fabs(frame) < 1e6 ? static_cast<int>(std::lround(frame)) : -1;
}

}  // namespace

ChapterController::ChapterController(std::shared_ptr<const ChapterScript> script,
                                     std::function<void(Engine&)> first_tick)
    : Entity(chapter_controller_kind(script->number)), m_script(std::move(script)), m_first_tick(std::move(first_tick)) {}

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
    m_line_source = 0;
    chapter_title = m_script->title;
    chapter_number = m_script->number_label();
    m_opened_tick = engine.tick_count();
    m_music = m_script->music;
    m_music_loop = true;
    if (store.pending_resume) {
        const auto record = std::move(store.pending_resume);
        store.pending_resume.reset();
        if (!resume(*record)) {
            engine.warn((engine.save_dir() / resume_file_name).string() +
                        ": the resume record does not fit the chapter as it is now; starting the chapter from its beginning");
            engine.trace().emit("resume", {TraceField::word("action", "ignored"), TraceField::word("reason", "stale"),
                                           TraceField::text("detail", "the record does not fit the chapter")});
        }
    }
    prepare_backgrounds();
    remember();
}

void ChapterController::on_any_tap(double, double) {
    const Beat* beat = m_script->tap_beat(frame_key(store_of(engine()).current_frame));
    if (beat) {
        run_tap_beat(*beat);
        prepare_backgrounds();
    }
    // Also without a beat: a pick or a step of the look chooser may have run on this tap.
    remember();
}

void ChapterController::on_timer(int slot) {
    if (slot != response_timer_slot) return;
    const Beat* beat = m_script->response_beat(frame_key(store_of(engine()).current_frame));
    if (!beat) return;
    run_response_beat(*beat);
    prepare_backgrounds();
    remember();
}

void ChapterController::on_suspend() {
    // The app may be ended without a word from here on: the place goes to storage.
    remember(RecordKeeping::flushed);
    keep_seen_lines(engine());
}

// Auto-advance taps on only where a tap would read on: not while the choice buttons, the look
// chooser or a response are on their way, not into the name prompt, not past the chapter's end.
ChapterController::ReadingStop ChapterController::reading_stop() const {
    Engine& engine = this->engine();
    const int frame = frame_key(store_of(engine).current_frame);
    const Beat* next = m_script->tap_beat(frame);
    ReadingStop at;
    at.response_coming = response_timer() > 0 && m_script->response_beat(frame);
    if (at.response_coming) {
        // Its line comes by itself.
    } else if (engine.count("button_choice_a") > 0) {
        at.stop = "choice";
    } else if (engine.count("player_look_choose") > 0) {
        at.stop = "look";
    } else if (!next || next->kind == BeatKind::leave || engine.ads().covers_screen()) {
        at.stop = "end";
    } else if (next->kind == BeatKind::name) {
        at.stop = "name";
    }
    return at;
}

// A second and a half, and a little more for every letter; the speed preference scales it.
int ChapterController::auto_advance_ticks() const {
    constexpr double scale_by_speed[] = {1.6, 1.3, 1.0, 0.75, 0.5};
    const int speed = engine().preferences().value(preference("auto_speed"));
    return static_cast<int>((90 + 2.0 * static_cast<double>(dialogue.size())) * scale_by_speed[speed - 1]);
}

void ChapterController::on_tick() {
    Engine& engine = this->engine();
    // Not on the tick that opened the chapter, when a tap or a timer opened it before the ticks
    // of the entities: that tick already starts the music and draws the first pictures.
    if (m_first_tick && engine.tick_count() > m_opened_tick) std::exchange(m_first_tick, nullptr)(engine);
    Store& store = store_of(engine);
    const ReadingStop at = reading_stop();
    const char* stop = at.stop;  // where a tap would not simply read on
    if (store.skipping) {
        if (!stop && !m_line_was_seen && !engine.preferences().on(preference("skip_unseen"))) stop = "unseen";
        if (stop) {
            store.skipping = false;
            engine.trace().emit("skip", {TraceField::word("action", "off"), TraceField::word("at", stop)});
        } else if (!at.response_coming && ++m_skip_ticks >= skip_ticks_a_beat) {
            m_skip_ticks = 0;
            engine.post_input(InputEvent::tap(-1, -1));
        }
        return;
    }
    const bool waiting_for_player = stop || at.response_coming;
    if (!store.auto_advance || waiting_for_player || m_auto_line != dialogue) {
        m_auto_ticks = 0;
        m_auto_line = dialogue;
        return;
    }
    if (++m_auto_ticks < auto_advance_ticks()) return;
    m_auto_ticks = 0;
    engine.post_input(InputEvent::tap(-1, -1));  // where no button stands: the story's any-tap path
}

// A line fully shown, its portrait in place, waits for the player: still for good, or until
// auto-advance taps on. Skipping moves every few ticks.
int ChapterController::still_ticks() const {
    Engine& engine = this->engine();
    const Store& store = store_of(engine);
    if (m_first_tick || store.skipping) return 0;
    if (frame_key(store.current_frame) == 0) {
        if (still_moving(engine, m_opened_tick, card_fade_ticks)) return 0;
    } else if (character != m_drawn_character || still_moving(engine, m_character_since, portrait_ticks)) {
        return 0;
    }
    if (!store.auto_advance) return still_for_good;
    const ReadingStop at = reading_stop();
    if (at.stop || at.response_coming) return still_for_good;
    if (m_auto_line != dialogue) return 0;  // the count starts again on the next tick
    // The tick whose count reaches the wait posts the tap, which the tick after it delivers.
    return std::max(auto_advance_ticks() - m_auto_ticks - 1, 0);
}

void ChapterController::remember(RecordKeeping keeping) {
    if (m_ended) return;
    Engine& engine = this->engine();
    const Store& store = store_of(engine);
    ResumeRecord record;
    record.chapter = m_script->number;
    record.frame = store.current_frame;
    record.save_stamp = save_stamp(engine);
    record.speaker = character;
    record.line = dialogue;
    record.background = engine.background();
    record.music = m_music;
    record.music_loop = m_music_loop;
    record.choice_sets = engine.count("button_choice_a");
    record.choice_options = engine.count("button_choice_c") > 0 ? 3 : engine.count("button_choice_b") > 0 ? 2 : 1;
    if (record.choice_sets == 0) record.choice_options = 0;
    // A timer running at a frame without a response beat (the tap beat of the same frame ran on
    // the pick's tap) will show nothing: the player is reading.
    if (m_script->response_beat(frame_key(store.current_frame))) record.response_ticks = std::max(response_timer(), 0);
    if (engine.count("player_look_choose") > 0) {
        record.moment = ResumeRecord::Moment::looking;
    } else if (record.choice_sets > 0) {
        record.moment = ResumeRecord::Moment::choosing;
    } else if (record.response_ticks > 0) {
        record.moment = ResumeRecord::Moment::responding;
    }
    record.take_store(store);
    const bool flush = keeping == RecordKeeping::flushed;
    const bool same_place = m_remembered && m_remembered->same_place(record);
    if (same_place && (m_remembered_flushed || !flush)) return;
    // A record flushed as it stands keeps the tick of the beat that wrote it.
    record.tick = same_place ? m_remembered->tick : engine.tick_count();
    if (m_record_file.write(engine, record, keeping)) {
        m_remembered = std::move(record);
        m_remembered_flushed = flush;
    }
    // The lines read go with the place: a game that is never told it is left (a killed app, a
    // browser tab reloaded or closed) keeps them as far as it keeps the place.
    keep_seen_lines(engine);
}

bool ChapterController::resume(const ResumeRecord& r) {
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    const int frame = frame_key(r.frame);
    using Moment = ResumeRecord::Moment;
    const Beat* beat = m_script->tap_beat(frame);
    const bool fits = r.chapter == m_script->number && frame >= 0 && frame <= m_script->leave_frame() &&
                      (r.moment != Moment::choosing || (beat && beat->kind == BeatKind::choice && r.choice_options >= 2)) &&
                      (r.moment != Moment::looking || (beat && beat->kind == BeatKind::look)) &&
                      (r.moment != Moment::responding || m_script->response_beat(frame));
    if (!fits) return false;
    r.give_store(store);
    store.current_chapter = m_script->number;
    store.current_frame = r.frame;
    character = r.speaker;
    dialogue = r.line;
    m_line_source = 0;  // the record keeps the text, not where the file wrote it
    if (!r.background.empty()) engine.set_background(r.background);
    if (r.music != m_music || r.music_loop != m_music_loop) {
        engine.audio().stop_all();
        if (!r.music.empty()) engine.audio().play_music(r.music, r.music_loop);
        m_music = r.music;
        m_music_loop = r.music_loop;
    }
    switch (r.moment) {
        case Moment::choosing:
            for (int set = 0; set < r.choice_sets; ++set) {
                for (int option = 0; option < r.choice_options; ++option) engine.create<ChoiceButton>(x, y, option, m_script);
            }
            break;
        case Moment::looking: {
            auto& chooser = engine.create<PlayerLookChoose>(x, y);
            chooser.frame = store.player_look;
            engine.create<ButtonConfirmLook>(x, y);
            break;
        }
        case Moment::responding:
            set_response_timer(std::max(r.response_ticks, 1));
            break;
        case Moment::reading:
            break;
    }
    engine.trace().emit("resume", {TraceField::word("action", "restored"), TraceField::number("chapter", r.chapter),
                                   TraceField::number("frame", r.frame), TraceField::text("speaker", character),
                                   TraceField::text("line", dialogue), TraceField::word("moment", std::string(moment_name(r.moment))),
                                   TraceField::number("from_tick", static_cast<double>(r.tick))});
    return true;
}

void ChapterController::take_script(std::shared_ptr<const ChapterScript> script) {
    m_script = std::move(script);
    Engine& engine = this->engine();
    Store& store = store_of(engine);
    chapter_title = m_script->title;
    const Beat* shown = m_shown_frame < 0 ? nullptr
                        : m_shown_response ? m_script->response_beat(m_shown_frame)
                                           : m_script->tap_beat(m_shown_frame);
    if (shown) {
        // The variant as the store reads it now, which is the one read then: the pick that chose
        // it is still the store's.
        const bool varies = shown->kind == BeatKind::plain || shown->kind == BeatKind::response;
        const auto resolved = varies ? resolve_beat(*shown, store) : std::optional<ResolvedBeat>(ResolvedBeat{shown->body.fields});
        if (resolved && resolved->fields.speaker) character = *resolved->fields.speaker;
        if (resolved && resolved->fields.line) show_line(*resolved->fields.line, resolved->fields.line_line);
    }
    const Beat* choice = m_script->tap_beat(frame_key(store.current_frame));
    if (engine.count("button_choice_a") > 0 && choice && choice->kind == BeatKind::choice) {
        store.choice_a = !choice->options.empty() ? choice->options[0] : std::string();
        store.choice_b = choice->options.size() > 1 ? choice->options[1] : std::string();
        if (choice->options.size() > 2) store.choice_c = choice->options[2];
    }
    for (Entity* entity : engine.live_entities()) {
        if (auto* button = dynamic_cast<ChoiceButton*>(entity)) button->take_script(m_script);
    }
    prepare_backgrounds();
    remember();
}

void ChapterController::prepare_backgrounds() {
    Engine& engine = this->engine();
    auto soon = m_script->backgrounds_ahead(frame_key(store_of(engine).current_frame), backgrounds_to_prepare + 1);
    std::erase(soon, engine.background());
    if (soon.size() > backgrounds_to_prepare) soon.resize(backgrounds_to_prepare);
    engine.renderer().prepare_backgrounds(soon);
}

void ChapterController::on_draw(Renderer& renderer) {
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
    if (!m_script->cast) return;
    if (shown < 1 && !m_leaving_character.empty()) {
        draw_character(engine, renderer, *m_script->cast, m_leaving_character, PortraitMotion{1 - shown, false});
    }
    draw_character(engine, renderer, *m_script->cast, character, PortraitMotion{shown, true});
}

void ChapterController::advance() { store_of(engine()).current_frame += 1; }

void ChapterController::show_line(const std::string& line, int source_line) {
    m_line_source = source_line;
    const Store& store = store_of(engine());
    dialogue = insert_values(line, store.player_name, store.followers);
}

void ChapterController::trace_beat(const Beat& beat) {
    m_shown_frame = beat.frame;
    m_shown_response = beat.kind == BeatKind::response;
    m_line_was_seen = !seen_lines(engine()).mark(SeenLines::key(m_script->number, beat.frame, dialogue));
    engine().trace().emit("beat", {TraceField::number("chapter", m_script->number),
                                   TraceField::number("frame", beat.frame),
                                   TraceField::text("speaker", character),
                                   TraceField::text("line", dialogue)});
    if (Reading* reading = reading_of(engine())) {
        reading->beat_shown(m_script->number, beat.frame, character, dialogue);
    }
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
        m_music = *fields.music;
        m_music_loop = fields.loop.value_or(true);
    }
    if (fields.sounds) {
        for (const std::string& sound : *fields.sounds) engine.audio().play_sound(sound);
    }
    if (fields.background) engine.set_background(*fields.background);
    if (fields.line) show_line(*fields.line, fields.line_line);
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
                engine.create<ChoiceButton>(x, y, static_cast<int>(i), m_script);
            }
            if (f.line) show_line(*f.line, f.line_line);
            trace_beat(beat);
            return;
        }
        case BeatKind::response:
            return;  // runs on the response timer only
        case BeatKind::end:
            m_ended = true;
            advance();
            character = "story";
            engine.set_background(Background::numbered(closing_background));
            dialogue.clear();
            m_line_source = 0;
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
                if (beat.body.fields.line) show_line(*beat.body.fields.line, beat.body.fields.line_line);
            }
            trace_beat(beat);
            return;
        case BeatKind::name:
            advance();
            character = "story";
            engine.speak(name_prompt);
            store.player_name = engine.prompt().ask(name_prompt, store.player_name);
            if (beat.body.fields.line) show_line(*beat.body.fields.line, beat.body.fields.line_line);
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
    // The chapter's progress is in the save now. If it could not be saved, the record keeps the
    // player at the end beat, so that a later run can try again.
    if (save_game(engine)) clear_resume_record(engine);
    keep_seen_lines(engine);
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
