// Playing every path of a chapter. The engine cannot be copied, so where a path forks, each other
// way on is played again from the start card up to the fork: a chapter's path is a few hundred
// ticks, and the places already played on from cut the forks down to a few at each choice.
#include "story/chapter_coverage.h"

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/chapter_scenes.h"

namespace summer {

namespace {

namespace fs = std::filesystem;

constexpr const char* choice_buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
constexpr const char* confirm_button = "button_confirm_look";
constexpr const char* look_chooser = "player_look_choose";
// Far more ticks than a response takes to come.
constexpr int most_response_ticks = 100;

// What a path does at a place: a tap where no button stands, a pick, Confirm at the look
// chooser, or the wait for a response on its way.
struct Step {
    enum class Kind { tap, pick, confirm, wait } kind = Kind::tap;
    int option = 0;  // pick
};

// Every line of a beat body, each with the nearest unreached mark over it.
void texts_of(const BeatNode& node, const BeatNode* marked, std::vector<AuthoredText>& out) {
    if (node.unreached_line) marked = &node;
    if (node.fields.line) {
        out.push_back({node.fields.line_line, *node.fields.line, marked ? marked->unreached_line : 0,
                       marked ? marked->unreached : std::string()});
    }
    if (node.by_choice) {
        for (const auto& entry : *node.by_choice) {
            if (entry) texts_of(*entry, marked, out);
        }
    }
    if (node.by_love) {
        for (const auto* entry : {node.by_love->zero.get(), node.by_love->more.get()}) {
            if (entry) texts_of(*entry, marked, out);
        }
    }
}

// Every combination of the scores at 0 and at 1.
std::vector<std::map<std::string, double>> score_starts(const std::set<std::string>& scores) {
    std::vector<std::map<std::string, double>> starts{{}};
    for (const std::string& score : scores) {
        std::vector<std::map<std::string, double>> more;
        for (const auto& start : starts) {
            for (double value : {0.0, 1.0}) {
                auto next = start;
                next[score] = value;
                more.push_back(std::move(next));
            }
        }
        starts = std::move(more);
    }
    return starts;
}

// A save folder that does not exist, inside a fresh folder of its own: every save and resume
// record of a path fails at once (the game plays on, as it does on a full disk) and nothing is
// written, nor kept waiting for the disk.
class NoSaveFolder {
public:
    NoSaveFolder() {
        std::error_code error;
        const fs::path temp = fs::temp_directory_path(error);
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_root.empty(); ++attempt) {
            const fs::path candidate = temp / ("summerstory-paths-" + std::to_string(random()));
            if (fs::create_directory(candidate, error)) m_root = candidate;
        }
    }
    ~NoSaveFolder() {
        std::error_code error;
        if (!m_root.empty()) fs::remove_all(m_root, error);
    }
    NoSaveFolder(const NoSaveFolder&) = delete;
    NoSaveFolder& operator=(const NoSaveFolder&) = delete;
    // Without a temporary folder, a name no folder has beside the program's own.
    fs::path path() const { return (m_root.empty() ? fs::path("summerstory-paths-unwritten") : m_root) / "none"; }

private:
    fs::path m_root;
};

// One path's game: a store and the chapter's scene on a headless engine of its own.
class PathGame {
public:
    PathGame(const std::shared_ptr<const ChapterScript>& script, const AssetCatalog& assets,
             const std::map<std::string, double>& scores, const fs::path& save_folder)
        : m_script(*script), m_scene(chapter_scene_name(script->number)) {
        m_headless.save_dir = save_folder;
        Platform platform = m_headless.platform();
        platform.assets = &assets;
        m_engine = std::make_unique<Engine>(platform);
        m_engine->add_persistent([] { return std::make_unique<Store>(); });
        add_chapter_scene(*m_engine, script);
        add_empty_scene(*m_engine, script->next_scene);
        m_engine->set_first_scene(m_scene);
        m_engine->start();
        for (const auto& [name, value] : scores) {
            if (double* score = store().score(name)) *score = value;
        }
        m_engine->tick();
    }

    const ChapterController* controller() const {
        return m_engine->scene() == m_scene ? chapter_controller_in_scene(*m_engine) : nullptr;
    }
    const Store& store() const { return store_of(*m_engine); }
    Store& store() { return store_of(*m_engine); }
    int frame() const { return static_cast<int>(store().current_frame); }
    bool stands(const char* kind) const { return m_engine->topmost(kind) != nullptr; }

    // Nothing is left to show: the end beat has run, or the scene is gone.
    bool over() const { return m_engine->ended() || !controller() || frame() >= m_script.leave_frame(); }

    // The ways on from here; this game takes the first.
    std::vector<Step> ways_on() const {
        std::vector<Step> ways;
        for (int option = 0; option < 3; ++option) {
            if (stands(choice_buttons[option])) ways.push_back({Step::Kind::pick, option});
        }
        if (stands(confirm_button)) ways.push_back({Step::Kind::confirm});
        if (responding()) ways.push_back({Step::Kind::wait});
        ways.push_back({Step::Kind::tap});
        return ways;
    }

    // Plays a step; `seen` is told after each of its ticks, when the screen is as drawn.
    template <class Seen>
    void play(const Step& step, Seen& seen) {
        switch (step.kind) {
            case Step::Kind::tap:
                // Where no button stands: the story's own any-tap path, as a key or auto-advance taps.
                tick_with(InputEvent::tap(-1, -1), seen);
                return;
            case Step::Kind::pick:
                tap_middle(choice_buttons[step.option], seen);
                return;
            case Step::Kind::confirm:
                tap_middle(confirm_button, seen);
                return;
            case Step::Kind::wait:
                for (int ticks = 0; responding() && ticks < most_response_ticks; ++ticks) {
                    m_engine->tick();
                    seen(*this);
                }
                return;
        }
    }

