// The SDL renderer on the software renderer in memory: panel alpha, sprite frames and scale, sharp
// SVG at a high pixel density, the four-corner text gradient, the text cache and the current font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include <SDL_image.h>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/rgb_image.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/ttf_text_measure.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

struct DrawnFrame {
    DirectoryFileSource files{SUMMER_DEMO_ASSETS_DIR};
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    TtfTextMeasure measure{catalog, files};
    OffscreenScreen screen;
    SdlRenderer renderer{screen, catalog, files, measure};

    explicit DrawnFrame(double scale = 1) : screen(scale) {}
    DrawnFrame(double scale, const std::filesystem::path& assets) : files(assets), screen(scale) {}

    template <class Draw>
    RgbImage draw(Draw&& how) {
        renderer.begin_frame();
        how(renderer);
        renderer.end_frame();
        auto image = capture_image(screen);
        EXPECT_TRUE(image);
        return image.value_or(RgbImage{});
    }
};

void expect_colour(const RgbImage& image, int x, int y, Color want, int tolerance = 2) {
    const Color got = image.at(x, y);
    EXPECT_LE(std::abs(got.r - want.r), tolerance) << "at " << x << "," << y << ": r " << int(got.r);
    EXPECT_LE(std::abs(got.g - want.g), tolerance) << "at " << x << "," << y << ": g " << int(got.g);
    EXPECT_LE(std::abs(got.b - want.b), tolerance) << "at " << x << "," << y << ": b " << int(got.b);
}

constexpr Color card_green{0x4E, 0x9F, 0x5C};
constexpr Color card_orange{0xFF, 0x8A, 0x5C};
constexpr Color white{255, 255, 255};

TEST(SdlRenderer, APanelAtAlpha065BlendsOverTheBackdropWithRoundCorners) {
    DrawnFrame f;
    auto image = f.draw([](Renderer& r) {
        r.draw_background(Background::numbered(0));
        r.fill_round_rect(100, 100, 300, 200, colors::blue, 0.65);
    });
    // 0.35 of white under 0.65 of blue.
    expect_colour(image, 200, 150, {89, 89, 255});
    expect_colour(image, 100, 100, white);  // the corner is rounded off
    expect_colour(image, 350, 150, white);
}

TEST(SdlRenderer, AnOutlineIsDrawnOnTheEdgeOnly) {
    DrawnFrame f;
    auto image = f.draw([](Renderer& r) { r.outline_round_rect(100, 100, 300, 200, colors::silver, 1); });
    expect_colour(image, 200, 100, colors::silver, 40);
    expect_colour(image, 200, 150, colors::black);
}

TEST(SdlRenderer, SpritesAreDrawnAtTheirFrameOriginAndScale) {
    struct Case {
        int frame;
        Color body;
    } cases[] = {{0, card_orange}, {1, card_green}, {3, card_green}, {-1, card_green}};
    for (const auto& c : cases) {
        DrawnFrame f;
        auto image = f.draw([&](Renderer& r) {
            r.draw_background(Background::numbered(0));
            r.draw_sprite("spr_demo_card", c.frame, 400, 300, 1.5, 1.5, 1);
        });
        // 100 x 80 with its origin at (50, 40), times 1.5: x 325 to 475, y 240 to 360.
        expect_colour(image, 330, 245, c.body);
        expect_colour(image, 470, 355, c.body);
        expect_colour(image, 320, 300, white);
        expect_colour(image, 480, 300, white);
        expect_colour(image, 400, 365, white);
    }
}

TEST(SdlRenderer, SpriteAlphaBlends) {
    DrawnFrame f;
    auto image = f.draw([](Renderer& r) {
        r.draw_background(Background::numbered(0));
        r.draw_sprite("spr_demo_card", 0, 400, 300, 1, 1, 0.5);
    });
    expect_colour(image, 400 - 30, 300, {255, 196, 173}, 3);
}

