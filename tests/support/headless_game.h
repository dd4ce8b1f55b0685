// The whole game on the headless backend, with its save file in a fresh folder.
#pragma once

#include <memory>
#include <vector>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "tests/support/temp_folder.h"

namespace summer::testing {

struct HeadlessGame {
    TempFolder folder;
    HeadlessPlatform headless;
    Engine engine;

    // With `real_chapters` the game runs the chapter files of the build's assets folder, as the
    // player gets them; otherwise every chapter is a short stand-in. With `developer` the developer
    // keys work, as with --developer.
    explicit HeadlessGame(bool real_chapters = false, bool developer = false)
        : headless(make_headless(folder.path(), developer)), engine(headless.platform()) {
        std::shared_ptr<const GameData> data;
        if (real_chapters) {
            data = load_game_data(DirectoryFileSource(SUMMER_ASSETS_DIR), headless.assets,
                                  headless.measure, data_faults);
        }
        assemble_game(engine, data);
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
