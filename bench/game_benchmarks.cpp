// The game's benchmarks (Google Benchmark): the whole headless playthrough, the chapter lint, the
// save file, and one tick plus draw of a dialogue screen with the software renderer. The targets
// are printed beside the figures; they are checked here, by eye and by tools/bench.sh, never in
// the tests.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "app/game.h"
#include "bench/bench_support.h"
#include "bench/playthrough.h"
#include "content/chapter_library.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/espeak_speech.h"
#include "platform/sdl/image_loader.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/ttf_text_measure.h"
#include "state/save_file.h"
#include "state/store.h"
#include "story/chapter_lint.h"
#include "story/dialogue.h"

namespace summer {
namespace {

std::unique_ptr<HeadlessPlatform> headless_platform(const std::filesystem::path& save_dir) {
    auto headless = std::make_unique<HeadlessPlatform>();
    headless->assets = bench_catalog();
    headless->save_dir = save_dir;
    headless->prompt.answer_next("Sam");
    return headless;
}

// Title to stay-tuned on the headless backend: engine, scenes, every tap, tick and draw, and the
// save at the end of each chapter (into a folder in memory: the flush is save_game's figure).
void BM_Playthrough(benchmark::State& state) {
    const auto data = bench_game_data();
    const auto save_dir = bench_scratch_folder(true);
    PlaythroughStats stats;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto headless = headless_platform(save_dir);
        state.ResumeTiming();
        {
            Engine engine(headless->platform());
            assemble_game(engine, data);
            engine.start();
            Playthrough play(engine);
            if (!play.run_to_stay_tuned()) {
                state.SkipWithError(play.error().c_str());
                break;
            }
            stats = play.stats();
            state.PauseTiming();
        }
        headless.reset();
        state.ResumeTiming();
    }
    state.counters["ticks"] = static_cast<double>(stats.ticks);
    state.counters["taps"] = stats.taps;
    state.counters["choices"] = stats.choices;
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_Playthrough)->Unit(benchmark::kMillisecond);

// How the playthrough grows: the peak heap in use while each chapter plays (above the heap
// before the game was assembled) and the longest tick of each chapter (the one that opens its
// scene), chapter 1 against chapter 17.
struct Growth {
    std::map<int, std::size_t> peak;   // by chapter
    std::map<int, double> longest_ms;  // by chapter
    std::size_t before = 0;
};

bool play_and_watch(Engine& engine, Growth& growth, std::string& error) {
    assemble_game(engine, bench_game_data());
    engine.start();
    Playthrough play(engine);
    while (true) {
        const auto start = std::chrono::steady_clock::now();
        const bool going = play.step();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!going) break;
        if (!engine.scene().starts_with("myroom_chapter_")) continue;
        const int chapter = std::stoi(engine.scene().substr(15));
        growth.peak[chapter] = std::max(growth.peak[chapter], heap_in_use());
        growth.longest_ms[chapter] = std::max(growth.longest_ms[chapter], ms);
    }
    error = play.error();
    return play.at_stay_tuned();
}

void report_growth(benchmark::State& state, Growth& growth, double unit, const char* unit_name) {
    if (growth.peak.empty()) return;
    auto above = [&](int chapter) {
        return static_cast<double>(growth.peak[chapter] - std::min(growth.peak[chapter], growth.before)) / unit;
    };
    double most = 0;
    for (const auto& [chapter, bytes] : growth.peak) most = std::max(most, above(chapter));
    state.counters[std::string("heap_ch01_") + unit_name] = above(1);
    state.counters[std::string("heap_ch17_") + unit_name] = above(17);
    state.counters[std::string("heap_max_") + unit_name] = most;
    state.counters["tick_ch01_ms"] = growth.longest_ms[1];
    state.counters["tick_ch17_ms"] = growth.longest_ms[17];
}