    // Everything that decides what the path can show from here on: the frame, the pick, the love
    // scores, the speaker (a beat without one keeps it) and whether choice buttons, the look
    // chooser or a response are waiting. While choice buttons stand the pick is left out: the
    // next pick sets it before any beat reads it.
    std::string place() const {
        const Store& s = store();
        const ChapterController* chapter = controller();
        const bool choosing = stands(choice_buttons[0]);
        std::string key = std::to_string(frame()) + (choosing ? "|choosing" : "|" + std::to_string(s.temp_choice)) +
                          (stands(look_chooser) ? "|looking" : "") + (responding() ? "|responding" : "") + "|" +
                          (chapter ? chapter->character : std::string());
        Store::for_each_field(
            s,
            [&](std::string_view name, double value) {
                if (name.ends_with("_love")) key += "|" + std::to_string(value);
            },
            [](std::string_view, const std::string&) {});
        return key;
    }

private:
    bool responding() const {
        const ChapterController* chapter = controller();
        return chapter && chapter->response_timer() > 0 && m_script.response_beat(frame());
    }

    template <class Seen>
    void tick_with(const InputEvent& input, Seen& seen) {
        m_engine->tick({&input, 1});
        seen(*this);
    }

    template <class Seen>
    void tap_middle(const char* kind, Seen& seen) {
        Entity* entity = m_engine->topmost(kind);
        auto box = entity ? m_engine->bounds(*entity) : std::nullopt;
        if (!box) return;
        tick_with(InputEvent::tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2), seen);
    }

    const ChapterScript& m_script;
    HeadlessPlatform m_headless;
    std::unique_ptr<Engine> m_engine;
    std::string m_scene;
};

bool has_variants(const BeatNode& node) { return node.by_choice || node.by_love; }

}  // namespace

ChapterCoverage cover_chapter(const std::shared_ptr<const ChapterScript>& script, const AssetCatalog& assets) {
    ChapterCoverage coverage;
    // Every authored text, and the beat each belongs to.
    std::vector<AuthoredText> texts;
    std::map<int, std::size_t> beat_of_line;
    std::map<int, std::string> text_at;
    for (std::size_t i = 0; i < script->beats.size(); ++i) {
        const Beat& beat = script->beats[i];
        const std::size_t first = texts.size();
        texts_of(beat.body, nullptr, texts);
        for (std::size_t option = 0; option < beat.options.size(); ++option) {
            texts.push_back({beat.option_line(option), beat.options[option], beat.body.unreached_line, beat.body.unreached});
        }
        for (std::size_t t = first; t < texts.size(); ++t) {
            beat_of_line[texts[t].line] = i;
            text_at[texts[t].line] = texts[t].text;
        }
    }
    coverage.texts = static_cast<int>(texts.size());

    // What paths show: the line on screen, and the labels of the choice buttons standing.
    std::set<int> shown;
    std::map<std::size_t, std::set<std::string>> ways;  // a beat with variants -> speaker and words shown
    auto seen = [&](const PathGame& game) {
        const ChapterController* chapter = game.controller();
        if (!chapter) return;
        if (const int line = chapter->line_source(); line > 0 && !chapter->dialogue.empty()) {
            shown.insert(line);
            const auto beat = beat_of_line.find(line);
            if (beat != beat_of_line.end() && has_variants(script->beats[beat->second].body)) {
                ways[beat->second].insert(chapter->character + "\n" + text_at[line]);
            }
        }
        const Beat* choice = script->tap_beat(game.frame());
        if (!choice || choice->kind != BeatKind::choice) return;
        for (std::size_t option = 0; option < choice->options.size() && option < 3; ++option) {
            if (game.stands(choice_buttons[option])) shown.insert(choice->option_line(option));
        }
    };

    // Depth first: each fork is the steps from the start card that lead to it.
    struct Fork {
        std::size_t start;
        std::vector<Step> steps;
    };
    const auto starts = score_starts(script->love_scores_read());
    std::vector<Fork> forks;
    for (std::size_t start = starts.size(); start-- > 0;) forks.push_back({start, {}});
    std::set<std::string> places;
    const NoSaveFolder nowhere;
    while (!forks.empty()) {
        Fork fork = std::move(forks.back());
        forks.pop_back();
        PathGame game(script, assets, starts[fork.start], nowhere.path());
        if (fork.steps.empty()) seen(game);
        for (const Step& step : fork.steps) game.play(step, seen);
        ++coverage.paths;
        // On until the path ends or comes to a place that another path has played on from.
        while (!game.over()) {
            if (!places.insert(game.place()).second) break;
            const auto ways_on = game.ways_on();
            for (std::size_t way = ways_on.size(); way-- > 1;) {
                Fork other{fork.start, fork.steps};
                other.steps.push_back(ways_on[way]);
                forks.push_back(std::move(other));
            }
            game.play(ways_on.front(), seen);
            fork.steps.push_back(ways_on.front());
        }
    }
    coverage.places = static_cast<int>(places.size());

    for (const AuthoredText& text : texts) {
        const bool is_shown = shown.contains(text.line);
        if (is_shown && text.mark_line) coverage.shown_marked.push_back(text);
        if (!is_shown) (text.mark_line ? coverage.marked : coverage.unreached).push_back(text);
    }
    for (const auto& [beat, shown_ways] : ways) {
        if (shown_ways.size() != 1) continue;
        std::vector<AuthoredText> beat_texts;
        texts_of(script->beats[beat].body, nullptr, beat_texts);
        if (!beat_texts.empty()) coverage.never_varying.push_back(beat_texts.front());
    }
    return coverage;
}

}  // namespace summer
