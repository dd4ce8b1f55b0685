// The storm's player and its checks. The game runs on the headless backend with its save in one
// folder for the whole storm, so that every launch reads what the launches before it saved.
#include "tests/app/tap_storm.h"

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "app/game.h"
#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/ini_document.h"
#include "state/save_file.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/reading_comforts.h"
#include "tests/support/real_game_data.h"
#include "tests/support/temp_folder.h"

namespace summer::testing {

namespace {

// Plays the whole game on the headless backend with seeded random input and checks its rules after
// every event. A Storm launches the game, and run() makes random events with a probe for dead ends
// at regular intervals. Each input takes a Before snapshot, ticks the engine, notes the story
// frame, ticks on if asked, and passes snapshot and frame to check(). That compares them with the
// store, the live entities and what the backend recorded. The first broken rule is written by
// fail(), whose false travels back up to run() and ends the storm.
constexpr double blank_x = 400;  // a point no sprite of a chapter covers
constexpr double blank_y = 590;
constexpr long probe_every = 250;

// Confirm is not in this list: before() counts it separately, and check() demands only that these
// three kinds are gone after a pick.
const char* const choice_kinds[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};

// The static is filled on first use, so the manifest is read once however many storms a program
// runs.
const AssetCatalog& game_assets() {
    static const AssetCatalog assets = [] {
        std::vector<ManifestFault> faults;
        return AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), faults);
    }();
    return assets;
}

// The event names of the trace lines of one event ("12 pick chapter=1 ..." gives "pick").
std::multiset<std::string> events_of(const std::vector<std::string>& lines) {
    // A multiset, because check() needs the number of picks and not just whether there was one.
    std::multiset<std::string> names;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string tick, name;
        words >> tick >> name;
        names.insert(name);
    }
    return names;
}

class Storm {
public:
    // The backend must be fully set up before launch(), which builds the engine on it. The report
    // is held by reference and has to outlive the storm.
    Storm(std::uint64_t seed, StormReport& report) : m_random(seed), m_report(report) {
        m_headless.assets = game_assets();
        m_headless.save_dir = m_folder.path();
        m_headless.developer = true;  // the storm presses the developer keys too
        // check() finds picks and saves in the recorded trace; without recording it would see
        // neither.
        m_headless.trace.set_recording(true);
        launch();
    }

    bool run(long events) {
        for (long n = 0; n < events; ++n) {
            m_event = n;
            // An ended game is replaced only when the next event begins, so check() and fail() can
            // still ask the ended engine for its scene and store.
            if (m_engine->ended()) launch();
            // The last event of each block of 250 is a probe: n = 249, 499 and so on, which makes
            // 10 probes in 2500 events.
            if (n % probe_every == probe_every - 1) {
                if (!probe()) return false;
            } else if (!random_event()) {
                return false;
            }
            // Reached only by events that passed, so after a failure the count equals the
            // zero-based number in the message.
            ++m_report.events;
        }
        return true;
    }

private:
    // What the checks compare across one event.
    struct Before {
        std::string scene;
        // After the ticks this is only compared by address, not followed, since the controller may
        // be gone by then.
        const ChapterController* controller = nullptr;
        double frame = 0;
        bool buttons = false;  // a choice or Confirm button stood on the screen
        bool response_due = false;  // the response timer reaches 0 in the next tick
        bool reading_on = false;    // skipping or auto-advance taps the story on by itself
        // Also just addresses once the engine has ticked.
        std::vector<const Entity*> choice_buttons;
    };

    // The assignment destroys the old engine before the new game is assembled and started.
    // Pointers to entities of the old one are dead from here on.
    void launch() {
        ++m_report.launches;
        m_engine = std::make_unique<Engine>(m_headless.platform());
        assemble_game(*m_engine, real_game_data().data);
        m_engine->start();
    }

    Store& store() { return store_of(*m_engine); }

    // Gives null when no chapter controller is live, as on a menu; same_chapter() and probe() rely
    // on that.
    const ChapterController* controller() const {
        for (Entity* entity : m_engine->live_entities()) {
            if (auto* found = dynamic_cast<const ChapterController*>(entity)) return found;
        }
        return nullptr;
    }

    // Must run before the input's first tick, or the comparisons in check() would start from a
    // state the input had already changed.
    Before before() {
        Before b;
        b.scene = m_engine->scene();
        b.controller = controller();
        b.frame = store().current_frame;
        for (const char* kind : choice_kinds) {
            for (Entity* entity : m_engine->live_entities()) {
                if (entity->kind() == kind) b.choice_buttons.push_back(entity);
            }
        }
        b.buttons = !b.choice_buttons.empty() || m_engine->count("button_confirm_look") > 0;
        b.response_due = b.controller && b.controller->response_timer() == 1;
        const Reading* reading = reading_of(*m_engine);
        b.reading_on = reading && (reading->skipping() || reading->auto_reading());
        return b;
    }

