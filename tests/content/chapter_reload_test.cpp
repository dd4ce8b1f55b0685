// A developer's reload of the chapter on show: a story of one chapter in a folder, played on the
// headless backend with --developer, its file rewritten between taps. New text plays on from the
// same frame; a fault keeps the old text and stands over the scene until a reload passes; a change
// the watch reports reloads as F5 does; without --developer F5 is ignored.
#include "content/chapter_reload.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "platform/headless/headless_platform.h"
#include "story/chapter_controller.h"
#include "story/fault_panel.h"
#include "tests/story/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const std::string chapter_text = R"(number = 1
title = " One"
music = "bgm_calm_night"
next_scene = "myroom_staytuned"

[[beat]]
speaker = "story"
line = "Start."
background = 7

[[beat]]
speaker = "Sophia"
line = "First line."

[[beat]]
speaker = "Sophia"
line = "Second line."

[[beat]]
kind = "end"

[[beat]]
kind = "leave"
)";

// Changes the first match only, in its own copy, so chapter_text stays whole for the next use. The
// text sought must be present: otherwise find gives npos and replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Tells the reloader what the test says changed, as the platform's watch tells it of a save.
class ToldWatch : public FileWatch {
public:
    void watch(const std::string& path) override { watched = path; }
    // Reads the flag and clears it in one step, so a change set once by a test is reported once
    // and not again on the next tick.
    bool take_change() override { return std::exchange(changed, false); }
    std::string watched;
    bool changed = false;
};

// Members are destroyed in reverse order, so the engine, declared last, goes before the platform,
// watch, files and trace it runs on. The folder stands first because chapter and files are
// initialised from its path.
struct ReloadRun {
    testing::TempFolder folder;
    fs::path chapter = folder.path() / "chapters" / "chapter_01.toml";
    DirectoryFileSource files{folder.path()};
    HeadlessPlatform headless;
    ToldWatch watch;
    std::ostringstream trace;
    std::unique_ptr<Engine> engine;