TEST(SdlRenderer, SvgIsRasterisedSharpAtTheScreensPixelDensity) {
    DrawnFrame f(2);
    auto image = f.draw([](Renderer& r) { r.draw_sprite("spr_demo_card", 1, 400, 300, 1, 1, 1); });
    ASSERT_EQ(image.width, 1600);
    // The white stripe is 2 logical pixels wide (x 399 to 401): 4 crisp pixels at scale 2.
    for (int x = 798; x <= 801; ++x) expect_colour(image, x, 600, white, 3);
    expect_colour(image, 797, 600, card_green, 3);
    expect_colour(image, 802, 600, card_green, 3);
}

// What a start after the first reads back from the art cache beside the save is drawn exactly as
// the rasterised picture was: the opaque background copied, the button with its round corners
// blended, also at a pixel density where the rasteriser rounds a size up. Entries are named by
// the rasteriser's version and packed smaller than their pixels. An entry cut short or changed is
// rasterised again and written anew.
TEST(SdlRenderer, ArtFromTheDiskCacheIsDrawnAsTheFreshPicture) {
    for (const double scale : {1.0, 0.3}) {
        SCOPED_TRACE(scale);
        testing::TempFolder cache;
        auto draw = [&] {
            DrawnFrame f(scale);
            f.renderer.set_art_cache(ArtCache(cache.path()));
            return f.draw([](Renderer& r) {
                r.draw_background(Background::numbered(0));
                r.draw_sprite("spr_demo_button", 0, 300, 200, 1, 1, 1);
            });
        };
        auto entries = [&] {
            std::vector<std::filesystem::path> found;
            for (const auto& e : std::filesystem::directory_iterator(cache.path())) found.push_back(e.path());
            return found;
        };
        const RgbImage fresh = draw();
        const auto kept = entries();
        ASSERT_EQ(kept.size(), 2u);
        std::vector<std::uintmax_t> sizes(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) sizes[i] = std::filesystem::file_size(kept[i]);
        const SDL_version* rasteriser = IMG_Linked_Version();
        const std::string version = std::to_string(rasteriser->major) + "." + std::to_string(rasteriser->minor) +
                                    "." + std::to_string(rasteriser->patch);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            std::smatch name;
            const std::string file = kept[i].filename().string();
            ASSERT_TRUE(std::regex_match(file, name, std::regex("[0-9a-f]{16}-([0-9]+)x([0-9]+)-img(.*)\\.art")))
                << file;
            EXPECT_EQ(name[3].str(), version);
            EXPECT_LT(sizes[i], std::stoul(name[1].str()) * std::stoul(name[2].str()) * 4) << file << " is not packed";
        }

        // Read back, not made and written again: a second name for each entry still names the
        // file in the cache, which writing anew would have replaced.
        testing::TempFolder links;
        for (const auto& e : kept) std::filesystem::create_hard_link(e, links.path() / e.filename());
        EXPECT_TRUE(draw().pixels == fresh.pixels) << "read back from the cache";
        for (const auto& e : kept) EXPECT_EQ(std::filesystem::hard_link_count(e), 2u) << e;

        // One entry cut to half, the other with a pixel changed.
        std::filesystem::resize_file(kept[0], sizes[0] / 2);
        {
            std::fstream f(kept[1], std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(static_cast<std::streamoff>(sizes[1] - 3));
            f.put('\x5A');
        }
        EXPECT_TRUE(draw().pixels == fresh.pixels) << "damaged entries rasterised again";
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(std::filesystem::file_size(kept[i]), sizes[i]);
        EXPECT_TRUE(draw().pixels == fresh.pixels);
    }
}

