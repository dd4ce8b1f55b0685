// The start-up checks and the two loops: the window at a fixed 60 ticks a second, and the
// offscreen mode that runs ticks back to back.
#include "app/session.h"

#include <system_error>

#include "app/cli.h"
#include "app/replay_runner.h"
#include "app/replay_script.h"
#include "platform/atomic_file.h"
#include "app/window_loop.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/sdl/asset_check.h"
#include "platform/sdl/disk_file_watch.h"
#include "platform/sdl/house_advert.h"
#include "platform/sdl/image_loader.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/rw_file_source.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_links.h"
#include "platform/sdl/sdl_prompt.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_thread.h"
#include "platform/sdl/stop_signals.h"
#include "platform/sdl/system_speech.h"
#include "platform/sdl/ttf_text_measure.h"
#include "platform/seeded_random.h"
#include "platform/settings_file.h"

#ifndef SUMMER_VERSION
#define SUMMER_VERSION "0"
#endif

namespace summer {

namespace {

constexpr const char* program = "summerstory: ";

#ifndef SUMMER_INSTALLED_ASSETS
#define SUMMER_INSTALLED_ASSETS "../share/summerstory"
#endif

// Next to the program (a game unpacked into one folder); one folder up in a build tree
// (build/app/summerstory); else where the install puts them, relative to the program's folder
// (bin/../share/summerstory), so that an install under any prefix finds its own assets.
std::filesystem::path default_assets() {
    auto folder = program_folder();
    if (!folder) return "assets";
    std::error_code io;
    for (const auto& candidate : {*folder / "assets", *folder / ".." / "assets", *folder / SUMMER_INSTALLED_ASSETS}) {
        if (std::filesystem::is_directory(candidate, io)) return candidate.lexically_normal();
    }
    return *folder / "assets";
}

bool report(std::ostream& err, const std::vector<std::string>& faults) {
    for (const auto& fault : faults) err << program << fault << '\n';
    if (!faults.empty()) {
        err << program << faults.size() << (faults.size() == 1 ? " problem" : " problems")
            << " found; the game does not start\n";
    }
    return faults.empty();
}

}  // namespace

int run_session(std::span<const std::string> arguments, const GameHooks& hooks, std::ostream& out,
                std::ostream& err) {
    const CommandLineResult parsed = parse_command_line(arguments);
    if (!parsed.error.empty()) {
        err << program << parsed.error << '\n';
        return exit_cannot_start;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        out << usage_text();
        return exit_ok;
    }
    if (options.version) {
        out << "summerstory " << SUMMER_VERSION << '\n';
        return exit_ok;
    }

    const std::filesystem::path assets_dir = options.assets_dir.value_or(default_assets());
    std::error_code io;
    if (!std::filesystem::is_directory(assets_dir, io)) {
        err << program << "the assets folder " << assets_dir.string()
            << " does not exist (give it with --assets DIR)\n";
        return exit_cannot_start;
    }
    RwFileSource files(assets_dir);
    std::vector<std::string> faults;
    std::vector<ManifestFault> manifest_faults;
    AssetCatalog catalog = AssetCatalog::load(files, manifest_faults);
    faults.reserve(manifest_faults.size());
    for (const auto& fault : manifest_faults) faults.push_back(fault.to_string());

    if (options.lint) {
        TtfTextMeasure measure(catalog, files);
        const auto folder = options.lint_folder.value_or(assets_dir / "chapters");
        if (hooks.lint) {
            for (auto& fault : hooks.lint(folder, catalog, measure)) faults.push_back(std::move(fault));
        }
        for (const auto& fault : faults) out << fault << '\n';
        return faults.empty() ? exit_ok : exit_failure;
    }

    if (options.stats || options.graph_chapter) {
        if (!hooks.story_report) {
            err << program << "this program has no story to report on\n";
            return exit_cannot_start;
        }
        TtfTextMeasure measure(catalog, files);
        const StoryReportRequest request{options.report_folder.value_or(assets_dir / "chapters"), options.graph_chapter,
                                         options.json};
        return hooks.story_report(request, catalog, measure, out, err);
    }

    if (options.coverage) {
        for (const auto& fault : faults) out << fault << '\n';
        if (!faults.empty() || !hooks.coverage) return exit_cannot_start;
        TtfTextMeasure measure(catalog, files);
        return hooks.coverage(options.coverage_folder.value_or(assets_dir / "chapters"), catalog, measure, out);
    }

    SettingsResult settings = read_settings(files);
    for (auto& fault : settings.faults) faults.push_back(std::move(fault));
    RequiredAssets required = platform_required_assets(settings.settings.adverts_enabled);
    required.fonts.insert(required.fonts.end(), hooks.required_fonts.begin(), hooks.required_fonts.end());
    required.sprites.insert(required.sprites.end(), hooks.required_sprites.begin(),
                            hooks.required_sprites.end());
    TtfTextMeasure measure(catalog, files);
    const std::filesystem::path save_dir = options.save_dir.value_or(user_save_folder().value_or("."));
    // What the game can make again goes to the cache folder, apart from the player's files; a run
    // given its own save folder (a test, a tool) keeps its caches inside it unless told otherwise.
    const std::filesystem::path cache_dir =
        options.cache_dir ? *options.cache_dir
                          : (options.save_dir ? save_dir / "cache" : user_cache_folder().value_or(save_dir / "cache"));
    // While SDL's video starts on this thread, workers check the asset files and open the audio
    // and image libraries, open the fonts and read and check the chapters, and make the first
    // frame's pictures: together they would take longer than the video. They share nothing: the
    // story's worker has FreeType, the measure and its fonts to itself (nothing else touches
    // them), and the faults are read after the joins, so nothing opens before they are reported.
    auto check_files = [&] {
        auto faults = check_asset_files(catalog, files, required);
        open_audio_library();
        open_image_library();
        return faults;
    };
    std::vector<std::string> data_faults;
    auto load_data = [&] {
        data_faults = check_fonts(catalog, files, required, measure);
        return hooks.load_data ? hooks.load_data(files, catalog, measure, data_faults) : nullptr;
    };
    // The first frame's pictures are made (or read back from the art cache) beside the video too,
    // at the pixel scale a window of the game's own size has; the renderer takes them when it
    // draws them. A screen of another scale makes its own.
    // Rasterised art is kept in the cache folder, so that the next start shows the title at once;
    // the first start finds the title's among the assets, made when the game was built.
    ArtCache art_cache(cache_dir / "art");
    art_cache.ship_from(&files);
    auto first_art = std::make_unique<ArtPreparer>(files);
    first_art->set_cache(art_cache);
    first_art->request_only(first_pictures(catalog, hooks.first_backgrounds, hooks.first_sprites, 1.0));
    // With no thread to be had, the work is done at the joins, after the video.
    Beside<std::vector<std::string>> checking("asset check", check_files);
    Beside<std::shared_ptr<const GameData>> loading("story load", load_data);
    // Declared in the order they must be torn down in reverse: the engine goes first.
    std::optional<SdlVideo> video;
    if (!options.offscreen) video.emplace();
    for (auto& fault : checking.get()) faults.push_back(std::move(fault));
    std::shared_ptr<const GameData> data = loading.get();
    faults.insert(faults.end(), data_faults.begin(), data_faults.end());

    std::optional<ReplayScript> script;
    if (options.replay) {
        const FileRead text = read_file(*options.replay, replay_file_cap);
        if (!text.ok()) {
            faults.push_back(options.replay->string() + ": the replay script " +
                             (text.exists() ? text.error : "cannot be read"));
        } else {
            script = parse_replay(text.contents, options.replay->string());
            if (!script->error.empty()) {
                err << program << script->error << '\n';
                return exit_replay_failed;
            }
        }
    }
    if (!report(err, faults)) return exit_cannot_start;

    std::filesystem::create_directories(save_dir, io);
    if (!std::filesystem::is_directory(save_dir, io)) {
        err << program << "the save folder " << save_dir.string() << " cannot be made\n";
        return exit_cannot_start;
    }
    // Earlier versions kept their caches beside the save: the art is made again in the cache
    // folder, and the text widths are no longer kept.
    std::filesystem::remove(save_dir / "text-widths.bin", io);
    remove_art_cache(save_dir / "art-cache");
    // The player's preferences, beside the save; a damaged file costs only what cannot be read.
    std::string preferences_fault;
    Preferences preferences = read_preferences_file(save_dir / preferences_file_name, &preferences_fault);
    if (!preferences_fault.empty()) err << program << preferences_fault << '\n';
    preferences.set_file(save_dir / preferences_file_name);
    const std::filesystem::path shots_dir = options.shots_dir.value_or(".");
    if (options.shots_dir) std::filesystem::create_directories(shots_dir, io);

    Trace trace;
    if (options.trace) {
        // Whole lines as they happen, for tools that follow a running game.
        out << std::unitbuf;
        trace.set_output(&out);
    }
    SeededRandom random(options.seed);

    std::unique_ptr<Screen> screen;
    if (options.offscreen) {
        auto offscreen = options.window_size
                             ? std::make_unique<OffscreenScreen>(options.window_size->first, options.window_size->second)
                             : std::make_unique<OffscreenScreen>();
        if (!offscreen->ready()) {
            err << program << "cannot draw offscreen\n";
            return exit_failure;
        }
        screen = std::move(offscreen);
    } else {
        if (!video->ready()) {
            err << program << "cannot start the video: " << video->error() << '\n';
            return exit_failure;
        }
        auto window = std::make_unique<WindowScreen>(hooks.window_title, true);
        if (!window->ready()) {
            err << program << window->error() << '\n';
            return exit_failure;
        }
        window->set_icon(catalog, files);
        screen = std::move(window);
    }
    SdlRenderer renderer(*screen, catalog, files, measure);
    renderer.set_art_cache(art_cache);
    renderer.adopt_first_pictures(std::move(first_art));
    renderer.make_first_textures(hooks.first_backgrounds, hooks.first_sprites);
    // A window never waits for art: a frame shows a stand-in while the worker makes it. Offscreen
    // pictures do not depend on the machine's speed.
    renderer.set_waits_for_art(options.offscreen);
    // The engine draws every tick; the renderer sees only the frames that differ.
    ChangedFrameRenderer frames(renderer);
    SdlAudio audio(catalog, files, trace);
    if (audio.silent()) err << program << "no sound (" << audio.silence_reason() << "); playing on silently\n";
    auto* window_screen = options.offscreen ? nullptr : static_cast<WindowScreen*>(screen.get());
    auto apply_preferences = [&] {
        audio.set_volumes(preferences.fraction(preference("music_volume")),
                          preferences.fraction(preference("effects_volume")));
        if (window_screen) window_screen->set_fullscreen(preferences.on(preference("fullscreen")));
    };
    apply_preferences();
    preferences.set_listener([&](PreferenceId id) {
        trace.emit("preference", {TraceField::word("name", std::string(id.info().key)),
                                  TraceField::number("value", preferences.value(id))});
        if (!preferences.write_error().empty()) {
            trace.emit("preference_failed", {TraceField::text("error", preferences.write_error())});
        }
        apply_preferences();
    });
    SdlPrompt prompt(*screen, renderer, measure, trace);
    SdlLinks links(trace, !options.offscreen);
    HouseAdvert ads(catalog, trace, settings.settings.adverts_enabled);
    ads.prepare_art_with(&frames);
    const std::unique_ptr<Speech> speech = make_system_speech();
    // A developer's reload reads the chapters again; a window watches the chapter on show.
    std::optional<DiskFileWatch> watch;
    if (options.developer && !options.offscreen) watch.emplace();
    Platform platform{&frames,   &measure, &audio,             &prompt,  &links,
                      &ads,      &random,  &catalog,           &trace,   &settings.settings,
                      save_dir,  &preferences, options.developer, &err,  speech.get(),
                      &files,    watch ? &*watch : nullptr};
    Engine engine(platform);
    hooks.assemble(engine, data);

    std::optional<ReplayRunner> runner;
    if (script) {
        runner.emplace(std::move(script->commands), options.replay->string(), engine, *screen,
                       shots_dir, out);
        runner->set_story_view(hooks.story_view);
        prompt.set_script([&](NameDialog& dialog) { return runner->prompt_step(dialog); });
    }
    // With no window to close, SIGTERM and SIGINT end the run as closing it would.
    std::optional<StopSignals> stop_signals;
    if (options.offscreen) stop_signals.emplace();
    engine.start();

    std::vector<InputEvent> inputs;
    if (options.offscreen) {
        while (!engine.ended() && !prompt.quit_requested() && !stop_signals->requested()) {
            inputs.clear();
            if (runner->next(inputs) != ReplayRunner::Status::tick) break;
            renderer.set_skipping(!runner->frame_wanted());
            trace_inputs(trace, engine, inputs);
            engine.tick(inputs);
            if (hooks.tick_observer) hooks.tick_observer(engine, inputs);
        }
    } else {
        auto* window = static_cast<WindowScreen*>(screen.get());
        EventPump pump(*window, renderer, audio);
        pump.set_preferences(&preferences);
        pump.set_developer(options.developer);
        WindowLoop loop({engine, *window, pump, frames, prompt, trace, runner ? &*runner : nullptr});
        if (hooks.step_observer) loop.set_observer(hooks.step_observer);
        run_main_loop([&] { return loop.step(); }, [&] { loop.wait(); });
    }
    // Quit, a closed window or the end of a replay: the story keeps its place for Continue.
    engine.suspend();
    if (hooks.process_ends_with_session) audio.leave_open_for_exit();
    if (runner && runner->failed()) {
        err << program << runner->error() << '\n';
        return exit_replay_failed;
    }
    return exit_ok;
}

}  // namespace summer
