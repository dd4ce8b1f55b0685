// The shipped assets: every asset the game names is in the manifest, the player's looks line up
// across the sprites that show them, and every track and effect decodes, lasts as long as it
// should and loops without a jump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/house_advert.h"
#include "platform/sdl/sdl_renderer.h"

namespace summer {
namespace {

AssetCatalog shipped_catalog() {
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault.to_string();
    return catalog;
}

TEST(GameAssets, every_sprite_background_track_sound_and_font_the_game_names_is_in_the_manifest) {
    const AssetCatalog catalog = shipped_catalog();
    const char* sprites[] = {
        "spr_npc_player", "spr_npc_sophia", "spr_npc_chris", "spr_npc_alyssa", "spr_npc_peter",
        "spr_npc_jacob", "spr_npc_chandra", "spr_npc_anna", "spr_npc_isaac", "spr_npc_lily",
        "spr_npc_cory", "spr_npc_adam", "spr_npc_estella", "spr_npc_beth",
        "spr_button_choice", "spr_button_confirm", "spr_player_look_choose", "spr_head_player",
        "spr_head_player_menu", "spr_head_pj", "spr_title", "spr_menu_title",
        "spr_button_newgame", "spr_button_continue", "spr_button_credits", "spr_button_quit",
        "spr_button_sound", "spr_button_main_twitter", "spr_button_main_facebook",
        "spr_button_menu_tidewell", "spr_button_menu_ashgrove", "spr_button_credits_twitter",
        "spr_button_credits_facebook", "spr_button_tidewell", "spr_button_ashgrove",
        "spr_button_orbitel", "spr_button_whimsey", "spr_button_back", "spr_vantrel_logo",
        "spr_house_advert"};
    for (const char* name : sprites) EXPECT_NE(catalog.sprite(name), nullptr) << name;
    for (int index = 0; index <= 29; ++index) {
        if (index > 19 && index < 25) continue;
        EXPECT_TRUE(catalog.has_background(Background::numbered(index))) << "background " << index;
    }
    for (const char* name : {"bg_road_snowy", "bg_title", "bg_mainmenu", "bg_credits", "bg_staytuned",
                             "bg_promo_tidewell", "bg_promo_ashgrove", "bg_chapter_card"}) {
        EXPECT_TRUE(catalog.has_background(Background::named(name))) << name;
    }
    for (const char* name : {"bgm_menu", "bgm_calm_night", "bgm_possible", "bgm_beautiful_mystery",
                             "bgm_drama", "bgm_party", "bgm_rapbeat"}) {
        EXPECT_TRUE(catalog.music_file(name).has_value()) << name;
    }
    for (const char* name : {"sfx_thud", "sfx_button"}) {
        EXPECT_TRUE(catalog.sound_file(name).has_value()) << name;
    }
    for (const char* name : {"font_default", "font_dialogue", "font_chapter", "font_chapter_title"}) {
        EXPECT_NE(catalog.font(name), nullptr) << name;
    }
    // Two frames of the sound toggle: off and on.
    EXPECT_EQ(catalog.frame_count("spr_button_sound"), 2);
}

TEST(GameAssets, every_look_has_a_portrait_a_chooser_card_and_a_menu_head) {
    const AssetCatalog catalog = shipped_catalog();
    const int looks = catalog.frame_count("spr_npc_player");
    EXPECT_GE(looks, 6);
    EXPECT_EQ(catalog.frame_count("spr_player_look_choose"), looks);
    EXPECT_EQ(catalog.frame_count("spr_head_player_menu"), looks);
}

TEST(GameAssets, every_file_the_manifest_names_is_there) {
    const AssetCatalog catalog = shipped_catalog();
    DirectoryFileSource files(SUMMER_ASSETS_DIR);
    std::vector<std::string> paths;
    for (const auto& [name, info] : catalog.sprites()) paths.insert(paths.end(), info.frames.begin(), info.frames.end());
    for (const auto& [index, file] : catalog.numbered_backgrounds()) paths.push_back(file);
    for (const auto& [name, file] : catalog.named_backgrounds()) paths.push_back(file);
    for (const auto& [name, file] : catalog.music()) paths.push_back(file);
    for (const auto& [name, file] : catalog.sounds()) paths.push_back(file);
    for (const auto& [name, font] : catalog.fonts()) paths.push_back(font.file);
    for (const auto& path : paths) EXPECT_TRUE(files.read(path).has_value()) << path;
}

// The build ships the first start's pictures with the assets: the title's and the menu's, as the
// rasteriser draws these very files now, and nothing else (no entry left from older art).
TEST(GameAssets, the_first_starts_pictures_are_shipped_as_the_rasteriser_draws_them_now) {
    const AssetCatalog catalog = shipped_catalog();
    const GameHooks hooks = game_hooks();
    std::vector<Background> backgrounds = hooks.first_backgrounds;
    backgrounds.insert(backgrounds.end(), hooks.backgrounds_ahead.begin(), hooks.backgrounds_ahead.end());
    const auto pictures = first_pictures(catalog, backgrounds, hooks.first_sprites, 1.0);
    ASSERT_EQ(pictures.size(), 3u) << "the title's background and sprite, the menu's background";
    DirectoryFileSource files(SUMMER_ASSETS_DIR);
    ArtCache shipped;
    shipped.ship_from(&files);
    for (const auto& [file, width, height] : pictures) {
        const auto bytes = files.read(file);
        ASSERT_TRUE(bytes) << file;
        SDL_Surface* read_back = shipped.find(*bytes, width, height);
        ASSERT_NE(read_back, nullptr) << file << " is not shipped";
        const MadeArt made = make_art(files, ArtCache(), file, width, height);
        ASSERT_NE(made.surface, nullptr) << made.error;
        EXPECT_EQ(read_back->format->format, made.surface->format->format) << file;
        ASSERT_EQ(read_back->w, made.surface->w);
        ASSERT_EQ(read_back->h, made.surface->h);
        bool same = read_back->pitch == made.surface->pitch;
        for (int y = 0; same && y < read_back->h; ++y) {
            same = std::memcmp(static_cast<const char*>(read_back->pixels) + static_cast<std::ptrdiff_t>(y) * read_back->pitch,
                               static_cast<const char*>(made.surface->pixels) + static_cast<std::ptrdiff_t>(y) * made.surface->pitch,
                               static_cast<std::size_t>(read_back->w) * 4) == 0;
        }
        EXPECT_TRUE(same) << file << ": the shipped picture is not the one rasterised now";
        SDL_FreeSurface(read_back);
        SDL_FreeSurface(made.surface);
    }
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SUMMER_ASSETS_DIR) / shipped_art_folder)) {
        entries += entry.is_regular_file();
    }
    EXPECT_EQ(entries, pictures.size());
}

