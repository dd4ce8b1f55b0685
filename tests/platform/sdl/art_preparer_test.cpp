// Pictures made ahead on the worker: the same picture as one made on the tick, handed over once,
// made at once when wanted before its turn, and only a few kept when nobody draws them.
#include "platform/sdl/art_preparer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>

#include "platform/file_source.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

const char* meadow = "backgrounds/meadow.svg";

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const char*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch,
                        static_cast<const char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

struct Made {
    MadeArt art;
    explicit Made(const std::optional<MadeArt>& made) : art(made.value_or(MadeArt{})) {}
    ~Made() { SDL_FreeSurface(art.surface); }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
};

// Also when it waits packed: then it holds a small part of its bytes until it is taken.
TEST(ArtPreparer, HandsOverOnceThePictureTheTickWouldHaveMade) {
    DirectoryFileSource files(SUMMER_DEMO_ASSETS_DIR);
    const Made now(make_art(files, ArtCache(), meadow, 400, 300));
    ASSERT_NE(now.art.surface, nullptr) << now.art.error;
    const std::size_t picture_bytes = static_cast<std::size_t>(now.art.surface->pitch) * 300;
    for (const bool packs : {false, true}) {
        ArtPreparer preparer(files);
        preparer.set_packs_ready(packs);
        preparer.request_only({{meadow, 400, 300}});
        preparer.request_only({{meadow, 400, 300}});  // asked twice, made once
        preparer.wait_until_idle();
        if (packs) {
            EXPECT_LT(preparer.ready_bytes() * 4, picture_bytes) << "packed while it waits";
        } else {
            EXPECT_EQ(preparer.ready_bytes(), picture_bytes);
        }
        const Made ahead(preparer.take(meadow, 400, 300));
        ASSERT_NE(ahead.art.surface, nullptr) << ahead.art.error;
        EXPECT_TRUE(ahead.art.opaque);
        EXPECT_EQ(ahead.art.opaque, now.art.opaque);
        EXPECT_TRUE(same_pixels(ahead.art.surface, now.art.surface)) << "packed: " << packs;
        EXPECT_FALSE(preparer.take(meadow, 400, 300).has_value()) << "handed over once";
        EXPECT_FALSE(preparer.take(meadow, 800, 600).has_value()) << "never asked for";
        EXPECT_EQ(preparer.ready_count(), 0u);
    }
}

// Made ahead from the art cache, a picture waits as the entry holds it and is checked when taken:
// a damaged entry gives the fresh picture, never a broken one.
TEST(ArtPreparer, APictureFromADamagedCacheEntryIsMadeAgain) {
    DirectoryFileSource files(SUMMER_DEMO_ASSETS_DIR);
    testing::TempFolder folder;
    const ArtCache cache(folder.path() / "art");
    const Made fresh(make_art(files, cache, meadow, 400, 300));  // and kept in the cache
    ASSERT_NE(fresh.art.surface, nullptr) << fresh.art.error;
    for (const bool damaged : {false, true}) {
        if (damaged) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "art")) {
                std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
                file.seekp(-1, std::ios::end);
                file.put('\x5a');
            }
        }
        ArtPreparer preparer(files);
        preparer.set_cache(cache);
        preparer.set_packs_ready(true);
        preparer.request_only({{meadow, 400, 300}});
        preparer.wait_until_idle();
        const Made ahead(preparer.take(meadow, 400, 300));
        ASSERT_NE(ahead.art.surface, nullptr) << ahead.art.error;
        EXPECT_TRUE(same_pixels(ahead.art.surface, fresh.art.surface)) << "damaged: " << damaged;
    }
}

TEST(ArtPreparer, APictureThatCannotBeMadeSaysWhy) {
    DirectoryFileSource files(SUMMER_DEMO_ASSETS_DIR);
    ArtPreparer preparer(files);
    preparer.request_only({{"backgrounds/nowhere.svg", 80, 60}});
    const Made made(preparer.take("backgrounds/nowhere.svg", 80, 60));
    EXPECT_EQ(made.art.surface, nullptr);
    EXPECT_NE(made.art.error.find("missing"), std::string::npos) << made.art.error;
}

std::string svg_of(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"60\">" + body + "</svg>";
}

std::string path_of(int segments) {
    std::string d = "M0 0";
    for (int i = 0; i < segments; ++i) d += " L" + std::to_string(i * 37 % 80) + " " + std::to_string(i * 53 % 60);
    return "<path\nd=\"" + d + " Z\"/>";
}

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Small files that would keep the rasteriser busy for minutes: refused before it starts, with
// the reason; the same forms within the budget draw.
TEST(ArtPreparer, AnSvgTooComplexToDrawIsRefusedWithItsReason) {
    struct Case {
        const char* kind;
        std::string svg;
        const char* error;  // empty: it draws
    } cases[] = {
        {"a path of 25,000 segments", svg_of(path_of(25000)), "a shape of 50002 numbers"},
        {"a polygon of 25,000 points", svg_of("<polygon points=\"" + repeated("1 2 ", 25000) + "\"/>"), "a shape of"},
        {"a hundred thousand rectangles", svg_of(repeated("<rect width=\"1\" height=\"1\"/>", 100000)), "100001 elements"},
        {"many shapes of many points", svg_of(repeated(path_of(5000), 10)), "its shapes together"},
        {"a path of 3,000 segments", svg_of(path_of(3000)), ""},
        {"a thousand rectangles", svg_of(repeated("<rect id=\"d\" width=\"1\" height=\"1\"/>", 1000)), ""},
    };
    testing::TempFolder folder;
    DirectoryFileSource files(folder.path());
    for (const Case& c : cases) {
        std::ofstream(folder.path() / "art.svg", std::ios::binary | std::ios::trunc) << c.svg;
        const Made made(make_art(files, ArtCache(), "art.svg", 80, 60));
        if (*c.error == '\0') {
            EXPECT_NE(made.art.surface, nullptr) << c.kind << ": " << made.art.error;
        } else {
            EXPECT_EQ(made.art.surface, nullptr) << c.kind;
            EXPECT_TRUE(made.art.error.starts_with("too complex to draw")) << c.kind << ": " << made.art.error;
            EXPECT_NE(made.art.error.find(c.error), std::string::npos) << c.kind << ": " << made.art.error;
        }
    }
}