void BM_PlaythroughGrowth(benchmark::State& state) {
    bench_game_data();
    const auto save_dir = bench_scratch_folder(true);
    Growth growth;
    for ([[maybe_unused]] auto _ : state) {
        auto headless = headless_platform(save_dir);
        growth.before = heap_in_use();
        Engine engine(headless->platform());
        std::string error;
        if (!play_and_watch(engine, growth, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    report_growth(state, growth, 1024, "kb");
    state.SetLabel("headless: heap above the start and longest tick, by chapter");
}
BENCHMARK(BM_PlaythroughGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same road drawn by the game's SDL renderer into memory (software renderer, no art kept
// on disk): every background, portrait and text row really rasterised, so the heap shows what
// the art costs as the chapters go by.
void BM_SoftwarePlaythroughGrowth(benchmark::State& state) {
    bench_game_data();
    const auto save_dir = bench_scratch_folder(true);
    Growth growth;
    for ([[maybe_unused]] auto _ : state) {
        auto headless = headless_platform(save_dir);
        growth.before = heap_in_use();
        TtfTextMeasure measure(bench_catalog(), bench_files());
        OffscreenScreen screen;
        SdlRenderer renderer(screen, bench_catalog(), bench_files(), measure);
        Platform platform = headless->platform();
        platform.renderer = &renderer;
        platform.measure = &measure;
        Engine engine(platform);
        std::string error;
        if (!play_and_watch(engine, growth, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    report_growth(state, growth, 1024 * 1024, "mb");
    state.SetLabel("software renderer: heap above the start and longest tick, by chapter");
}
BENCHMARK(BM_SoftwarePlaythroughGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// The lint of every chapter file, with a fresh text measure as at game start.
void BM_LintAllChapters(benchmark::State& state) {
    std::size_t faults = 0;
    for ([[maybe_unused]] auto _ : state) {
        TtfTextMeasure measure(bench_catalog(), bench_files());
        faults = lint_content_folder(bench_assets_dir() / "chapters", bench_catalog(), measure).size();
        benchmark::DoNotOptimize(faults);
    }
    state.counters["faults"] = static_cast<double>(faults);
    state.SetLabel("target < 60 ms");
}
BENCHMARK(BM_LintAllChapters)->Unit(benchmark::kMillisecond);

// What the game does when a chapter first opens: the check that each of its lines fits the
// box, on that tick. The measure is the game's, its fonts open and nothing measured yet; the
// figure is the whole story's, and the longest chapter's is a counter.
void BM_ChapterLineCheck(benchmark::State& state) {
    std::vector<ScriptFault> faults;
    TtfTextMeasure structure_measure(bench_catalog(), bench_files());
    const ChapterLibrary library = load_chapter_library(bench_files(), "chapters", bench_catalog(), structure_measure,
                                                        faults, LintScope::structure);
    double longest_ms = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        TtfTextMeasure measure(bench_catalog(), bench_files());
        measure.line_height(DialogueBox::font);  // the fonts are open by the time play starts
        state.ResumeTiming();
        for (const auto& [number, script] : library.scripts) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(lint_chapter(*script, bench_catalog(), measure, LintScope::fit));
            longest_ms = std::max(longest_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["longest_chapter_ms"] = longest_ms;
    state.SetLabel("on the tick a chapter opens; longest chapter < 16.7 ms");
}
BENCHMARK(BM_ChapterLineCheck)->Unit(benchmark::kMillisecond);

// What the game does with its data at start: read every chapter and check all that must hold
// before play (no line is measured).
void BM_LoadGameData(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        TtfTextMeasure measure(bench_catalog(), bench_files());
        std::vector<std::string> faults;
        auto data = load_game_data(bench_files(), bench_catalog(), measure, faults);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

// save_game and load_game on a store part-way through the story; on disk (with its flush) and
// in memory.
struct SaveBench {
    std::unique_ptr<HeadlessPlatform> headless;
    std::unique_ptr<Engine> engine;
    explicit SaveBench(bool in_memory) {
        headless = headless_platform(bench_scratch_folder(in_memory));
        engine = std::make_unique<Engine>(headless->platform());
        engine->add_persistent([] { return std::make_unique<Store>(); });
        engine->add_scene("bench", [](Engine&) {});
        engine->set_first_scene("bench");
        engine->start();
        Store& store = store_of(*engine);
        store.player_name = "Zoë \"Sam\" #2";
        store.current_chapter = 9;
        store.followers = 1234.5;
        for (auto name : relationship_score_names()) *store.score(name) = 0.125;
    }
};

void BM_SaveGame(benchmark::State& state) {
    SaveBench bench(state.range(0) != 0);
    for ([[maybe_unused]] auto _ : state) {
        if (!save_game(*bench.engine)) {
            state.SkipWithError("save_game failed");
            break;
        }
    }
    state.SetLabel(state.range(0) ? "in memory" : "on disk, flushed");
}
BENCHMARK(BM_SaveGame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    SaveBench bench(true);
    save_game(*bench.engine);
    for ([[maybe_unused]] auto _ : state) load_game(*bench.engine);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// One tick plus draw of a dialogue screen of chapter 1 (background, box, portrait, name, line)
// through the game's SDL renderer into an SDL surface with the software renderer.
void BM_DialogueTickDraw(benchmark::State& state) {
    const auto data = bench_game_data();
    auto headless = headless_platform(bench_scratch_folder(true));
    TtfTextMeasure measure(bench_catalog(), bench_files());
    OffscreenScreen screen;
    SdlRenderer renderer(screen, bench_catalog(), bench_files(), measure);
    Platform platform = headless->platform();
    platform.renderer = &renderer;
    platform.measure = &measure;
    Engine engine(platform);
    assemble_game(engine, data);
    engine.start();
    Playthrough play(engine);
    // A few lines into chapter 1, past the look and the name, on a frame with a speaker.
    const bool there = play.run_until([&] {
        const Store& store = store_of(engine);
        return engine.scene() == "myroom_chapter_01" && store.current_frame >= 8 &&
               !engine.topmost("button_choice_a");
    });
    if (!there) {
        state.SkipWithError(play.error().empty() ? "no dialogue screen" : play.error().c_str());
        return;
    }
    engine.tick();  // anything first drawn is cached now
    const auto rows_before = renderer.text_rows_rendered();
    for ([[maybe_unused]] auto _ : state) engine.tick();
    state.counters["text_rows_rasterised"] =
        static_cast<double>(renderer.text_rows_rendered() - rows_before);
    state.SetLabel("target < 1 ms");
}
BENCHMARK(BM_DialogueTickDraw)->Unit(benchmark::kMicrosecond);

// Chapter 1 read through from its start card to the next chapter's scene, taps as fast as the
// ticks, every tick on the game's thread timed: self-voicing off (0), on with espeak-ng on the
// dummy audio driver (1), and on with a voice that does nothing (2: the game thread's own part,
// without a voice at work beside it on the machine). On, every new line, choice and button is
// handed to the voice, which speaks it on its own thread: the tick costs what it costs off.
class CountingSpeech : public Speech {
public:
    explicit CountingSpeech(Speech& voice) : m_voice(voice) {}
    void say(const std::string& text) override {
        ++texts;
        m_voice.say(text);
    }
    void silence() override { m_voice.silence(); }
    std::optional<std::string> take_fault() override { return m_voice.take_fault(); }
    int texts = 0;

private:
    Speech& m_voice;
};

void BM_ChapterTicksWithSelfVoicing(benchmark::State& state) {
    const bool voicing = state.range(0) != 0;
    SDL_InitSubSystem(SDL_INIT_AUDIO);  // as the game's audio opens it
    const auto data = bench_game_data();
    const auto save_dir = bench_scratch_folder(true);
    EspeakSpeech espeak;
    RecordingSpeech nothing;
    CountingSpeech speech(state.range(0) == 2 ? static_cast<Speech&>(nothing) : espeak);
    std::int64_t ticks = 0;
    double longest_us = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Each run a first reading, with an empty history to keep: every run keeps the same.
        std::error_code io;
        for (const auto& file : std::filesystem::directory_iterator(save_dir, io)) std::filesystem::remove_all(file, io);
        auto headless = headless_platform(save_dir);
        headless->preferences.set(preference("self_voicing"), voicing ? 1 : 0);
        Platform platform = headless->platform();
        platform.speech = &speech;
        Engine engine(platform);
        assemble_game(engine, data);
        engine.start();
        Playthrough play(engine);
        const bool there = play.run_until([&] { return engine.scene() == "myroom_chapter_01"; });
        const std::int64_t first_tick = engine.tick_count();
        state.ResumeTiming();
        bool read = there;
        while (read && engine.scene() != "myroom_chapter_02") {
            const auto start = std::chrono::steady_clock::now();
            read = play.step();
            longest_us = std::max(longest_us, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        if (!read) {
            state.SkipWithError(play.error().empty() ? "chapter 1 was not read through" : play.error().c_str());
            break;
        }
        ticks += engine.tick_count() - first_tick;
    }
    espeak.wait_until_done();
    if (auto fault = espeak.take_fault()) {
        state.SetLabel("the voice could not be heard: " + *fault);
    } else {
        state.SetLabel(!voicing ? "self-voicing off" : state.range(0) == 1 ? "on, espeak-ng" : "on, a voice that does nothing");
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["texts_spoken"] = benchmark::Counter(speech.texts, benchmark::Counter::kAvgIterations);
    state.counters["longest_tick_us"] = longest_us;
}
BENCHMARK(BM_ChapterTicksWithSelfVoicing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the game's thread pays to hand one line to the voice, while the voice speaks the line
// before (it is cut off): the whole of self-voicing's cost on a tick.
void BM_LineHandedToTheVoice(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    EspeakSpeech espeak;
    // The first text starts the worker (which opens the voice and the device beside the game).
    const auto start = std::chrono::steady_clock::now();
    espeak.say("Sophia: Morning!");
    state.counters["first_text_us"] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    espeak.wait_until_done();
    int line = 0;
    for ([[maybe_unused]] auto _ : state) espeak.say(++line % 2 ? "Sophia: Morning! Did you sleep at all?" : "Chris: Not a wink.");
    espeak.wait_until_done();
    if (auto fault = espeak.take_fault()) state.SetLabel("the voice could not be heard: " + *fault);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_LineHandedToTheVoice)->Unit(benchmark::kMicrosecond);

// The frame that first shows a story background (no art kept on disk, as at a first start):
// made on that tick, or asked for ahead as the story does and made while the player reads the
// lines before it. Each iteration draws the next of the numbered backgrounds.
void BM_BackgroundFirstSight(benchmark::State& state) {
    const bool ahead = state.range(0) != 0;
    TtfTextMeasure measure(bench_catalog(), bench_files());
    OffscreenScreen screen;
    SdlRenderer renderer(screen, bench_catalog(), bench_files(), measure);
    std::vector<Background> backgrounds;
    for (const auto& [index, file] : bench_catalog().numbered_backgrounds()) {
        backgrounds.push_back(Background::numbered(index));
    }
    for (int i = 0; i < 60; ++i) {  // past the start, when pictures asked for ahead wait
        renderer.begin_frame();
        renderer.end_frame();
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (next == backgrounds.size()) {
            state.PauseTiming();
            renderer.reload_textures();  // seen again: first sight once more
            next = 0;
            state.ResumeTiming();
        }
        const Background& background = backgrounds[next++];
        if (ahead) {
            state.PauseTiming();
            renderer.prepare_backgrounds({background});
            renderer.wait_for_prepared();  // the player reads meanwhile
            state.ResumeTiming();
        }
        renderer.begin_frame();
        renderer.draw_background(background);
        renderer.end_frame();
    }
    state.SetLabel(ahead ? "asked for ahead" : "made on the tick");
}
BENCHMARK(BM_BackgroundFirstSight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The title's background (800 x 600, opaque) kept in the art cache and read back, as at every
// start after the first: argument 0 keeps it (packing and writing), 1 reads it back (reading and
// unpacking). The label gives the entry's size on disk.
void BM_ArtCacheTitleBackground(benchmark::State& state) {
    const bool read_back = state.range(0) != 0;
    const std::string file = "backgrounds/menu/bg_title.svg";
    const std::string bytes = bench_files().read(file).value_or("");
    std::string error;
    SDL_Surface* picture = load_art(file, bytes, 800, 600, error);
    if (!picture) {
        state.SkipWithError(("cannot rasterise " + file + ": " + error).c_str());
        return;
    }
    const auto folder = bench_scratch_folder(true);
    const ArtCache cache(folder);
    cache.keep(bytes, 800, 600, picture);
    for ([[maybe_unused]] auto _ : state) {
        if (read_back) {
            SDL_Surface* found = cache.find(bytes, 800, 600);
            if (!found) {
                state.SkipWithError("the title's background is not in the cache");
                break;
            }
            SDL_FreeSurface(found);
        } else {
            cache.keep(bytes, 800, 600, picture);
        }
    }
    SDL_FreeSurface(picture);
    std::uintmax_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) kept += entry.file_size();
    state.SetLabel((read_back ? "read back, " : "kept, ") + std::to_string(kept / 1024) + " KB on disk");
}
BENCHMARK(BM_ArtCacheTitleBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace summer

BENCHMARK_MAIN();
