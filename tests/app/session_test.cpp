// Whole offscreen sessions of the backend's test scene: screenshots that show the panel at alpha
// 0.65, the text gradient and a sprite at its frame and scale; the trace of music and overlapping
// effects; the name prompt answered and photographed from a replay; the house advert; dumps; and
// the start that stops on a bad setting or a broken asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/replay_script.h"
#include "app/window_loop.h"
#include "app/session.h"
#include "platform/asset_catalog.h"
#include "platform/renderer.h"
#include "platform/sdl/rgb_image.h"
#include "tests/app/demo_scene.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
    bool has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

struct DemoSession : ::testing::Test {
    testing::TempFolder folder;
    fs::path assets = SUMMER_DEMO_ASSETS_DIR;
    // Save and caches in the test's own folder; without, the per-user folders.
    bool own_folders = true;

    // `trace` receives what the session writes to standard output, if given.
    Outcome replay(const std::string& script, std::vector<std::string> extra = {},
                   std::stringbuf* trace = nullptr) {
        const fs::path file = folder.path() / "r.txt";
        std::ofstream(file, std::ios::binary) << script;
        std::vector<std::string> args{"--offscreen", "--replay", file.string(), "--shots",
                                      (folder.path() / "shots").string(), "--assets", assets.string(),
                                      "--trace"};
        if (own_folders) {
            args.insert(args.end(), {"--save-dir", (folder.path() / "save").string(), "--cache-dir",
                                     (folder.path() / "cache").string()});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        GameHooks hooks;
        hooks.assemble = [](Engine& engine, std::shared_ptr<const GameData>) { assemble_demo(engine); };
        std::stringbuf own_trace;
        std::ostream out(trace ? trace : &own_trace);
        std::ostringstream err;
        Outcome run;
        run.code = run_session(args, hooks, out, err);
        run.out = trace ? trace->str() : own_trace.str();
        run.err = err.str();
        return run;
    }
    RgbImage shot(const std::string& name) {
        auto image = read_png(folder.path() / "shots" / (name + ".png"));
        EXPECT_TRUE(image) << name;
        return image.value_or(RgbImage{800, 600, std::vector<Color>(std::size_t{800} * 600)});
    }
    // A copy of the demo assets to break.
    fs::path own_assets() {
        fs::path copy = folder.path() / "assets";
        fs::copy(assets, copy, fs::copy_options::recursive);
        assets = copy;
        return copy;
    }
};

bool near(Color got, Color want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// The mean colour of the pixels in a box that are not the white backdrop.
Color mean_ink(const RgbImage& image, int x1, int y1, int x2, int y2) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const Color c = image.at(x, y);
            if (c.r + c.g + c.b > 600) continue;  // the glyphs' cores, not their soft edges
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    }
    if (n == 0) return {255, 255, 255};
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n)};
}