// A first start finds its first pictures among the assets, rasterised when the game was built:
// drawn exactly as the pictures rasterised on the spot, with nothing written to the cache. One
// damaged or missing is rasterised as before (and kept in the cache); the shipped file stays as
// it is.
TEST(SdlRenderer, PicturesShippedWithTheAssetsAreDrawnAsTheRasterisedOnes) {
    testing::TempFolder assets;
    std::filesystem::copy(SUMMER_DEMO_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    auto draw = [](Renderer& r) {
        r.draw_background(Background::numbered(0));
        r.draw_sprite("spr_demo_button", 0, 300, 200, 1, 1, 1);
    };
    const RgbImage fresh = DrawnFrame().draw(draw);
    {
        // As the build ships them: made by the game's own rasteriser into the assets' folder.
        DrawnFrame maker(1, assets.path());
        const ArtCache shipping(assets.path() / shipped_art_folder);
        for (const auto& [file, width, height] :
             first_pictures(maker.catalog, {Background::numbered(0)}, {"spr_demo_button"}, 1.0)) {
            SDL_FreeSurface(make_art(maker.files, shipping, file, width, height).surface);
        }
    }
    auto entries = [](const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> found;
        std::error_code io;
        for (std::filesystem::directory_iterator it(folder, io), end; !io && it != end; it.increment(io)) {
            found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto shipped = entries(assets.path() / shipped_art_folder);
    ASSERT_EQ(shipped.size(), 2u);
    const auto background_entry = std::find_if(shipped.begin(), shipped.end(), [](const std::filesystem::path& p) {
        return p.filename().string().find("-800x600-") != std::string::npos;
    });
    ASSERT_NE(background_entry, shipped.end());
    const std::uintmax_t background_size = std::filesystem::file_size(*background_entry);

    struct Case {
        const char* shipped_background;
        std::size_t rasterised;  // pictures made on the spot, so kept in the cache
    } cases[] = {{"whole", 0}, {"damaged", 1}, {"missing", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipped_background);
        if (std::string(c.shipped_background) == "damaged") {
            std::fstream f(*background_entry, std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(static_cast<std::streamoff>(background_size - 3));
            f.put('\x5A');
        }
        if (std::string(c.shipped_background) == "missing") std::filesystem::remove(*background_entry);
        const auto shipped_now = entries(assets.path() / shipped_art_folder);
        testing::TempFolder cache;
        DrawnFrame f(1, assets.path());
        ArtCache art(cache.path() / "art");
        art.ship_from(&f.files);
        f.renderer.set_art_cache(art);
        EXPECT_TRUE(f.draw(draw).pixels == fresh.pixels);
        EXPECT_EQ(entries(cache.path() / "art").size(), c.rasterised);
        EXPECT_EQ(entries(assets.path() / shipped_art_folder), shipped_now);
    }
}

// In a window the tick reads a picture back from the art cache itself when it was not made ahead,
// and unpacks it straight into its texture: drawn as the fresh picture. An entry whose pixels
// were changed is found out there, made again and written anew.
TEST(SdlRenderer, ArtReadBackOnTheTickIsTheFreshPictureAndADamagedEntryIsMadeAgain) {
    testing::TempFolder cache;
    auto draw = [&](bool waits_for_art) {
        DrawnFrame f;
        f.renderer.set_art_cache(ArtCache(cache.path()));
        f.renderer.set_waits_for_art(waits_for_art);
        return f.draw([](Renderer& r) {
            r.draw_background(Background::numbered(0));
            r.draw_sprite("spr_demo_button", 0, 300, 200, 1, 1, 1);
        });
    };
    auto entry_bytes = [&] {
        std::vector<std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(cache.path())) {
            std::ifstream in(e.path(), std::ios::binary);
            bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::sort(bytes.begin(), bytes.end());
        return bytes;
    };
    const RgbImage fresh = draw(true);
    const auto kept = entry_bytes();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(draw(false).pixels == fresh.pixels) << "read back on the tick";
    for (const auto& e : std::filesystem::directory_iterator(cache.path())) {
        std::fstream f(e.path(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekg(-1, std::ios::end);
        const auto last = static_cast<char>(f.get() ^ 0x5A);
        f.seekp(-1, std::ios::end);
        f.put(last);
    }
    EXPECT_TRUE(draw(false).pixels == fresh.pixels) << "damaged entries made again";
    EXPECT_EQ(entry_bytes(), kept);
}

// The first frame's pictures, asked for before the screen exists, are the ones it draws: each is
// taken, none made again, whether the frame takes them or they become textures before it.
TEST(SdlRenderer, TheFirstFramesPicturesAskedForAheadAreTheOnesItDraws) {
    DrawnFrame fresh;
    auto draw = [](Renderer& r) {
        r.draw_background(Background::numbered(0));
        r.draw_sprite("spr_demo_card", 0, 400, 300, 1, 1, 1);
    };
    const RgbImage expected = fresh.draw(draw);

    for (const bool textures_before_the_frame : {false, true}) {
        SCOPED_TRACE(textures_before_the_frame);
        DrawnFrame f;
        const std::vector<Background> backgrounds{Background::numbered(0)};
        const std::vector<std::string> sprites{"spr_demo_card"};
        auto first = std::make_unique<ArtPreparer>(f.files);
        first->request_only(first_pictures(f.catalog, backgrounds, sprites, f.screen.scale()));
        first->wait_until_idle();
        ASSERT_EQ(first->ready_count(), 2u);
        f.renderer.adopt_first_pictures(std::move(first));
        if (textures_before_the_frame) {
            f.renderer.make_first_textures(backgrounds, sprites);
            EXPECT_EQ(f.renderer.first_pictures_ready(), 0u);
        }
        const RgbImage drawn = f.draw([&](Renderer& r) {
            draw(r);
            EXPECT_EQ(f.renderer.first_pictures_ready(), 0u) << "not the sizes drawn";
        });
        EXPECT_EQ(f.renderer.textures_made_in_frames(), textures_before_the_frame ? 0u : 2u);
        EXPECT_TRUE(drawn.pixels == expected.pixels);
    }
}

// The next background and a sprite asked for ahead become textures in the time between frames,
// one a call: the frame that shows them only draws them, exactly as a frame that made them.
TEST(SdlRenderer, PicturesAskedForAheadBecomeTexturesBetweenFrames) {
    auto draw = [](Renderer& r) {
        r.draw_background(Background::numbered(0));
        r.draw_sprite("spr_demo_card", 1, 400, 300, 1, 1, 1);
    };
    DrawnFrame on_the_tick;
    const RgbImage expected = on_the_tick.draw(draw);
    EXPECT_EQ(on_the_tick.renderer.textures_made_in_frames(), 2u);

    DrawnFrame f;
    f.renderer.set_waits_for_art(false);
    f.renderer.prepare_backgrounds({Background::numbered(0)});
    f.renderer.prepare_sprite("spr_demo_card", 1);
    f.renderer.wait_for_prepared();
    int calls = 0;
    while (f.renderer.use_spare_time()) ASSERT_LE(++calls, 2);
    EXPECT_EQ(calls, 2);
    const RgbImage drawn = f.draw(draw);
    EXPECT_EQ(f.renderer.textures_made_in_frames(), 0u);
    EXPECT_EQ(f.renderer.stand_ins_drawn(), 0u);
    EXPECT_TRUE(drawn.pixels == expected.pixels);
}

// The mean colour of the lit pixels in one quarter of the text's bounding box.
struct Lit {
    double r = 0, g = 0, b = 0;
};
Lit quarter_mean(const RgbImage& image, int left, int top, int right, int bottom, int qx, int qy) {
    const int mid_x = (left + right) / 2;
    const int mid_y = (top + bottom) / 2;
    Lit sum;
    int count = 0;
    for (int y = qy ? mid_y : top; y < (qy ? bottom : mid_y); ++y) {
        for (int x = qx ? mid_x : left; x < (qx ? right : mid_x); ++x) {
            const Color c = image.at(x, y);
            if (c.r + c.g + c.b < 200) continue;
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            ++count;
        }
    }
    if (count) sum = {sum.r / count, sum.g / count, sum.b / count};
    return sum;
}

TEST(SdlRenderer, TextCarriesAFourCornerGradientOverTheWholeBlock) {
    DrawnFrame f;
    auto image = f.draw([](Renderer& r) {
        r.set_font("font_chapter");
        r.draw_text(100, 100, "MMMMMM#MMMMMM", {colors::red, colors::green, colors::blue, colors::yellow}, 1);
    });
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.at(x, y);
            if (c.r + c.g + c.b == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_LT(left, right);
    EXPECT_GT(bottom - top, 60) << "two rows";
    const Lit tl = quarter_mean(image, left, top, right, bottom, 0, 0);
    const Lit tr = quarter_mean(image, left, top, right, bottom, 1, 0);
    const Lit br = quarter_mean(image, left, top, right, bottom, 1, 1);
    const Lit bl = quarter_mean(image, left, top, right, bottom, 0, 1);
    EXPECT_GT(tl.r, tl.g + 40);
    EXPECT_GT(tl.r, tl.b + 40);
    EXPECT_GT(tr.g, tr.r + 40);
    EXPECT_GT(tr.g, tr.b + 40);
    EXPECT_GT(br.b, br.r + 40);
    EXPECT_GT(br.b, br.g + 40);
    EXPECT_GT(bl.r, bl.b + 40);
    EXPECT_GT(bl.g, bl.b + 40);
}

TEST(SdlRenderer, TheSameTextEveryTickIsRenderedOnce) {
    DrawnFrame f;
    const std::string line = "The lake is still warm at night.#Sophia waves from the jetty.";
    for (int tick = 0; tick < 30; ++tick) {
        f.draw([&](Renderer& r) {
            r.set_font("font_dialogue");
            r.draw_text_wrapped(16, 24, line, 24, 775, Corners::all(colors::white), 1);
        });
    }
    EXPECT_EQ(f.renderer.text_rows_rendered(), 2u);
    f.draw([&](Renderer& r) { r.draw_text_wrapped(16, 24, line + " Again.", 24, 775, Corners::all(colors::white), 1); });
    EXPECT_EQ(f.renderer.text_rows_rendered(), 3u);
    // A lost render device takes every texture with it: they are made again.
    f.renderer.reload_textures();
    f.draw([&](Renderer& r) { r.draw_text_wrapped(16, 24, line, 24, 775, Corners::all(colors::white), 1); });
    EXPECT_EQ(f.renderer.text_rows_rendered(), 5u);
}

int lit_width(const RgbImage& image) {
    int left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.at(x, y);
            if (c.r + c.g + c.b == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right - left;
}

TEST(SdlRenderer, TheCurrentFontCarriesOverToLaterTexts) {
    DrawnFrame f;
    auto in_default = f.draw([](Renderer& r) { r.draw_text(10, 300, "Summer", Corners::all(colors::white), 1); });
    f.draw([](Renderer& r) { r.set_font("font_chapter"); });
    EXPECT_EQ(f.renderer.current_font(), "font_chapter");
    auto carried = f.draw([](Renderer& r) { r.draw_text(10, 300, "Summer", Corners::all(colors::white), 1); });
    EXPECT_GT(lit_width(carried), lit_width(in_default) + 20);
}

TEST(SdlRenderer, MissingArtDrawsNothingAndDoesNotCrash) {
    DrawnFrame f;
    auto image = f.draw([](Renderer& r) {
        r.draw_sprite("spr_nobody_drew", 0, 400, 300, 1, 1, 1);
        r.draw_background(Background::named("bg_nowhere"));
        r.set_font("font_nobody_made");
        r.draw_text(10, 10, "", Corners::all(colors::white), 1);
    });
    expect_colour(image, 400, 300, colors::black);
}

}  // namespace
}  // namespace summer
