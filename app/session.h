// One run of summerstory: the command line, the checks of settings, assets and content before
// anything opens, then the game in a window (or offscreen), driven by the player or a replay.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/replay_expect.h"
#include "app/window_loop.h"
#include "platform/renderer.h"

namespace summer {

class AssetCatalog;
class Engine;
class FileSource;
class TextMeasure;
struct GameData;

// What summerstory --stats or --graph asks for.
struct StoryReportRequest {
    std::filesystem::path folder;      // the story's files, or a folder with them in chapters/
    std::optional<int> graph_chapter;  // --graph N; without it, --stats
    bool json = false;
};

// What a session runs: the real game, or a test scene of the backend's own tests.
struct GameHooks {
    std::string window_title = "Summer Story";
    // Reads and checks the game's data; a fault stops the start.
    std::function<std::shared_ptr<const GameData>(const FileSource&, const AssetCatalog&,
                                                  TextMeasure&, std::vector<std::string>&)>
        load_data;
    std::function<void(Engine&, std::shared_ptr<const GameData>)> assemble;
    std::function<std::vector<std::string>(const std::filesystem::path&, const AssetCatalog&,
                                           TextMeasure&)>
        lint;
    // summerstory --coverage of a folder: prints its report and gives the exit code (0 every text
    // shown or marked, 1 a text no path shows, 2 a story that does not load).
    std::function<int(const std::filesystem::path&, const AssetCatalog&, TextMeasure&, std::ostream&)> coverage;
    // The story on screen, for the replay's expect line and expect speaker.
    StoryView story_view;
    // The writers' reports: writes the report to the first stream, faults to the second; the exit code.
    std::function<int(const StoryReportRequest&, const AssetCatalog&, TextMeasure&, std::ostream&, std::ostream&)>
        story_report;
    // Asset names the game draws by name, checked at start besides the platform's own.
    std::vector<std::string> required_fonts;
    std::vector<std::string> required_sprites;
    // What the first scene's first frame draws: made while the window opens.
    std::vector<Background> first_backgrounds;
    std::vector<std::string> first_sprites;
    // What the first scene asks for ahead (where a tap on it leads). These and the first frame's
    // pictures are rasterised when the game is built and shipped with its assets.
    std::vector<Background> backgrounds_ahead;
    // The process ends when the session does, through end_process (the game's own program, not a
    // test running many sessions): the audio device is silenced and left for the system to close.
    bool process_ends_with_session = false;
    // Told what each step of the window's loop did (benchmarks of the main thread's work).
    std::function<void(const StepReport&)> step_observer;
    // Told after each tick of the offscreen loop, with the inputs the replay gave it (tests that
    // hold the game to what it foresees of the coming ticks).
    std::function<void(const Engine&, std::span<const InputEvent>)> tick_observer;
};

// Exit codes.
inline constexpr int exit_ok = 0;
inline constexpr int exit_failure = 1;       // no window, lint faults
inline constexpr int exit_cannot_start = 2;  // bad command line, settings, assets or content
inline constexpr int exit_replay_failed = 3;

// The arguments after the program name. Trace lines and dumps go to out, messages to err.
int run_session(std::span<const std::string> arguments, const GameHooks& hooks, std::ostream& out,
                std::ostream& err);

}  // namespace summer
