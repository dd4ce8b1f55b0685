// Plays a replay script into the game: each tap or key is one tick with that input, wait N is N
// ticks without input, shot, dump and expect act between ticks (a missed expectation stops the
// replay), type answers the next name prompt, play reads the chapter on screen through to the
// next scene. While
// the prompt is open its own loop asks the runner for steps, so shot, wait, type, key, tap and dump
// act on the open dialog.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/replay_expect.h"
#include "app/replay_script.h"
#include "platform/input.h"
#include "platform/sdl/sdl_prompt.h"

namespace summer {

class Engine;
class Screen;
class NameDialog;

class ReplayRunner {
public:
    ReplayRunner(std::vector<ReplayCommand> commands, std::string source, Engine& engine,
                 Screen& screen, std::filesystem::path shots_dir, std::ostream& out);

    enum class Status { tick, finished, failed };
    // What expect line and expect speaker read; without it they find no story on screen.
    void set_story_view(StoryView story) { m_story = std::move(story); }

    // Runs the commands that need no tick, then gives the inputs of the next tick.
    Status next(std::vector<InputEvent>& inputs);
    // One step of the open name prompt.
    SdlPrompt::Step prompt_step(NameDialog& dialog);

    // Whether anyone will see the frame of the tick just given: a shot comes next, or an input
    // that may open the name prompt over it. Offscreen, the other frames are not drawn.
    bool frame_wanted() const;

    // How many of the coming ticks the replay gives no input and does nothing between (the rest
    // of a wait, or of the pause between the taps of a play).
    int quiet_ticks() const { return m_wait; }

    bool failed() const { return !m_error.empty(); }
    bool finished() const { return m_next >= m_commands.size() && m_wait == 0; }
    // Nothing is left to do but end: no wait, and the next command is quit or there is none.
    bool only_quit_left() const {
        return m_wait == 0 && (m_next >= m_commands.size() || m_commands[m_next].kind == ReplayCommand::Kind::quit);
    }
    const std::string& error() const { return m_error; }
    int shots_taken() const { return m_shots; }

private:
    // A play command under way: the chapter it reads, the picks and how many are made.
    struct Playing {
        ReplayCommand command;
        std::string scene;
        std::size_t picked = 0;
        int taps = 0;
    };
    // The next input of a play command; nothing once the scene has changed (the command is done).
    std::optional<Status> play_step(std::vector<InputEvent>& inputs);
    // A tap at the middle of the topmost entity of a kind; false if there is none with a sprite.
    bool tap_entity(const std::string& kind, std::vector<InputEvent>& inputs);
    bool shot(const ReplayCommand& command);
    bool expect(const ReplayCommand& command);
    void fail(const ReplayCommand& command, const std::string& message);
    static void answer(NameDialog& dialog, const std::string& text);

    std::vector<ReplayCommand> m_commands;
    std::string m_source;
    Engine& m_engine;
    Screen& m_screen;
    std::filesystem::path m_shots_dir;
    std::ostream& m_out;
    StoryView m_story;
    std::size_t m_next = 0;
    int m_wait = 0;         // ticks still to wait
    int m_prompt_wait = 0;  // prompt frames still to wait
    std::optional<std::string> m_answer;  // a type before the prompt opened
    std::optional<Playing> m_play;
    std::string m_error;
    int m_shots = 0;
};

}  // namespace summer