TEST_F(DemoSession, TheScreenshotShowsPanelAlphaTextGradientAndTheScaledSpriteFrame) {
    const Outcome run = replay("wait 2\nshot scene\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const RgbImage image = shot("scene");
    ASSERT_EQ(image.width, 800);
    ASSERT_EQ(image.height, 600);
    // The dialogue panel: blue at 0.65 over the white backdrop, right of the wrapped line.
    EXPECT_TRUE(near(image.at(795, 60), {89, 89, 255}, 3));
    // The card at frame 1 (green, white stripe) at 1.5 times its size: x 525 to 675, y 300 to 420.
    EXPECT_TRUE(near(image.at(530, 305), {0x4E, 0x9F, 0x5C}, 3));
    EXPECT_TRUE(near(image.at(670, 415), {0x4E, 0x9F, 0x5C}, 3));
    EXPECT_TRUE(near(image.at(600, 360), {255, 255, 255}, 3));
    EXPECT_TRUE(near(image.at(520, 360), {255, 255, 255}, 3));
    // "GRADIENT#GRADIENT" at (40, 200): red at the top left, green top right, blue bottom right,
    // yellow bottom left, over the whole block.
    int left = 800, right = 0, top = 600, bottom = 0;
    for (int y = 195; y < 270; ++y) {
        for (int x = 30; x < 300; ++x) {
            const Color c = image.at(x, y);
            if (c.r + c.g + c.b > 690) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GT(right - left, 40);
    ASSERT_GT(bottom - top, 30);
    const int w = (right - left) / 3;
    const int h = (bottom - top) / 3;
    const Color tl = mean_ink(image, left, top, left + w, top + h);
    const Color tr = mean_ink(image, right - w, top, right, top + h);
    const Color br = mean_ink(image, right - w, bottom - h, right, bottom);
    const Color bl = mean_ink(image, left, bottom - h, left + w, bottom);
    EXPECT_GT(tl.r, tl.g + 60);
    EXPECT_GT(tl.r, tl.b + 60);
    EXPECT_GT(tr.g, tr.r + 60);
    EXPECT_GT(tr.g, tr.b + 60);
    EXPECT_GT(br.b, br.r + 60);
    EXPECT_GT(br.b, br.g + 60);
    EXPECT_GT(bl.r, bl.b + 60);
    EXPECT_GT(bl.g, bl.b + 60);
}

TEST_F(DemoSession, OnAPhoneShapedWindowTheBackgroundGoesOnIntoTheMarginsAndNothingElseDoes) {
    ASSERT_EQ(replay("wait 2\nshot plain\n").code, 0);
    const RgbImage plain = shot("plain");
    // 19.5:9 held sideways: the screen in the middle, 250 px of margin on each side.
    const Outcome wide = replay("wait 2\nshot wide\n", {"--window", "1300x600"});
    ASSERT_EQ(wide.code, 0) << wide.err;
    const RgbImage image = shot("wide");
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(1300, 600));
    int differing = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) differing += image.at(250 + x, y) == plain.at(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "the screen itself is the same picture";
    // The backdrop goes on, darkening softly towards the edge; the panel that spans the
    // screen (blue at y 60) and the card stop at the screen's edge.
    EXPECT_TRUE(near(image.at(248, 300), {255, 255, 255}, 6));
    EXPECT_TRUE(near(image.at(1051, 300), {255, 255, 255}, 6));
    EXPECT_TRUE(near(image.at(1, 300), {141, 141, 141}, 8));
    EXPECT_TRUE(near(image.at(248, 60), {255, 255, 255}, 6));
    EXPECT_TRUE(near(image.at(1051, 60), {255, 255, 255}, 6));
    // Held upright: the screen three quarters as large, with margins above and below.
    const Outcome tall = replay("wait 2\nshot tall\n", {"--window", "600x1300"});
    ASSERT_EQ(tall.code, 0) << tall.err;
    const RgbImage upright = shot("tall");
    ASSERT_EQ(std::pair(upright.width, upright.height), std::pair(600, 1300));
    EXPECT_TRUE(near(upright.at(300, 420), {255, 255, 255}, 6));
    EXPECT_TRUE(near(upright.at(300, 1), {141, 141, 141}, 8));
    EXPECT_TRUE(near(upright.at(596, 470), {89, 89, 255}, 4)) << "the panel, inside the screen";
    // The backdrop's green ground goes on below.
    EXPECT_TRUE(near(upright.at(300, 880), {0x7B, 0xC6, 0x7E}, 6));
    EXPECT_TRUE(near(upright.at(300, 1298), {68, 109, 69}, 8));
    const Outcome refused = replay("wait 2\n", {"--window", "12x5000"});
    EXPECT_EQ(refused.code, 2);
}

TEST_F(DemoSession, MusicAndTwoOverlappingEffectsAreTraced) {
    const Outcome run = replay("tap button_music\ntap button_effect\ntap button_effect\nwait 1\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.has("1 tap x=110 y=405\n")) << run.out;
    EXPECT_TRUE(run.has("1 audio action=stop_all\n")) << run.out;
    EXPECT_TRUE(run.has("1 music action=start name=bgm_demo loop=true\n")) << run.out;
    EXPECT_TRUE(run.has("2 sound action=start name=sfx_demo channel=0\n")) << run.out;
    EXPECT_TRUE(run.has("3 sound action=start name=sfx_demo channel=1\n")) << run.out;
}

TEST_F(DemoSession, WithNoAudioDeviceTheSessionRunsSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_device", 1);
    const Outcome run = replay("tap button_music\ntap button_effect\n");
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("no sound"), std::string::npos);
    EXPECT_TRUE(run.has("2 sound action=start name=sfx_demo\n")) << run.out;
}

TEST_F(DemoSession, TheOpenPromptIsPhotographedAndAnsweredFromTheReplay) {
    const Outcome run = replay("wait 1\ntap button_name\nwait 2\nshot prompt\ntype Zo\xC3\xAB\nwait 1\nshot after\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.has("prompt action=open message=\"Enter your name.\" prefilled=\"Player\"")) << run.out;
    EXPECT_TRUE(run.has("prompt action=accepted text=\"Zo\xC3\xAB\"")) << run.out;
    EXPECT_TRUE(run.has("\nplayer_name=\"Zo\xC3\xAB\"\n")) << run.out;
    const RgbImage prompt = shot("prompt");
    const RgbImage after = shot("after");
    // The dialog's panel over the dimmed scene, gone once answered.
    EXPECT_TRUE(near(prompt.at(400, 410), {27, 69, 96}, 12));
    EXPECT_TRUE(near(after.at(400, 410), {255, 255, 255}, 3));
    // The scene under the dialog is the scene as it was, dimmed.
    EXPECT_TRUE(near(prompt.at(20, 580), {0x7B * 55 / 100, 0xC6 * 55 / 100, 0x7E * 55 / 100}, 4));
}

// In a window the prompt's own frame ends the main thread's work a frame, as the benchmark counts
// it: the story's next frame comes only after the answer, which a player takes a while to give.
TEST_F(DemoSession, InAWindowTheNamePromptsFrameIsCountedApartFromTheTickThatOpenedIt) {
    const fs::path file = folder.path() / "r.txt";
    std::ofstream(file, std::ios::binary) << "wait 1\ntap button_name\nwait 2\ntype Sam\nwait 10\n";
    const std::vector<std::string> args{"--replay", file.string(), "--assets", assets.string(), "--trace",
                                        "--save-dir", (folder.path() / "save").string(),
                                        "--cache-dir", (folder.path() / "cache").string()};
    GameHooks hooks;
    hooks.assemble = [](Engine& engine, std::shared_ptr<const GameData>) { assemble_demo(engine); };
    std::vector<StepReport> reports;
    hooks.step_observer = [&](const StepReport& report) { reports.push_back(report); };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(run_session(args, hooks, out, err), 0) << err.str();
    const std::string trace = out.str();
    const auto opened = trace.find(" prompt action=open");
    ASSERT_NE(opened, std::string::npos) << trace;
    const auto line = trace.rfind('\n', opened);
    const std::int64_t tick = std::stoll(trace.substr(line == std::string::npos ? 0 : line + 1));
    // The first report that reaches the tap's tick is the prompt's frame, shown in the middle of
    // it; the rest of that tick (and of any tick run with it) comes in a report after it. The
    // replay waits on long enough that the step of that tick is not its last (a slow build may
    // run a few ticks in one step).
    const auto prompt = std::find_if(reports.begin(), reports.end(), [&](const StepReport& r) { return r.last_tick >= tick; });
    ASSERT_NE(prompt, reports.end());
    EXPECT_EQ(prompt->ticks, 0) << "the prompt's frame was not counted apart";
    EXPECT_TRUE(prompt->presented);
    ASSERT_NE(prompt + 1, reports.end());
    EXPECT_GT((prompt + 1)->ticks, 0);
}

TEST_F(DemoSession, PromptAnswersFromBeforeItOpensAndEscapeCancels) {
    const Outcome typed = replay("type Sam\ntap button_name\ndump\n");
    ASSERT_EQ(typed.code, 0) << typed.err;
    EXPECT_TRUE(typed.has("\nplayer_name=\"Sam\"\n")) << typed.out;
    const Outcome cancelled = replay("tap button_name\ntype\ndump\n");
    ASSERT_EQ(cancelled.code, 0) << cancelled.err;
    EXPECT_TRUE(cancelled.has("\nplayer_name=\"\"\n")) << cancelled.out;
    const Outcome escaped = replay("tap button_name\nkey escape\ndump\n");
    EXPECT_TRUE(escaped.has("prompt action=cancelled text=\"Player\"")) << escaped.out;
    EXPECT_TRUE(escaped.has("\nplayer_name=\"Player\"\n")) << escaped.out;
}

TEST_F(DemoSession, TheHouseAdvertCoversTheScreenUntilTheFirstTap) {
    const Outcome run = replay("tap button_advert\nwait 1\nshot advert\ntap button_name\nwait 1\nshot after\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.has("advert action=show frame=0")) << run.out;
    EXPECT_TRUE(run.has("advert action=closed")) << run.out;
    // The closing tap was on the name button, and it did not open the prompt.
    EXPECT_FALSE(run.has("prompt action=open")) << run.out;
    EXPECT_TRUE(near(shot("advert").at(400, 300), {0xFF, 0xC8, 0x57}, 3));
    EXPECT_TRUE(near(shot("advert").at(10, 590), {0xC8, 0x6B, 0x98}, 3));
    EXPECT_TRUE(near(shot("after").at(10, 590), {0x7B, 0xC6, 0x7E}, 3));
}

TEST_F(DemoSession, DumpListsSceneFrameStoreFieldsAndEntities) {
    const Outcome run = replay("dump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* line : {"dump tick=0\n", "\nscene=demo\n", "\nframe=0\n", "\nfollowers=347\n",
                             "\ngpa=3.5\n", "\ncurrent_chapter=1\n", "\ndating=\"Single\"\n",
                             "\nentity.button_name=1\n", "\nentity.store=1\n", "\nend dump\n"}) {
        EXPECT_TRUE(run.has(line)) << line << " in\n" << run.out;
    }
}

TEST_F(DemoSession, ABadReplayStopsWithItsLineAndANonZeroExit) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\ntap button_nothing\nshot never\n", "r.txt:2: no entity 'button_nothing' in scene demo"},
        {"wait 1\n\nfly away\n", "r.txt:3: unknown command 'fly'"},
        {"tap button_name\ntap button_music\n", "r.txt:2: tap button_music while the name prompt is open"},
        {"tap demo_text\n", "r.txt:1: entity 'demo_text' has no sprite to tap"},
    };
    for (const auto& c : cases) {
        const Outcome run = replay(c.script);
        EXPECT_EQ(run.code, exit_replay_failed) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "shots" / "never.png"));
}

