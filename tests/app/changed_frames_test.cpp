// Presenting only what changed must never change what the player sees: the whole game played
// twice side by side with the same taps, through the SDL renderer in memory, one copy drawing
// every tick and the other handing the renderer only the frames whose draw list changed. After
// every tick both canvases hold the same pixels.
#include <gtest/gtest.h>

#include <optional>

#include "app/game.h"
#include "bench/playthrough.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/house_advert.h"
#include "platform/sdl/rgb_image.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/ttf_text_measure.h"
#include "tests/support/real_game_data.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

struct DrawnGame {
    testing::TempFolder folder;
    DirectoryFileSource files{SUMMER_ASSETS_DIR};
    HeadlessPlatform headless;
    TtfTextMeasure measure;
    OffscreenScreen screen;
    SdlRenderer renderer;
    std::optional<ChangedFrameRenderer> frames;
    HouseAdvert ads;
    std::optional<Engine> engine;

    explicit DrawnGame(bool only_changes)
        : headless(with_real_assets(files, folder.path())),
          measure(headless.assets, files),
          renderer(screen, headless.assets, files, measure),
          ads(headless.assets, headless.trace, true) {
        Platform platform = headless.platform();
        platform.measure = &measure;
        platform.renderer = &renderer;
        if (only_changes) {
            frames.emplace(renderer);
            platform.renderer = &*frames;
        }
        ads.prepare_art_with(platform.renderer);
        platform.ads = &ads;
        engine.emplace(platform);
        assemble_game(*engine, testing::real_game_data().data);
        engine->start();
    }

    static HeadlessPlatform with_real_assets(const FileSource& files, const std::filesystem::path& save_dir) {
        HeadlessPlatform headless;
        std::vector<ManifestFault> faults;
        headless.assets = AssetCatalog::load(files, faults);
        headless.save_dir = save_dir;
        headless.prompt.answer_next("Sam");
        // The road taps on every tick, and with motion every tick after a tap moves: the still
        // frames the filter must leave out come from the design's picture.
        headless.preferences.set(preference("reduced_motion"), 1);
        return headless;
    }
};

bool same_pixels(const RgbImage& a, const RgbImage& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

TEST(ChangedFrames, EveryTickOfAWholePlaythroughShowsTheSamePixelsAsDrawingEveryTick) {
    DrawnGame every_tick(false);
    DrawnGame only_changes(true);
    Playthrough road_a(*every_tick.engine);
    Playthrough road_b(*only_changes.engine);
    long ticks = 0;
    while (true) {
        const bool a = road_a.step();
        const bool b = road_b.step();
        ASSERT_EQ(a, b) << "the two copies took different roads at tick " << ticks;
        if (!a) break;
        ++ticks;
        const auto drawn = capture_image(every_tick.screen);
        const auto filtered = capture_image(only_changes.screen);
        ASSERT_TRUE(drawn && filtered);
        ASSERT_TRUE(same_pixels(*drawn, *filtered))
            << "tick " << every_tick.engine->tick_count() << " in " << every_tick.engine->scene();
    }
    EXPECT_TRUE(road_a.error().empty()) << road_a.error();
    EXPECT_TRUE(road_a.at_stay_tuned());
    EXPECT_GT(every_tick.ads.shows(), 0) << "the road passes the chapter-end advert";
    // Not a speed figure: the filter must actually leave out the frames that repeat the last.
    EXPECT_LT(only_changes.frames->frames_drawn(), only_changes.frames->frames());
}

}  // namespace
}  // namespace summer
