// A chapter running alone on the headless backend, for the story engine's tests: the store, one
// chapter scene from a fixture or a real chapter file, and an asset catalogue built in code so
// that sprites have the sizes and origins of the game's art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/chapter_script.h"
#include "tests/support/temp_folder.h"

namespace summer::testing {

// Every asset the chapters name: portraits, buttons, look chooser (8 looks), heads, backgrounds
// 0 to 29 and the named ones, music, sounds and fonts.
AssetCatalog story_test_assets(int looks = 8);

// A script from tests/story/fixtures/NAME; a fault of the file fails the test that reads it.
std::shared_ptr<const ChapterScript> fixture_script(const std::string& name);
// A script from a text, for tests that build a chapter inline.
std::shared_ptr<const ChapterScript> script_from_text(const std::string& text);

// A point on the screen that no sprite of a chapter covers: a tap there reaches only the
// controller's any-tap dispatch.
inline constexpr double blank_x = 400;
inline constexpr double blank_y = 590;

struct ChapterRun {
    TempFolder folder;
    HeadlessPlatform headless;
    std::unique_ptr<Engine> engine;

    // With `developer` the developer keys work, as with --developer.
    explicit ChapterRun(std::shared_ptr<const ChapterScript> script, int looks = 8, bool developer = false);

    Store& store() { return store_of(*engine); }
    ChapterController& controller();
    void tap(double x, double y);
    void tap_blank() { tap(blank_x, blank_y); }
    bool tap_entity(const std::string& kind);  // the middle of the topmost entity of a kind
    void wait(int ticks);
    // Taps until the story frame is `frame` (one tap a frame); false if a tap does not move it.
    bool tap_to(int frame);
    // The same, confirming the look, picking `option` at every choice on the way and waiting
    // for its response.
    bool play_to(int frame, int option = 0);
    std::filesystem::path save_file() const { return folder.path() / "savegame.ini"; }
    // The texts drawn in the last frame, in drawing order.
    std::vector<std::string> drawn_texts() const;
    std::vector<std::string> trace_lines(const std::string& event) const;
};

}  // namespace summer::testing