    // The files must be on disk before load_game_data reads them, and the platform's fields set
    // before the engine is built from it. The run is left with chapter 1 open and one tick done;
    // two taps from there bring up "First line.".
    explicit ReloadRun(bool developer) {
        fs::create_directories(chapter.parent_path());
        std::ofstream(chapter.parent_path() / "story.toml") << "chapters = [\"chapter_01.toml\"]\n";
        fs::copy_file(fs::path(SUMMER_ASSETS_DIR) / "chapters" / "cast.toml", chapter.parent_path() / "cast.toml");
        write(chapter_text);
        headless.assets = testing::story_test_assets();
        headless.save_dir = folder.path();
        headless.developer = developer;
        headless.files = &files;
        headless.watch = &watch;
        headless.trace.set_output(&trace);
        std::vector<std::string> faults;
        const auto data = load_game_data(files, headless.assets, headless.measure, faults);
        // The story must load without a fault here, or a fault seen after a reload could stem from
        // the setup.
        EXPECT_EQ(faults, std::vector<std::string>{});
        engine = std::make_unique<Engine>(headless.platform());
        assemble_game(*engine, data);
        engine->start();
        engine->change_scene("myroom_chapter_01");
        engine->tick();
    }

    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // a following reload reads it.
    void write(const std::string& text) const { std::ofstream(chapter, std::ios::binary) << text; }
    void tap() {
        const InputEvent event = InputEvent::tap(testing::blank_x, testing::blank_y);
        engine->tick({&event, 1});
    }
    void press_f5() {
        const InputEvent event = InputEvent::press(Key::f5);
        engine->tick({&event, 1});
    }
    // Dereferences the controller found, so it and line() may be called only while a chapter's
    // scene is open.
    ChapterController& chapter_on_show() { return *chapter_controller_in_scene(*engine); }
    std::string line() { return chapter_on_show().dialogue; }
    double frame() { return store_of(*engine).current_frame; }
    // Null when the engine has no such entity, which is what a run without developer mode expects.
    ChapterReloader* reloader() { return engine->find_as<ChapterReloader>("chapter_reload"); }
    // The texts of the last frame drawn.
    std::vector<std::string> texts_drawn() const {
        std::vector<std::string> texts;
        for (const DrawCall& call : headless.renderer.frame()) {
            if (call.kind == DrawCall::Kind::text) texts.push_back(call.text);
        }
        return texts;
    }
    // Matches a whole drawn text, not a part of one.
    bool drawn(const std::string& text) const {
        const auto texts = texts_drawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST(ChapterReload, NewTextPlaysOnFromTheSameFrame) {
    ReloadRun run(true);
    run.tap();
    run.tap();
    ASSERT_EQ(run.line(), "First line.");
    const double frame = run.frame();
    run.write(replaced(replaced(chapter_text, "First line.", "First line, mended."), "Second line.", "Second, mended."));
    run.press_f5();
    EXPECT_EQ(run.line(), "First line, mended.");
    EXPECT_EQ(run.chapter_on_show().character, "Sophia");
    EXPECT_EQ(run.frame(), frame);
    // The frame is cast to int because to_string on a double would write decimals: 2.0 would
    // become "2.000000" and the search would miss.
    EXPECT_NE(run.trace.str().find("reload by=key chapter=1 frame=" + std::to_string(static_cast<int>(frame)) +
                                   " result=ok speaker=\"Sophia\" line=\"First line, mended.\""),
              std::string::npos)
        << run.trace.str();
    // The line after the one on show is new as well, so the reload took the whole script and not
    // just the current line.
    run.tap();
    EXPECT_EQ(run.line(), "Second, mended.");
    // The scene opens the new script from then on.
    run.engine->change_scene("myroom_chapter_01");
    run.engine->tick();
    run.tap();
    run.tap();
    EXPECT_EQ(run.line(), "First line, mended.");
}

TEST(ChapterReload, AFaultKeepsTheOldTextAndStandsOverTheSceneUntilAReloadPasses) {
    ReloadRun run(true);
    run.tap();
    run.tap();
    struct Broken {
        const char* what;
        std::string text;
        std::string fault;
    };
    // One text cannot be parsed, the other parses but names a speaker outside the cast. The second
    // also mends "First line.", so a reload that took over part of a faulty file would show in
    // run.line().
    const std::vector<Broken> cases{
        {"a text not closed", replaced(chapter_text, "line = \"First line.\"", "line = \"First line, mended."),
         "chapter_01.toml:13: the text that begins here with \" is not closed on its line: end it with \" (a text of "
         "several lines goes between \"\"\" and \"\"\")"},
        {"a speaker the cast does not have",
         replaced(replaced(chapter_text, "First line.", "First line, mended."), "speaker = \"Sophia\"", "speaker = \"Sophie\""),
         "chapter_01.toml:12: unknown speaker 'Sophie' (speakers: story, player, Sophia, Chris, Alyssa, Peter, Jacob, "
         "Chandra, Anna, Isaac, Lily, Cory, Adam, Estella, Beth; the cast is in cast.toml)"},
    };
    for (const Broken& c : cases) {
        run.write(c.text);
        run.press_f5();
        EXPECT_EQ(run.line(), "First line.") << c.what;
        ASSERT_NE(run.reloader(), nullptr);
        EXPECT_EQ(run.reloader()->faults(), std::vector<std::string>{c.fault}) << c.what;
        EXPECT_TRUE(run.drawn(FaultPanel::title)) << c.what;
        // Cuts the file name off and searches from the first colon, as in ":13: the text that
        // begins here", so the message may write the path in another way.
        EXPECT_NE(run.headless.messages.str().find(c.fault.substr(c.fault.find(':'))), std::string::npos) << c.what;
    }
    EXPECT_NE(run.trace.str().find("result=faults faults=1"), std::string::npos);
    // The game goes on with the old text, the fault still on show.
    run.tap();
    EXPECT_EQ(run.line(), "Second line.");
    EXPECT_TRUE(run.drawn(FaultPanel::title));
    // Starts again from chapter_text, not from the broken text, so the file has no fault left when
    // F5 is pressed.
    run.write(replaced(chapter_text, "Second line.", "Second, mended."));
    run.press_f5();
    EXPECT_EQ(run.line(), "Second, mended.");
    EXPECT_EQ(run.reloader()->faults(), std::vector<std::string>{});
    EXPECT_FALSE(run.drawn(FaultPanel::title));
}

TEST(ChapterReload, TheWatchFollowsTheChapterOnShowAndAChangeReloads) {
    ReloadRun run(true);
    EXPECT_EQ(run.watch.watched, run.chapter.string());
    run.tap();
    run.tap();
    run.write(replaced(chapter_text, "First line.", "First line, saved."));
    // The flag and a tick without input stand in for a save, so the reload can only come from the
    // watch; the trace then says by=file instead of by=key.
    run.watch.changed = true;
    run.engine->tick();
    EXPECT_EQ(run.line(), "First line, saved.");
    EXPECT_NE(run.trace.str().find("reload by=file chapter=1"), std::string::npos);
    // A scene that is no chapter watches nothing, and its faults go with the chapter.
    run.write(replaced(chapter_text, "line = \"First line.\"", "line = \"First"));
    run.press_f5();
    // A fault must be held at this point, or finding none after the scene change would prove
    // nothing.
    ASSERT_EQ(run.reloader()->faults().size(), 1u);
    run.engine->change_scene("myroom_staytuned");
    run.engine->tick();
    EXPECT_EQ(run.watch.watched, "");
    EXPECT_EQ(run.reloader()->faults(), std::vector<std::string>{});
}

TEST(ChapterReload, WithoutDeveloperF5IsIgnoredAndNothingIsWatched) {
    ReloadRun run(false);
    run.tap();
    run.tap();
    run.write(replaced(chapter_text, "First line.", "First line, mended."));
    // Both triggers are offered in the same tick, the flagged change and F5, and neither may
    // reload.
    run.watch.changed = true;
    run.press_f5();
    EXPECT_EQ(run.line(), "First line.");
    EXPECT_EQ(run.reloader(), nullptr);
    EXPECT_EQ(run.watch.watched, "");
    EXPECT_NE(run.trace.str().find("key name=f5 ignored=not_developer"), std::string::npos);
    EXPECT_EQ(run.trace.str().find("reload"), std::string::npos);
}

}  // namespace
}  // namespace summer