    // Frames can be compared only while one controller runs. The test for null matters: on two
    // looks at a menu both controllers are null and would count as the same chapter.
    bool same_chapter(const Before& b) const {
        return !m_engine->ended() && m_engine->scene() == b.scene && b.controller &&
               controller() == b.controller;
    }

    // Returns false so that a check can end with "return fail(...)". Scene, chapter and frame in
    // the message are those after the ticks, not those the input met.
    bool fail(const std::string& what) {
        std::ostringstream out;
        out << "event " << m_event << " (" << m_input << ", launch " << m_report.launches << ", scene " << m_engine->scene()
            << ", chapter " << store().current_chapter << ", frame " << store().current_frame << "): " << what;
        m_report.failure = out.str();
        return false;
    }

    // The promises that hold after every event; `tapped` for events that were a tap.
    bool check(const Before& b, bool tapped, double frame_after_input) {
        const auto events = events_of(m_headless.trace.lines());
        const auto& ads = m_headless.ads.calls();
        m_report.chapters_ended += std::count(ads.begin(), ads.end(), "show");  // one per end beat
        // Cleared only after the events and ad calls have been counted. This limits each check to
        // what was recorded since the previous one and keeps a long storm from piling up lines.
        m_headless.trace.clear();
        m_headless.audio.clear();
        m_headless.ads.clear();
        const auto picks = static_cast<long>(events.count("pick"));
        m_report.picks += picks;
        // Only taps are held to one pick; picks during keys and waits are counted but not limited.
        if (tapped && picks > 1) return fail(std::to_string(picks) + " picks ran on one tap");
        if (same_chapter(b)) {
            // A tap moves it one frame, two where a button and the story hear the same tap, and
            // one more where the response timer runs out in the same tick, before the tap.
            const double most = (tapped ? (b.buttons ? 2 : 1) : 0) + (b.response_due ? 1 : 0) + (b.reading_on ? 1 : 0);
            // With a button on the screen, the timer at 1 and reading off, a tap may move 2 + 1 +
            // 0 = 3 frames: from frame 40, 40 to 43 pass and 44 fails.
            if (frame_after_input < b.frame || frame_after_input > b.frame + most) {
                return fail("the input moved the story frame from " + std::to_string(b.frame) + " to " +
                            std::to_string(frame_after_input));
            }
            // While waiting only the response beat moves the story, once; unless skipping or
            // auto-advance reads on, which taps the story on by itself.
            const double now = store().current_frame;
            const Reading* reading = reading_of(*m_engine);
            // The input itself may switch reading on, or reading may stop during the wait, so the
            // state before and the state now both count.
            const bool reading_on = reading && (reading->skipping() || reading->auto_reading() || b.reading_on);
            // From frame 41 after the input, 41 and 42 pass and 43 fails unless reading is on. A
            // step back fails in either case.
            if (now < frame_after_input || (!reading_on && now > frame_after_input + 1)) {
                return fail("waiting moved the story frame from " + std::to_string(frame_after_input) +
                            " to " + std::to_string(now));
            }
        }
        // Buttons of a following choice are other entities and pass. With no waiting ticks, the
        // old ones must be gone within the tick of the input itself.
        if (picks > 0 && !m_engine->ended()) {
            for (Entity* entity : m_engine->live_entities()) {
                for (const Entity* old : b.choice_buttons) {
                    if (entity == old) return fail(entity->kind() + " survived the pick");
                }
            }
        }
        // The file is read back only when the trace shows a save in this event.
        return !events.contains("save") || save_parses();
    }

    bool save_parses() {
        // The text is read in two ways: the parsed document shows which keys are really there,
        // while a Store has its fields whether or not the text sets them.
        auto text = read_whole_file(m_folder.path() / save_file_name);
        if (!text) return fail("the save file cannot be read after a save");
        const IniDocument saved = IniDocument::parse(*text);
        Store fresh;
        load_store_text(fresh, *text);
        for (const char* key : {"player_name", "dating"}) {
            if (!saved.text(save_section, key)) return fail(std::string("the save has no ") + key);
        }
        for (const char* key : {"player_look", "followers", "fitness", "brains", "popularity", "gpa",
                                "current_chapter"}) {
            if (!saved.number(save_section, key)) return fail(std::string("the save's ") + key + " is no number");
        }
        for (auto key : relationship_score_names()) {
            if (!saved.number(save_section, key)) return fail("the save's " + std::string(key) + " is no number");
        }
        // The names are random bytes, so a character lost between writing and loading shows up
        // here as a difference.
        if (fresh.current_chapter != store().current_chapter || fresh.player_name != store().player_name) {
            return fail("the save does not hold the game's chapter and name");
        }
        return true;
    }

