// The real game in its own process: killed with SIGKILL at random beats it continues at the very
// place it had reached; keyboard play and the developer keys in a replay; preferences that outlive
// the process, and a damaged preferences file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

// What one run of the game printed, and how it ended.
struct GameRun {
    std::vector<std::string> out;
    std::string err;
    int status = 0;
};

// Runs the game on a replay; with `kill_at_beat` > 0 it is killed with SIGKILL as soon as that
// many beats have shown in its trace (the rest of what it wrote by then is read to the end).
GameRun run_game(const std::filesystem::path& folder, const std::string& replay, std::vector<std::string> extra = {},
             int kill_at_beat = 0) {
    const auto script = folder / "run.replay";
    std::ofstream(script) << replay;
    std::vector<std::string> args = {SUMMER_GAME_PROGRAM, "--offscreen", "--trace", "--seed", "7",
                                     "--assets", SUMMER_ASSETS_DIR, "--save-dir", (folder / "save").string(),
                                     "--replay", script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {{}, "no pipe", -1};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out_pipe[1], 1);
        ::dup2(err_pipe[1], 2);
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    GameRun run;
    FILE* out = ::fdopen(out_pipe[0], "r");
    char* line = nullptr;
    std::size_t capacity = 0;
    int beats = 0;
    bool killed = false;
    while (::getline(&line, &capacity, out) > 0) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        run.out.push_back(text);
        if (kill_at_beat > 0 && !killed && text.find(" beat chapter=") != std::string::npos && ++beats == kill_at_beat) {
            ::kill(child, SIGKILL);
            killed = true;
        }
    }
    std::free(line);
    std::fclose(out);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(err_pipe[0], buffer, sizeof buffer)) > 0) run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(err_pipe[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

// The messages a run printed, without the sound system's complaints about a missing device.
std::vector<std::string> game_messages(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("summerstory: ") && line.find("no sound") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

long tick_of(const std::string& line) { return std::stol(line.substr(0, line.find(' '))); }

// A field of a trace line: `name=value` or `name="text"`, as written.
std::string field(const std::string& line, const std::string& name) {
    const auto at = line.find(" " + name + "=");
    if (at == std::string::npos) return "";
    std::size_t start = at + name.size() + 2;
    if (line[start] != '"') return line.substr(start, line.find(' ', start) - start);
    std::size_t end = start + 1;
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    return line.substr(start, end - start + 1);
}

// The dumps of a run by the tick they were taken at: name=value lines, the tick line left out.
std::map<long, std::map<std::string, std::string>> dumps_of(const std::vector<std::string>& out) {
    std::map<long, std::map<std::string, std::string>> dumps;
    std::map<std::string, std::string>* current = nullptr;
    for (const auto& line : out) {
        if (line.starts_with("dump tick=")) {
            current = &dumps[std::stol(line.substr(10))];
        } else if (line == "end dump") {
            current = nullptr;
        } else if (current) {
            const auto eq = line.find('=');
            (*current)[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return dumps;
}

// Ticks that the reference run waits after its last step, dumping each: far longer than any
// response or timer of the story.
constexpr int settled_ticks = 120;

// New Game; the look stepped twice and confirmed; the name typed; then, again and again, a pick of
// option B (where a choice is up) and Space. So the replay reaches past the name and several
// picks into chapter 2, whatever the chapters say, with a dump after every tick.
std::string play_replay(bool dump_every_tick) {
    const std::string dump = dump_every_tick ? "dump\n" : "";
    std::string replay = "wait 1\ntap 400 300\nwait 1\ntap button_newgame\ntype Zoë\n" + dump;
    for (const char* step : {"key space", "key space", "tap player_look_choose", "tap player_look_choose",
                             "tap button_confirm_look"}) {
        replay += std::string(step) + "\n" + dump;
    }
    // A Space while a response is coming does nothing, so the pair also waits out every response.
    for (int i = 0; i < 160; ++i) replay += "key 2\n" + dump + "key space\n" + dump;
    // Then both runs wait: a response picked at the last steps still shows. The reference dumps
    // every tick of the wait until nothing is left to happen; a run that is to be killed never
    // ends on its own first, and a kill that comes late finds it somewhere in that wait.
    if (!dump_every_tick) return replay + "wait 1000000\nquit\n";
    for (int i = 0; i < settled_ticks; ++i) replay += "wait 1\n" + dump;
    return replay + "quit\n";
}

const char* const continue_replay = "wait 1\ntap 400 300\nwait 1\ntap button_continue\ndump\nquit\n";

TEST(GameProcess, KilledAtRandomBeatsItContinuesAtThePlaceItHadReachedAndTheSaveIsWhole) {
    testing::TempFolder work;
    std::filesystem::create_directories(work.path() / "reference");
    const GameRun reference = run_game(work.path() / "reference", play_replay(true));
    ASSERT_EQ(WEXITSTATUS(reference.status), 0) << reference.err;
    const auto states = dumps_of(reference.out);
    std::vector<std::string> beats;
    for (const auto& line : reference.out) {
        if (line.find(" beat chapter=") != std::string::npos) beats.push_back(line);
    }
    ASSERT_GT(beats.size(), 80u);
    ASSERT_NE(std::find_if(beats.begin(), beats.end(), [](const std::string& l) { return l.find("chapter=2") != std::string::npos; }),
              beats.end());
    int picks = 0;
    for (const auto& line : reference.out) picks += line.find(" pick chapter=1") != std::string::npos;
    ASSERT_GE(picks, 2);
    // The story had settled before the reference ended: a killed run, which only waits after the
    // same steps, writes no place later than the reference's last dump.
    const long last_dump = states.rbegin()->first;
    ASSERT_LT(tick_of(beats.back()), last_dump - settled_ticks / 2) << beats.back();

    std::mt19937 random(20261225);
    // From the first line after the name (beat 4) to the last beat of the replay.
    std::uniform_int_distribution<int> kill_point(4, static_cast<int>(beats.size()));
    const auto kept = work.path() / "reference" / "save";
    int restored = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const int at = kill_point(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " at beat " + std::to_string(at));
        const auto folder = work.path() / ("kill" + std::to_string(kill));
        std::filesystem::create_directories(folder / "save");
        // What the first run kept (text widths, pictures), so that each start is as quick as a
        // player's second one; its save and record stay behind.
        for (const auto& entry : std::filesystem::directory_iterator(kept)) {
            const auto name = entry.path().filename().string();
            if (name.ends_with(".ini")) continue;
            std::filesystem::copy(entry.path(), folder / "save" / name, std::filesystem::copy_options::recursive);
        }
        const GameRun killed = run_game(folder, play_replay(false), {}, at);
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << killed.err;

        // The save, where one was written, is whole.
        if (auto save = read_whole_file(folder / "save" / "savegame.ini")) {
            const IniDocument doc = IniDocument::parse(*save);
            for (const char* key : {"player_name", "current_chapter", "followers", "adam_love"}) {
                EXPECT_TRUE(doc.text("save1", key)) << key << " missing from the save";
            }
        }

        const GameRun next = run_game(folder, continue_replay);
        ASSERT_EQ(WEXITSTATUS(next.status), 0) << next.err;
        const auto after = dumps_of(next.out);
        ASSERT_EQ(after.size(), 1u);
        const auto& state = after.begin()->second;
        std::string resume;
        for (const auto& line : next.out) {
            if (line.find(" resume action=") != std::string::npos) resume = line;
        }
        // The killed run's own trace says what it had shown: the kill beat and the one before it.
        std::vector<std::string> shown;
        for (const auto& line : killed.out) {
            if (line.find(" beat chapter=") != std::string::npos) shown.push_back(line);
        }
        ASSERT_GE(shown.size(), static_cast<std::size_t>(at));
        if (resume.find("action=restored") == std::string::npos) {
            // Only between a chapter's end (its save written, the record gone) and the next
            // chapter's first record: Continue then opens the saved chapter at its start card.
            EXPECT_EQ(resume.find("action=ignored"), std::string::npos) << resume;
            EXPECT_EQ(state.at("frame"), "0");
            bool saved = false;
            for (const auto& line : killed.out) saved |= line.find(" save chapter=") != std::string::npos;
            EXPECT_TRUE(saved) << "no record and no save after beat " << at;
            continue;
        }
        ++restored;
        EXPECT_TRUE(game_messages(next.err).empty()) << next.err;
        const long from = std::stol(field(resume, "from_tick"));
        // No progress lost but the tick that was being played when the kill came.
        EXPECT_GE(from, tick_of(shown[static_cast<std::size_t>(at) - 2])) << resume;
        EXPECT_LE(from, tick_of(killed.out.back()));
        // The same place as the uninterrupted run had at that tick: every store field, the story
        // frame, the buttons on screen, and the line and speaker of the last beat shown.
        ASSERT_TRUE(states.contains(from)) << from;
        const auto& expected = states.at(from);
        for (const auto& [name, value] : expected) {
            if (name == "scene" || name == "master_volume" || name.starts_with("entity.notification")) continue;
            if (name.starts_with("entity.") && name.find("choice") == std::string::npos &&
                name.find("look") == std::string::npos) {
                continue;
            }
            EXPECT_EQ(state.contains(name) ? state.at(name) : "0", value) << name << " at tick " << from;
        }
        EXPECT_EQ(state.at("scene"), expected.at("scene"));
        // At a chapter's start card nothing is said yet.
        std::string last_beat = " speaker=\"\" line=\"\"";
        for (const auto& line : beats) {
            if (tick_of(line) <= from && expected.at("frame") != "0") last_beat = line;
        }
        EXPECT_EQ(field(resume, "speaker"), field(last_beat, "speaker"));
        EXPECT_EQ(field(resume, "line"), field(last_beat, "line"));
        EXPECT_EQ(field(resume, "frame"), expected.at("frame"));
    }
    EXPECT_GT(restored, 40);
}

std::vector<std::string> events_of(const GameRun& run, const std::string& event) {
    std::vector<std::string> found;
    for (const auto& line : run.out) {
        const auto at = line.find(' ');
        if (at != std::string::npos && line.compare(at + 1, event.size() + 1, event + " ") == 0) {
            found.push_back(line.substr(at + 1));
        }
    }
    return found;
}

TEST(GameProcess, KeysWorkTheMenuAndTheStoryAndTheDeveloperKeysNeedTheFlag) {
    // Space leaves the title, the arrows reach New Game and Return presses it, Space reads on,
    // the look is confirmed and the name typed, and 1 takes option A of the first choice.
    std::string replay = "wait 1\nkey space\nkey x\nkey down\nkey down\nkey return\nkey space\nkey space\n"
                         "tap button_confirm_look\ntype Sam\n";
    for (int i = 0; i < 30; ++i) replay += "key 1\nkey space\n";
    replay += "quit\n";
    for (bool developer : {false, true}) {
        testing::TempFolder folder;
        const GameRun run = run_game(folder.path(), replay, developer ? std::vector<std::string>{"--developer"}
                                                                       : std::vector<std::string>{});
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.err;
        const auto keys = events_of(run, "key");
        ASSERT_GE(keys.size(), 6u);
        EXPECT_EQ(keys[0], "key name=space");
        EXPECT_EQ(keys[1], developer ? "key name=x" : "key name=x ignored=not_developer");
        EXPECT_EQ(events_of(run, "save").size(), developer ? 1u : 0u);  // X saves only for a developer
        EXPECT_EQ(events_of(run, "focus"),
                  (std::vector<std::string>{"focus name=button_settings", "focus name=button_newgame"}));
        const auto scenes = events_of(run, "scene");
        ASSERT_GE(scenes.size(), 3u);
        EXPECT_EQ(scenes[2], "scene name=myroom_chapter_01");
        const auto beats = events_of(run, "beat");
        ASSERT_GT(beats.size(), 6u);
        EXPECT_NE(beats[0].find("frame=0"), std::string::npos);
        const auto picks = events_of(run, "pick");
        ASSERT_FALSE(picks.empty());
        EXPECT_NE(picks[0].find("option=a"), std::string::npos);
    }
}

TEST(GameProcess, PreferencesOutliveTheProcessAndADamagedFileFallsBackWithOneLine) {
    testing::TempFolder folder;
    const std::string open_settings = "wait 1\ntap 400 300\ntap button_settings\n";
    const GameRun first = run_game(folder.path(), open_settings + "tap button_music_volume_down\n"
                                                  "tap button_music_volume_down\ntap button_fullscreen\nquit\n");
    ASSERT_EQ(WEXITSTATUS(first.status), 0) << first.err;
    EXPECT_EQ(events_of(first, "preference").back(), "preference name=fullscreen value=1");
    // The next start begins where the first left off: one step up from 80 is 90.
    const GameRun second = run_game(folder.path(), open_settings + "tap button_music_volume_up\nquit\n");
    EXPECT_EQ(events_of(second, "preference"), (std::vector<std::string>{"preference name=music_volume value=90"}));
    EXPECT_TRUE(game_messages(second.err).empty()) << second.err;

    std::ofstream(folder.path() / "save" / "preferences.ini") << "[preferences]\nmusic_volume = loud\n";
    const GameRun third = run_game(folder.path(), open_settings + "tap button_music_volume_down\nquit\n");
    ASSERT_EQ(WEXITSTATUS(third.status), 0) << third.err;
    const auto said = game_messages(third.err);
    ASSERT_EQ(said.size(), 1u) << third.err;
    EXPECT_NE(said[0].find("preferences.ini:2: music_volume must be a whole number from 0 to 100"), std::string::npos);
    EXPECT_EQ(events_of(third, "preference"), (std::vector<std::string>{"preference name=music_volume value=90"}));
}

}  // namespace
}  // namespace summer