// Sends a signal to this process once a text has been written to it: the signal arrives at a
// known point of the run, whatever the machine's speed.
class SignalOnText : public std::stringbuf {
public:
    SignalOnText(std::string text, int signal) : m_text(std::move(text)), m_signal(signal) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize put = std::stringbuf::xsputn(s, n);
        if (!m_sent && str().find(m_text) != std::string::npos) {
            m_sent = true;
            std::raise(m_signal);
        }
        return put;
    }

private:
    std::string m_text;
    int m_signal;
    bool m_sent = false;
};

TEST_F(DemoSession, SigtermAndSigintEndAnOffscreenRunAsClosingTheWindowWould) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    for (int signal : {SIGTERM, SIGINT}) {
        SignalOnText trace("tap x=", signal);
        // Without the signal the replay would go on for many seconds and dump at its end.
        const Outcome run = replay("tap 10 10\nwait 10000000\ndump\n", {}, &trace);
        EXPECT_EQ(run.code, exit_ok) << signal << run.err;
        EXPECT_FALSE(run.has("dump tick=")) << signal;
    }
    // Once the session is over the signals are the process's own again.
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
}

TEST_F(DemoSession, AReplayThatIsAFolderOrTooLargeStopsTheStart) {
    const fs::path large = folder.path() / "large.txt";
    std::ofstream(large) << "wait 1\n";
    fs::resize_file(large, replay_file_cap + 1);
    for (const auto& [script, message] : {std::pair{folder.path(), "is a folder"}, std::pair{large, "is larger than"}}) {
        std::vector<std::string> args{"--offscreen", "--replay", script.string(), "--save-dir",
                                      (folder.path() / "save").string(), "--assets", assets.string()};
        GameHooks hooks;
        hooks.assemble = [](Engine& engine, std::shared_ptr<const GameData>) { assemble_demo(engine); };
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(run_session(args, hooks, out, err), exit_cannot_start) << script;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

TEST_F(DemoSession, ABadSettingStopsTheStartWithFileAndLine) {
    const fs::path copy = own_assets();
    std::ofstream(copy / "settings.toml", std::ios::app) << "adverts = 3\n";
    const Outcome run = replay("shot never\n");
    EXPECT_EQ(run.code, exit_cannot_start);
    EXPECT_NE(run.err.find("settings.toml:"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder.path() / "shots" / "never.png"));
}

TEST_F(DemoSession, ABrokenSpriteStopsTheStartNamingAssetAndFile) {
    const fs::path copy = own_assets();
    std::ofstream(copy / "sprites" / "card_1.svg", std::ios::trunc) << "<svg><rect";
    fs::remove(copy / "sounds" / "sfx_button.ogg");
    const Outcome run = replay("shot never\n");
    EXPECT_EQ(run.code, exit_cannot_start);
    EXPECT_NE(run.err.find("card_1.svg: sprite 'spr_demo_card' frame 1: the SVG does not parse"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("sfx_button.ogg: sound 'sfx_demo': the file is missing"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("2 problems found; the game does not start"), std::string::npos) << run.err;
}

// The per-user folders by the XDG conventions: the player's files in the data folder, and what
// the game can make again (rasterised art) in the cache folder, $XDG_CACHE_HOME where that is an
// absolute path, else ~/.cache. The caches an earlier version kept beside the save are removed.
TEST_F(DemoSession, CachesGoToTheCacheFolderAndTheDataFolderKeepsOnlyThePlayersFiles) {
    own_folders = false;
    const fs::path home = folder.path() / "home";
    const std::string absolute = (folder.path() / "xdg-cache").string();
    struct Case {
        const char* xdg_cache_home;
        fs::path cache;
    };
    const Case cases[] = {
        {nullptr, home / ".cache"},
        {absolute.c_str(), absolute},
        {"relative/cache", home / ".cache"},  // not absolute: ignored, as the conventions say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg_cache_home ? c.xdg_cache_home : "no XDG_CACHE_HOME");
        fs::remove_all(home);
        fs::remove_all(absolute);
        const fs::path data = home / ".local" / "share" / "vantrel" / "summerstory";
        // What an earlier version kept beside the save.
        fs::create_directories(data / "art-cache");
        std::ofstream(data / "art-cache" / "0123456789abcdef-800x600.art") << "old";
        std::ofstream(data / "text-widths.bin") << "old";
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        if (c.xdg_cache_home) {
            ::setenv("XDG_CACHE_HOME", c.xdg_cache_home, 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
        const Outcome run = replay("wait 2\nshot first\n");
        ASSERT_EQ(run.code, exit_ok) << run.err;

        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(data)) kept.push_back(entry.path().filename().string());
        for (const auto& name : kept) {
            EXPECT_TRUE(name == "savegame.ini" || name == "preferences.ini" || name.starts_with("resume") ||
                        name == "seen-lines.txt")
                << name << " in the data folder";
        }
        const fs::path cache = c.cache / "vantrel" / "summerstory";
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(cache / "art")) entries += entry.path().extension() == ".art";
        EXPECT_GT(entries, 0) << "no rasterised art in " << cache;
    }
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(DemoSession, HelpAndVersionNeedNoAssets) {
    GameHooks hooks;
    std::ostringstream out, err;
    const std::vector<std::string> help{"--help"};
    EXPECT_EQ(run_session(help, hooks, out, err), exit_ok);
    EXPECT_NE(out.str().find("--replay FILE"), std::string::npos);
    const std::vector<std::string> version{"--version"};
    EXPECT_EQ(run_session(version, hooks, out, err), exit_ok);
    EXPECT_NE(out.str().find("summerstory "), std::string::npos);
    const std::vector<std::string> bad{"--seed", "many"};
    EXPECT_EQ(run_session(bad, hooks, out, err), exit_cannot_start);
}

}  // namespace
}  // namespace summer

namespace summer {
namespace {

TEST(LintSession, LintsTheChaptersFolderWithTheRealFontsAndExitsWithItsFaults) {
    GameHooks hooks;
    std::filesystem::path linted;
    double width = 0;
    hooks.lint = [&](const std::filesystem::path& folder, const AssetCatalog&, TextMeasure& measure) {
        linted = folder;
        width = measure.text_width("font_dialogue", "Summer");
        return std::vector<std::string>{"chapter_01.toml:3: a line is too long"};
    };
    std::ostringstream out, err;
    const std::vector<std::string> args{"--assets", SUMMER_DEMO_ASSETS_DIR, "--lint"};
    EXPECT_EQ(run_session(args, hooks, out, err), exit_failure);
    EXPECT_EQ(linted, std::filesystem::path(SUMMER_DEMO_ASSETS_DIR) / "chapters");
    EXPECT_GT(width, 20);
    EXPECT_EQ(out.str(), "chapter_01.toml:3: a line is too long\n");
}

TEST(LintSession, AMissingAssetsFolderIsNamed) {
    GameHooks hooks;
    std::ostringstream out, err;
    const std::vector<std::string> args{"--assets", "no-such-assets", "--offscreen", "--replay", "r.txt"};
    EXPECT_EQ(run_session(args, hooks, out, err), exit_cannot_start);
    EXPECT_NE(err.str().find("the assets folder no-such-assets does not exist"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace summer