// The game checks only that an art file is an SVG when it starts (parsing every picture would put
// all the art on the start path), so every shipped picture is drawn here once, at its size, and
// must come out with something on it. The chapter-end advert must be opaque all over: while it
// covers the screen, a frame leaves out what is beneath it.
TEST(GameAssets, every_picture_rasterises_to_a_picture_with_something_on_it) {
    const AssetCatalog catalog = shipped_catalog();
    struct Picture {
        std::string file;
        int width;
        int height;
        bool opaque;
    };
    std::vector<Picture> pictures;
    for (const auto& [name, info] : catalog.sprites()) {
        for (const auto& frame : info.frames) {
            pictures.push_back({frame, static_cast<int>(info.width), static_cast<int>(info.height),
                                name == HouseAdvert::sprite_name});
        }
    }
    for (const auto& [index, file] : catalog.numbered_backgrounds()) pictures.push_back({file, 800, 600, false});
    for (const auto& [name, file] : catalog.named_backgrounds()) pictures.push_back({file, 800, 600, false});
    for (const auto& picture : pictures) {
        const std::string path = std::string(SUMMER_ASSETS_DIR) + "/" + picture.file;
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << path;
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, picture.width, picture.height);
        SDL_RWclose(rw);
        ASSERT_NE(surface, nullptr) << path << ": " << IMG_GetError();
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        ASSERT_NE(pixels, nullptr) << path;
        std::size_t painted = 0;
        std::size_t opaque = 0;
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                const std::uint8_t alpha = bytes[y * pixels->pitch + x * 4 + 3];
                painted += alpha > 0;
                opaque += alpha == 255;
            }
        }
        const std::size_t area = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h);
        SDL_FreeSurface(pixels);
        // A sprite covers a good part of its box; a background covers all of it.
        EXPECT_GT(painted, area / 10) << path;
        if (picture.width == 800 && picture.height == 600) {
            EXPECT_EQ(painted, area) << path;
        }
        if (picture.opaque) {
            EXPECT_EQ(opaque, area) << path << " shows what it covers";
        }
    }
}

// Decodes a whole file into 16-bit stereo at 44.1 kHz, the format the mixer is opened with.
class DecodedAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    struct Samples {
        std::vector<std::int16_t> data;  // interleaved left, right
        double seconds() const { return static_cast<double>(data.size()) / 2 / 44100; }
    };

    static Samples decode(const std::string& file) {
        Samples samples;
        const std::string path = std::string(SUMMER_ASSETS_DIR) + "/" + file;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            ADD_FAILURE() << path << ": " << Mix_GetError();
            return samples;
        }
        const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        samples.data.assign(begin, begin + chunk->alen / sizeof(std::int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(DecodedAudio, every_track_lasts_a_minute_and_its_loop_point_does_not_jump) {
    const AssetCatalog catalog = shipped_catalog();
    for (const auto& [name, file] : catalog.music()) {
        const Samples track = decode(file);
        ASSERT_GT(track.data.size(), 4u) << name;
        EXPECT_GE(track.seconds(), 60) << name;
        // The last sample flows into the first when the track starts again. A click is a jump
        // larger than the music itself makes: compare the step across the loop point with the
        // steps between neighbouring samples all through the track.
        for (std::size_t channel = 0; channel < 2; ++channel) {
            std::vector<int> steps;
            for (std::size_t i = channel + 2; i < track.data.size(); i += 2) {
                steps.push_back(std::abs(track.data[i] - track.data[i - 2]));
            }
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const int loud_step = steps[steps.size() * 999 / 1000];
            const int last = track.data[track.data.size() - 2 + channel];
            const int first = track.data[channel];
            EXPECT_LE(std::abs(last - first), loud_step) << name << " channel " << channel;
        }
    }
}

TEST_F(DecodedAudio, every_effect_is_short_and_starts_and_ends_quietly) {
    const AssetCatalog catalog = shipped_catalog();
    for (const auto& [name, file] : catalog.sounds()) {
        const Samples effect = decode(file);
        ASSERT_GT(effect.data.size(), 4u) << name;
        EXPECT_GT(effect.seconds(), 0.03) << name;
        EXPECT_LT(effect.seconds(), 2) << name;
        EXPECT_LT(std::abs(effect.data.front()), 500) << name;
        EXPECT_LT(std::abs(effect.data.back()), 500) << name;
    }
}

}  // namespace
}  // namespace summer