// A file source that holds the first read of one file (the worker's) until the test lets it go,
// so that the test knows where the worker stands whatever the machine's speed.
class HeldFileSource : public DirectoryFileSource {
public:
    using DirectoryFileSource::DirectoryFileSource;
    FileRead read_file(const std::string& relative_path, std::size_t max_bytes) const override {
        if (relative_path == meadow && !m_held.exchange(true)) {
            entered.set_value();
            released.wait();
        }
        return DirectoryFileSource::read_file(relative_path, max_bytes);
    }
    mutable std::promise<void> entered;
    std::shared_future<void> released;

private:
    mutable std::atomic<bool> m_held{false};
};

TEST(ArtPreparer, TheTickWaitsForAPictureUnderWayOnlyUpToTheMostWait) {
    HeldFileSource files(SUMMER_DEMO_ASSETS_DIR);
    std::promise<void> release;
    files.released = release.get_future().share();
    auto entered = files.entered.get_future();
    {
        ArtPreparer preparer(files, 0.01);
        preparer.request_only({{meadow, 40, 30}});
        entered.wait();  // the worker is making it, and cannot finish until released
        const Made late(preparer.take(meadow, 40, 30));
        EXPECT_EQ(late.art.surface, nullptr);
        EXPECT_TRUE(late.art.error.starts_with("not made within")) << late.art.error;
        release.set_value();
    }  // the preparer joins its worker, which finishes once let go
}

// Sizes stand for different pictures: the worker makes them in the order asked. A picture wanted
// while still waiting its turn is made at once.
TEST(ArtPreparer, APictureWantedBeforeItsTurnIsMadeAtOnce) {
    HeldFileSource files(SUMMER_DEMO_ASSETS_DIR);
    std::promise<void> release;
    files.released = release.get_future().share();
    auto entered = files.entered.get_future();
    ArtPreparer preparer(files);
    const int asked = static_cast<int>(ArtPreparer::most_ready) + 2;
    std::vector<ArtPreparer::Key> pictures;
    for (int i = 1; i <= asked; ++i) pictures.emplace_back(meadow, 40 * i, 30 * i);
    preparer.request_only(pictures);
    entered.wait();  // the worker is on the first, the last still waits its turn
    const Made last(preparer.take(meadow, 40 * asked, 30 * asked));
    EXPECT_NE(last.art.surface, nullptr);
    release.set_value();
    preparer.wait_until_idle();
    EXPECT_EQ(preparer.ready_count(), ArtPreparer::most_ready) << "all but the last made, the oldest let go";
}

TEST(ArtPreparer, KeepsOnlyTheNewestFewOfThePicturesNobodyDrew) {
    DirectoryFileSource files(SUMMER_DEMO_ASSETS_DIR);
    ArtPreparer preparer(files);
    const int asked = static_cast<int>(ArtPreparer::most_ready) + 2;
    std::vector<ArtPreparer::Key> pictures;
    for (int i = 1; i <= asked; ++i) pictures.emplace_back(meadow, 40 * i, 30 * i);
    preparer.request_only(pictures);
    preparer.wait_until_idle();
    EXPECT_EQ(preparer.ready_count(), ArtPreparer::most_ready);
    EXPECT_FALSE(preparer.take(meadow, 40, 30).has_value()) << "the oldest went";
    EXPECT_FALSE(preparer.take(meadow, 80, 60).has_value());
    const Made kept(preparer.take(meadow, 120, 90));
    EXPECT_NE(kept.art.surface, nullptr);
    EXPECT_FALSE(preparer.take_ready(meadow, 40, 30).has_value()) << "nothing made twice";
    const auto ready = preparer.take_ready(meadow, 160, 120);
    ASSERT_TRUE(ready.has_value());
    SDL_FreeSurface(ready->surface);
    // The rest are freed with the preparer (the sanitizers would see a leak).
}

// The story's next backgrounds change as it goes (a branch not taken): those no longer asked
// for are let go.
TEST(ArtPreparer, LetsGoOfPicturesNoLongerAskedFor) {
    DirectoryFileSource files(SUMMER_DEMO_ASSETS_DIR);
    ArtPreparer preparer(files);
    preparer.request_only({{meadow, 40, 30}, {meadow, 80, 60}});
    preparer.wait_until_idle();
    ASSERT_EQ(preparer.ready_count(), 2u);
    preparer.request_only({{meadow, 80, 60}, {meadow, 120, 90}});
    preparer.wait_until_idle();
    EXPECT_EQ(preparer.ready_count(), 2u);
    EXPECT_FALSE(preparer.take(meadow, 40, 30).has_value());
    const Made kept(preparer.take(meadow, 80, 60));
    EXPECT_NE(kept.art.surface, nullptr);
    preparer.request_only({});
    EXPECT_EQ(preparer.ready_count(), 0u);
}

}  // namespace
}  // namespace summer
