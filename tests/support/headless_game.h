// The whole game on the headless backend, with its save file in a fresh folder.
#pragma once

#include <memory>
#include <vector>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "tests/support/real_game_data.h"
#include "tests/support/temp_folder.h"

namespace summer::testing {

struct HeadlessGame {
    TempFolder folder;
    HeadlessPlatform headless;
    Engine engine;

    // The game runs the story files of the build's assets folder, as the player gets them. With
    // `developer` the developer keys work, as with --developer.
    explicit HeadlessGame(bool developer = false)
        : headless(make_headless(folder.path(), developer)), engine(headless.platform()) {
        data_faults = real_game_data().faults;
        assemble_game(engine, real_game_data().data);
        engine.start();
    }

    std::vector<std::string> data_faults;

    Store& store() { return store_of(engine); }
    std::filesystem::path save_file() const { return folder.path() / "savegame.ini"; }

    void tap(double x, double y) {
        const InputEvent event = InputEvent::tap(x, y);
        engine.tick({&event, 1});
    }
    void press(Key key) {
        const InputEvent event = InputEvent::press(key);
        engine.tick({&event, 1});
    }
    // Taps the middle of the topmost entity of a kind; false if there is none or it has no sprite.
    bool tap_entity(const std::string& kind) {
        Entity* entity = engine.topmost(kind);
        if (!entity) return false;
        auto box = engine.bounds(*entity);
        if (!box) return false;
        tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2);
        return true;
    }
    // Plays the chapter on screen as a player who confirms the look and takes option A, up to and
    // with its end beat (which raises the chapter number and saves); false if it never gets there.
    // Before each tap the popups of the last one have faded, so that the end beat's own stands alone.
    bool play_to_end_beat() {
        const double chapter = store().current_chapter;
        for (int taps = 0; taps < 2000 && !engine.ended(); ++taps) {
            if (engine.count("button_confirm_look") > 0) {
                tap_entity("button_confirm_look");
            } else if (engine.count("button_choice_a") > 0) {
                tap_entity("button_choice_a");
                wait(11);
            } else {
                tap(400, 590);
            }
            if (store().current_chapter != chapter) return true;
            for (int ticks = 0; ticks < 1000 && engine.count("notification") > 0; ++ticks) wait(1);
        }
        return false;
    }
    void wait(int ticks) {
        for (int i = 0; i < ticks; ++i) engine.tick();
    }

private:
    static HeadlessPlatform make_headless(const std::filesystem::path& save_dir, bool developer) {
        HeadlessPlatform h;
        h.save_dir = save_dir;
        h.developer = developer;
        // The real manifest, so that sprites have the sizes and origins the player sees.
        std::vector<ManifestFault> faults;
        h.assets = AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), faults);
        h.trace.set_recording(true);
        return h;
    }
};

}  // namespace summer::testing