    // Of 100 rolls, 0 to 4 give an empty text, 5 to 97 a length of 1 to 40, and 98 and 99 a length
    // of 41 to 2000.
    std::string random_text() {
        std::uniform_int_distribution<int> percent(0, 99);
        const int roll = percent(m_random);
        // Mostly names of a name's length; a few far longer ones, which every line then carries.
        const std::size_t length = roll < 5    ? 0
                                   : roll < 98 ? std::uniform_int_distribution<std::size_t>(1, 40)(m_random)
                                               : std::uniform_int_distribution<std::size_t>(41, 2000)(m_random);
        std::string text(length, ' ');
        // About 60% of the texts are printable ASCII. The rest use any byte, zero bytes and
        // invalid UTF-8 included.
        const bool printable = percent(m_random) < 60;
        for (char& c : text) {
            c = printable ? static_cast<char>(std::uniform_int_distribution<int>(32, 126)(m_random))
                          : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(m_random));
        }
        return text;
    }

    // Every name prompt gets an answer of its own.
    void answer_prompt() {
        // Keeps an unused answer ready ahead of the next prompt. At the start 0 given is not more
        // than 0 asked, so one is queued; then nothing is added until a prompt has used it and 1
        // given meets 1 asked.
        if (m_answers_given > static_cast<long>(m_headless.prompt.asked().size())) return;
        m_headless.prompt.answer_next(random_text());
        ++m_answers_given;
    }

    void tick_with(const InputEvent& event) { m_engine->tick({&event, 1}); }

    bool tap(double x, double y, int wait_ticks) {
        m_input = "tap " + std::to_string(x) + " " + std::to_string(y);
        const Before b = before();
        tick_with(InputEvent::tap(x, y));
        // Read after exactly one tick, so that check() can tell what the input moved from what the
        // waiting moved.
        const double frame_after = store().current_frame;
        for (int i = 0; i < wait_ticks && !m_engine->ended(); ++i) m_engine->tick();
        return check(b, true, frame_after);
    }

    // The box holds left, top, right and bottom. For 200, 300, 340, 350 and both fractions at 0.5
    // the tap lands on 270, 325. An entity without bounds turns into a tap on the blank point, so
    // the event still takes place and is checked.
    bool tap_entity(const Entity& entity, int wait_ticks) {
        auto box = m_engine->bounds(entity);
        if (!box) return tap(blank_x, blank_y, wait_ticks);
        std::uniform_real_distribution<double> across(0, 1);
        const double fx = across(m_random), fy = across(m_random);
        return tap((*box)[0] + fx * ((*box)[2] - (*box)[0]), (*box)[1] + fy * ((*box)[3] - (*box)[1]),
                   wait_ticks);
    }

    // Passing false for tapped gives a key no frame of its own: within a chapter only a due
    // response or reading may move the story.
    bool press(Key key, int wait_ticks) {
        m_input = "key " + std::string(key_name(key));
        const Before b = before();
        tick_with(InputEvent::press(key));
        const double frame_after = store().current_frame;
        for (int i = 0; i < wait_ticks && !m_engine->ended(); ++i) m_engine->tick();
        return check(b, false, frame_after);
    }

    bool wait(int ticks) {
        m_input = "wait " + std::to_string(ticks);
        const Before b = before();
        // Taken before the first tick, so it equals the frame in the snapshot and the whole move
        // falls under the waiting rule.
        const double frame_after = store().current_frame;
        for (int i = 0; i < ticks && !m_engine->ended(); ++i) m_engine->tick();
        return check(b, false, frame_after);
    }

    bool random_event() {
        answer_prompt();
        m_report.names_typed = static_cast<long>(m_headless.prompt.asked().size());
        // Out of 1000: 420 taps anywhere, 525 on a button, 15 long waits, 10 each for Z, X and C,
        // 4 Escape and 6 Back.
        const int roll = std::uniform_int_distribution<int>(0, 999)(m_random);
        const int ticks = std::uniform_int_distribution<int>(0, 3)(m_random);
        if (roll < 420) {
            return tap(std::uniform_real_distribution<double>(0, Engine::screen_width)(m_random),
                       std::uniform_real_distribution<double>(0, Engine::screen_height)(m_random), ticks);
        }
        if (roll < 945) {
            std::vector<const Entity*> buttons;
            for (Entity* entity : m_engine->live_entities()) {
                // player_look_choose lacks the button_ prefix and has to be named.
                if (entity->kind().starts_with("button_") || entity->kind() == "player_look_choose") {
                    buttons.push_back(entity);
                }
            }
            // Also guards the draw below, where size() - 1 on an empty list would wrap round to a
            // huge index.
            if (buttons.empty()) return tap(blank_x, blank_y, ticks);
            const auto pick = std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_random);
            return tap_entity(*buttons[pick], ticks);
        }
        if (roll < 960) return wait(std::uniform_int_distribution<int>(30, 600)(m_random));
        if (roll < 970) return press(Key::z, ticks);
        if (roll < 980) return press(Key::x, ticks);
        if (roll < 990) return press(Key::c, ticks);
        if (roll < 994) return press(Key::escape, ticks);
        return press(Key::back, ticks);
    }

    // Wider than a frame change: an ended game, another scene or another controller counts as
    // progress too.
    bool moved(const Before& b) {
        return m_engine->ended() || m_engine->scene() != b.scene || controller() != b.controller ||
               store().current_frame != b.frame;
    }

    // From every state some input moves the story on: in a chapter a tap, a pick or Confirm, or the
    // response; on a scene with a tap-anywhere handler a tap; elsewhere its way out.
    bool probe() {
        ++m_report.probes;
        answer_prompt();
        const std::string scene = m_engine->scene();
        if (scene.starts_with("myroom_chapter_") && controller()) {
            // Each round tries a blank tap, then one button, then a wait, and compares with its
            // own snapshot. Three rounds give a pending response up to 36 ticks of waiting besides
            // the ticks of the taps. Every input also passes through check(), so a probe can fail
            // on any other rule as well.
            for (int round = 0; round < 3; ++round) {
                const Before b = before();
                if (!tap(blank_x, blank_y, 0)) return false;
                if (moved(b)) return true;
                for (const char* kind : {"button_confirm_look", "button_choice_a", "button_choice_b",
                                         "button_choice_c"}) {
                    // Looked up after the blank tap, so the pointer is to a button that is live
                    // now. Confirm comes first, and the break limits a round to one button.
                    if (Entity* button = m_engine->topmost(kind)) {
                        if (!tap_entity(*button, 0)) return false;
                        break;
                    }
                }
                if (moved(b)) return true;
                if (!wait(12)) return false;
                if (moved(b)) return true;
            }
            return fail("stuck: no tap, pick or wait moves the story on");
        }
        const Before b = before();
        if (scene == "title" || scene == "myroom_credits" || scene == "myroom_staytuned") {
            if (!tap(blank_x, blank_y, 0)) return false;
        } else if (scene == "myroom_mainmenu") {
            Entity* new_game = m_engine->topmost("button_newgame");
            if (!new_game) return fail("the main menu has no New Game button");
            if (!tap_entity(*new_game, 0)) return false;
        } else if (scene == "myroom_tidewell" || scene == "myroom_ashgrove") {
            Entity* back = m_engine->topmost("button_back");
            if (!back) return fail("the promotion scene has no way back");
            if (!tap_entity(*back, 0)) return false;
        } else {
            // The scene after chapter 18 has nothing of its own: the Back key restarts the game.
            if (!press(Key::back, 0)) return false;
        }
        // Outside a chapter there is one input, one tick and no second try, so the change must
        // show at once.
        if (!moved(b)) return fail("stuck: the input that leaves this scene did nothing");
        return true;
    }

    // Folder, backend and engine are declared in this order so that the engine is destroyed first,
    // while the platform and save folder it was built on still exist.
    TempFolder m_folder;
    HeadlessPlatform m_headless;
    std::unique_ptr<Engine> m_engine;
    // All random choices draw from this one stream, so an added or removed draw changes everything
    // after it for a seed. The standard leaves the distributions' algorithms open, so another
    // standard library may play a different storm.
    std::mt19937_64 m_random;
    StormReport& m_report;
    long m_event = 0;
    // Runs on across launches, as the prompt in the shared backend does.
    long m_answers_given = 0;
    std::string m_input;  // the last input, for messages
};

}  // namespace

StormReport run_tap_storm(std::uint64_t seed, long events) {
    StormReport report;
    // Faulty data ends the storm before any launch, with all counts at 0 and the first fault as
    // the failure.
    if (!real_game_data().faults.empty()) {
        report.failure = "the game's data has faults: " + real_game_data().faults.front();
        return report;
    }
    // The constructor already launches the game, so even a storm of 0 events reports one launch.
    Storm storm(seed, report);
    // The result can be ignored, as a failed run has already put its message in the report.
    storm.run(events);
    return report;
}

}  // namespace summer::testing
