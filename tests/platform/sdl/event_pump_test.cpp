// The real window on SDL's dummy video driver: clicks and touches become taps at logical
// coordinates (not on the letterbox bars), the game's keys are mapped, F11 and Alt+Enter are not
// game keys (F5 only for a developer), going to the background pauses and coming back resumes, a
// lost render device reloads the textures, and closing the window quits. Beside them, the watch of
// a chapter's file wakes a loop that waits for events.
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/disk_file_watch.h"
#include "platform/sdl/event_injection.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/ttf_text_measure.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

struct DummyWindow : ::testing::Test {
    SdlVideo video;
    DirectoryFileSource files{SUMMER_DEMO_ASSETS_DIR};
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    TtfTextMeasure measure{catalog, files};
    Trace trace;
    std::unique_ptr<WindowScreen> screen;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<EventPump> pump;

    void SetUp() override {
        ASSERT_TRUE(video.ready()) << video.error();
        screen = std::make_unique<WindowScreen>("test", false);
        ASSERT_TRUE(screen->ready()) << screen->error();
        renderer = std::make_unique<SdlRenderer>(*screen, catalog, files, measure);
        audio = std::make_unique<SdlAudio>(catalog, files, trace);
        pump = std::make_unique<EventPump>(*screen, *renderer, *audio);
    }
    std::vector<InputEvent> poll() {
        std::vector<InputEvent> inputs;
        pump->poll(inputs);
        return inputs;
    }
};

TEST_F(DummyWindow, ClicksAndTouchesAreTapsAtLogicalCoordinates) {
    inject_click(400, 300);
    inject_touch(0.25f, 0.5f);
    const auto inputs = poll();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].kind, InputEvent::Kind::tap);
    EXPECT_DOUBLE_EQ(inputs[0].x, 400);
    EXPECT_DOUBLE_EQ(inputs[0].y, 300);
    EXPECT_DOUBLE_EQ(inputs[1].x, 200);
    EXPECT_DOUBLE_EQ(inputs[1].y, 300);
}

TEST_F(DummyWindow, TheGamesKeysAreMappedAndOthersAreNot) {
    struct Case {
        const char* name;
        bool alt;
        std::optional<Key> key;
    } cases[] = {
        {"Z", false, Key::z},          {"X", false, Key::x},        {"C", false, Key::c},
        {"Escape", false, Key::escape}, {"Backspace", false, Key::back}, {"AC Back", false, Key::back},
        {"Q", false, std::nullopt},    {"F11", false, std::nullopt}, {"Return", true, std::nullopt},
        {"F5", false, std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(inject_key(c.name, c.alt)) << c.name;
        const auto inputs = poll();
        if (c.key) {
            ASSERT_EQ(inputs.size(), 1u) << c.name;
            EXPECT_EQ(inputs[0].kind, InputEvent::Kind::key);
            EXPECT_EQ(inputs[0].key, *c.key) << c.name;
        } else {
            EXPECT_TRUE(inputs.empty()) << c.name;
        }
    }
}

// F5 is a key of the game for a developer only: for a player the trace never hears of it.
TEST_F(DummyWindow, F5IsTheReloadKeyWithDeveloperOnly) {
    for (const bool developer : {false, true}) {
        pump->set_developer(developer);
        ASSERT_TRUE(inject_key("F5"));
        const auto inputs = poll();
        ASSERT_EQ(inputs.size(), developer ? 1u : 0u);
        if (developer) {
            EXPECT_EQ(inputs[0].key, Key::f5);
        }
    }
}

// An editor's save (a new file renamed over the old) is heard by the watch, which wakes a loop
// waiting for events, once for the save; the other files written beside it are not the watched one.
TEST(DiskFileWatch, ASaveOfTheWatchedFileIsHeardAndWakesTheLoop) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        const testing::TempFolder folder;
        const auto file = folder.path() / "chapter_01.toml";
        std::ofstream(file) << "number = 1\n";
        DiskFileWatch watch;
        watch.watch(file.string());
        EXPECT_FALSE(watch.take_change());
        std::ofstream(folder.path() / "story.toml") << "chapters = []\n";
        std::ofstream(folder.path() / "chapter_01.toml.new") << "number = 1\n# saved\n";
        std::filesystem::rename(folder.path() / "chapter_01.toml.new", file);
        bool woken = false;
        SDL_Event event;
        // A bound on the wait for the thread's event, not a measure of time: it comes at once.
        while (!woken && SDL_WaitEventTimeout(&event, 20000)) woken = event.type == SDL_USEREVENT;
        EXPECT_TRUE(woken);
        EXPECT_TRUE(watch.take_change());
        EXPECT_FALSE(watch.take_change()) << "once for the save";
    }  // the watch stops before the events do
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(DummyWindow, BackgroundPausesAndForegroundResumes) {
    audio->play_music("bgm_demo", true);
    inject_background(true);
    poll();
    EXPECT_TRUE(pump->in_background());
    inject_background(false);
    pump->wait_in_background();
    EXPECT_FALSE(pump->in_background());
    EXPECT_TRUE(audio->is_playing("bgm_demo"));
}

TEST_F(DummyWindow, ALostRenderDeviceReloadsEveryTexture) {
    auto draw = [&] {
        renderer->begin_frame();
        renderer->draw_text(10, 10, "Summer", Corners::all(colors::white), 1);
        renderer->end_frame();
    };
    draw();
    EXPECT_EQ(renderer->text_rows_rendered(), 1u);
    inject_device_reset();
    poll();
    EXPECT_EQ(renderer->cached_text_rows(), 0u);
    draw();
    EXPECT_EQ(renderer->text_rows_rendered(), 2u);
}

TEST_F(DummyWindow, ClosingTheWindowQuits) {
    inject_quit();
    poll();
    EXPECT_TRUE(pump->quit());
}

}  // namespace
}  // namespace summer
