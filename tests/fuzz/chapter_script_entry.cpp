// Fuzzing the chapter files: any bytes load and lint without harm, every fault names the file and
// a line, and a script that passes the lint plays from its start card to its next scene with the
// story frame only ever moving forward, whichever option is picked; its figures and its graph are
// made without harm too: a reading shows each text once at most, so no reading counts more words
// than the file holds.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "content/story_graph.h"
#include "content/story_stats.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "story/chapter_lint.h"
#include "story/chapter_scenes.h"
#include "story/script_loader.h"
#include "story/speakers.h"
#include "tests/fuzz/fuzz_entries.h"

namespace summer::fuzz {

namespace {

constexpr const char* fuzz_file = "chapter_fuzz.toml";

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "chapter_script: %s\n", what.c_str());
    std::abort();
}

// The game's own manifest, so that mutations of the real chapters name assets that exist.
const AssetCatalog& game_assets() {
    static const AssetCatalog assets = [] {
        std::vector<ManifestFault> faults;
        return AssetCatalog::load(DirectoryFileSource(std::string(SUMMER_SOURCE_DIR) + "/assets"), faults);
    }();
    return assets;
}

// The game's own cast, so that mutations of the real chapters name speakers that exist.
const std::shared_ptr<const Cast>& game_cast() {
    static const std::shared_ptr<const Cast> cast = [] {
        const DirectoryFileSource content(std::string(SUMMER_SOURCE_DIR) + "/content/chapters");
        CastLoad load = load_cast(content.read("cast.toml").value_or(""), "cast.toml");
        return std::make_shared<const Cast>(load.cast.value_or(Cast{}));
    }();
    return cast;
}

void check_faults(const std::vector<ScriptFault>& faults, const char* stage) {
    for (const ScriptFault& fault : faults) {
        if (fault.file != fuzz_file) broken(std::string(stage) + " fault names another file: " + fault.file);
        if (fault.line < 0) broken(std::string(stage) + " fault with a negative line: " + fault.to_string());
        if (fault.message.empty()) broken(std::string(stage) + " fault without a message at line " +
                                          std::to_string(fault.line));
    }
}

// Plays a clean script to its next scene, picking `option` (or A where it is not offered).
void play(std::shared_ptr<const ChapterScript> script, int option, double love) {
    // A save folder that does not exist: the end beat's save fails at once instead of waiting for
    // storage, and the game must go on all the same.
    HeadlessPlatform headless;
    headless.save_dir = std::filesystem::temp_directory_path() / "summer-fuzz-no-such-folder" / "saves";
    headless.assets = game_assets();
    Engine engine(headless.platform());
    engine.add_persistent([] { return std::make_unique<Store>(); });
    add_chapter_scene(engine, script);
    const std::string chapter_scene = chapter_scene_name(script->number);
    add_empty_scene(engine, script->next_scene);
    engine.set_first_scene(chapter_scene);
    engine.start();
    Store& store = store_of(engine);
    for (const char* score : {"sophia_love", "chris_love", "jacob_love"}) *store.score(score) = love;

    auto tap_at = [&](double x, double y) {
        const InputEvent event = InputEvent::tap(x, y);
        engine.tick({&event, 1});
    };
    auto tap_kind = [&](const std::string& kind) {
        Entity* entity = engine.topmost(kind);
        auto box = entity ? engine.bounds(*entity) : std::nullopt;
        if (!box) return false;
        tap_at(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
        return true;
    };
    const char* buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
    const int leave = script->leave_frame();
    for (int taps = 0; taps < 4 * leave + 16; ++taps) {
        if (engine.scene() != chapter_scene || store.current_frame > leave) break;
        const double before = store.current_frame;
        tap_at(400, 590);
        if (engine.scene() != chapter_scene) return;
        if (store.current_frame < before || store.current_frame > before + 1) {
            broken("a tap moved the story frame from " + std::to_string(before) + " to " +
                   std::to_string(store.current_frame));
        }
        if (store.current_frame != before) continue;
        const bool picked = tap_kind(buttons[option]) || tap_kind(buttons[0]) || tap_kind("button_confirm_look");
        if (!picked) {
            broken("stuck at frame " + std::to_string(before) + " of a script that passes the lint");
        }
        // No button outlives the pick, unless the same tap ran a choice at the next frame.
        const Beat* now = script->tap_beat(static_cast<int>(store.current_frame));
        if (engine.count("button_choice_a") != 0 && !(now && now->kind == BeatKind::choice)) {
            broken("a choice button survived the pick");
        }
        for (int tick = 0; tick < 10; ++tick) engine.tick();
        // Button first: the same tap may also run the beat of the frame after the pick.
        if (store.current_frame < before || store.current_frame > before + 2) {
            broken("a pick moved the story frame from " + std::to_string(before) + " to " +
                   std::to_string(store.current_frame));
        }
    }
    if (engine.scene() == chapter_scene) {
        broken("the script never reached its next scene; the story frame is " +
               std::to_string(store.current_frame));
    }
}

}  // namespace

void chapter_script(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ScriptLoad load = load_chapter_script(text, fuzz_file);
    check_faults(load.faults, "loader");
    if (!load.script) {
        if (load.faults.empty()) broken("the loader refused a file without saying why");
        return;
    }
    load.script->cast = game_cast();
    // The narrowest measure: fitting text is not what is fuzzed here, the structure is.
    FixedWidthMeasure measure(1, 24);
    const auto lint = lint_chapter(*load.script, game_assets(), measure);
    check_faults(lint, "lint");
    if (!load.faults.empty() || !lint.empty() || load.script->number < 1) return;
    // A chapter that leads to itself starts over at its start card, which is not a fault.
    if (load.script->next_scene == chapter_scene_name(load.script->number)) return;
    auto script = std::make_shared<const ChapterScript>(std::move(*load.script));
    const ChapterStats stats = chapter_stats(*script);
    if (stats.playthrough.shortest > stats.playthrough.longest || stats.playthrough.longest > stats.words) {
        broken("the readings of a clean script count " + std::to_string(stats.playthrough.shortest) + " to " +
               std::to_string(stats.playthrough.longest) + " words of " + std::to_string(stats.words) + " written");
    }
    if (!chapter_graph(*script).ends_with("}\n")) broken("the graph of a clean script is not closed");
    play(script, static_cast<int>(size % 3), (size / 3) % 2 == 0 ? 0.0 : 1.0);
}

}  // namespace summer::fuzz
