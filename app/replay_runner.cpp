// Running replay commands.
#include "app/replay_runner.h"

#include <algorithm>
#include <iterator>

#include "app/state_dump.h"
#include "platform/engine.h"
#include "platform/sdl/name_dialog.h"
#include "platform/sdl/screen.h"

namespace summer {

namespace {

// A play command reads at a steady pace: one tap every 12 ticks, so that a response (10 ticks
// after its pick) has always shown before the next tap. Taps go to a point of the story screen
// that no button covers; a chapter that has not ended after this many taps never will.
constexpr int play_interval = 12;
constexpr double play_tap_x = 400;
constexpr double play_tap_y = 590;
constexpr int play_most_taps = 5000;
constexpr const char* confirm_button = "button_confirm_look";
// In the order of the letters a, b, c: play_step takes the index from the picked letter.
constexpr const char* choice_buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};

}  // namespace

// The commands, source name and folder become the runner's own. The engine, screen and output
// stream are held by reference and must outlive it.
ReplayRunner::ReplayRunner(std::vector<ReplayCommand> commands, std::string source, Engine& engine,
                           Screen& screen, std::filesystem::path shots_dir, std::ostream& out)
    : m_commands(std::move(commands)), m_source(std::move(source)), m_engine(engine),
      m_screen(screen), m_shots_dir(std::move(shots_dir)), m_out(out) {}

// Setting m_error is what makes failed() true, and nothing clears it, so next() and prompt_step()
// both refuse to go on from here. The message starts with the script's name and the command's
// line.
void ReplayRunner::fail(const ReplayCommand& command, const std::string& message) {
    m_error = m_source + ":" + std::to_string(command.line) + ": " + message;
}

bool ReplayRunner::shot(const ReplayCommand& command) {
    std::string name = command.text;
    // The ending may be left out in the script: "intro" and "intro.png" write the same file.
    if (!name.ends_with(".png")) name += ".png";
    std::string error;
    if (!m_screen.save_png(m_shots_dir / name, error)) {
        fail(command, error);
        return false;
    }
    // Counts saved pictures only; a failed save has returned above.
    ++m_shots;
    return true;
}

bool ReplayRunner::expect(const ReplayCommand& command) {
    const std::string miss = unmet_expectation(command, m_engine, m_story);
    if (!miss.empty()) fail(command, miss);
    return miss.empty();
}

// Adds a tap only when it returns true, so a caller may try one kind after another on the same
// inputs. A box with the corners (100, 200) and (300, 260) is tapped at (200, 230).
bool ReplayRunner::tap_entity(const std::string& kind, std::vector<InputEvent>& inputs) {
    Entity* entity = m_engine.topmost(kind);
    if (!entity) return false;
    auto box = m_engine.bounds(*entity);
    if (!box) return false;
    inputs.push_back(InputEvent::tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2));
    return true;
}

// Confirms the look where the chooser stands, picks the next option where choice buttons stand,
// and taps the story on everywhere else, until the chapter's leave beat opens another scene.
std::optional<ReplayRunner::Status> ReplayRunner::play_step(std::vector<InputEvent>& inputs) {
    // Needs m_play to be set. The reference points into it, so nothing may use play after the
    // reset below.
    Playing& play = *m_play;
    // A changed scene name is the sign that the chapter is over. Returning nothing rather than a
    // status lets next() go on to the following command within the same tick.
    if (m_engine.ended() || m_engine.scene() != play.scene) {
        m_play.reset();
        return std::nullopt;
    }
    // Counts steps that confirm or choose as well as plain taps. Step 5000 is still made; the one
    // after it fails, so a chapter that hangs can't keep the replay running for ever.
    if (++play.taps > play_most_taps) {
        fail(play.command, "play: the chapter in scene " + play.scene + " did not end after " +
                               std::to_string(play_most_taps) + " taps");
        return Status::failed;
    }
    // This tick carries the tap and 11 quiet ones follow, which makes the 12 of the interval.
    m_wait = play_interval - 1;
    if (tap_entity(confirm_button, inputs)) return Status::tick;
    const bool choosing = std::any_of(std::begin(choice_buttons), std::end(choice_buttons),
                                      [&](const char* kind) { return m_engine.topmost(kind) != nullptr; });
    if (choosing) {
        const std::string& picks = play.command.text;
        // The last letter serves for all further choices: with picks "ab", the choices get a, b,
        // b, b. There must be at least one letter.
        const char letter = picks[std::min(play.picked, picks.size() - 1)];
        // Counted before the tap is tried, so that the message below numbers the choices from 1.
        ++play.picked;
        if (!tap_entity(choice_buttons[letter - 'a'], inputs)) {
            fail(play.command, "play: choice " + std::to_string(play.picked) + " in scene " + play.scene +
                                   " has no option " + std::string(1, letter));
            return Status::failed;
        }
        return Status::tick;
    }
    inputs.push_back(InputEvent::tap(play_tap_x, play_tap_y));
    return Status::tick;
}

// The order matters: a failure stops everything, then a running wait uses up its ticks, then a
// play under way gives its input, and only then is the script read on. Each return of tick stands
// for exactly one tick of the game.
ReplayRunner::Status ReplayRunner::next(std::vector<InputEvent>& inputs) {
    if (failed()) return Status::failed;
    if (m_wait > 0) {
        --m_wait;
        return Status::tick;
    }
    if (m_play) {
        if (auto status = play_step(inputs)) return *status;
    }
    while (m_next < m_commands.size()) {
        // m_next moves on before the command runs. If its input opens the name prompt,
        // prompt_step() then starts with the command after it.
        const ReplayCommand& command = m_commands[m_next++];
        using Kind = ReplayCommand::Kind;
        switch (command.kind) {
            case Kind::tap_point:
                inputs.push_back(InputEvent::tap(command.x, command.y));
                return Status::tick;
            case Kind::tap_name: {
                // Looked up here as well as in tap_entity, so that a missing entity and one
                // without bounds get different messages.
                Entity* entity = m_engine.topmost(command.text);
                if (!entity) {
                    fail(command, "no entity '" + command.text + "' in scene " + m_engine.scene());
                    return Status::failed;
                }
                if (!tap_entity(command.text, inputs)) {
                    fail(command, "entity '" + command.text + "' has no sprite to tap");
                    return Status::failed;
                }
                return Status::tick;
            }
            case Kind::play:
                // Keeps a copy of the command and the scene's name as it is now, against which
                // later steps notice the change. The first step is made at once, in this same
                // tick.
                m_play = Playing{command, m_engine.scene()};
                if (auto status = play_step(inputs)) return *status;
                break;
            case Kind::key:
                inputs.push_back(InputEvent::press(command.key));
                return Status::tick;
            case Kind::scroll:
                inputs.push_back(InputEvent::scroll(command.y));
                return Status::tick;
            case Kind::type:
                // Takes no tick: the answer is kept until a prompt opens, and a second type before
                // then replaces it.
                m_answer = command.text;
                break;
            case Kind::wait:
                if (command.ticks == 0) break;
                // The tick returned here is the first of the wait: wait 3 leaves 2 for the calls
                // to come. wait 0 has gone on to the next command without a tick.
                m_wait = command.ticks - 1;
                return Status::tick;
            case Kind::shot:
                if (!shot(command)) return Status::failed;
                break;
            case Kind::dump:
                m_out << dump_state(m_engine) << std::flush;
                break;
            case Kind::expect:
                if (!expect(command)) return Status::failed;
                break;
            case Kind::quit:
                // Skips whatever the script still holds, so finished() is true from now on and
                // another call ends the same way.
                m_next = m_commands.size();
                return Status::finished;
        }
    }
    return Status::finished;
}

// Looks ahead from m_next without running anything, so ask it after next() has given the tick. For
// wait 3 and then shot, the first two ticks answer false, and the third, with m_wait at 0, finds
// the shot and answers true.
bool ReplayRunner::frame_wanted() const {
    if (m_wait > 0 || m_play) return false;
    for (std::size_t i = m_next; i < m_commands.size(); ++i) {
        switch (m_commands[i].kind) {
            case ReplayCommand::Kind::shot:
            case ReplayCommand::Kind::tap_point:
            case ReplayCommand::Kind::tap_name:
            case ReplayCommand::Kind::key:
            case ReplayCommand::Kind::scroll:
                return true;
            case ReplayCommand::Kind::wait:
                // The last tick of a wait is the one that counts.
                if (m_commands[i].ticks > 0) return false;
                break;
            case ReplayCommand::Kind::quit:
                return false;
            case ReplayCommand::Kind::type:
            case ReplayCommand::Kind::dump:
            case ReplayCommand::Kind::expect:
            // None of these looks at the picture, so the command after them decides.
            case ReplayCommand::Kind::play:
                break;
        }
    }
    return false;
}

void ReplayRunner::answer(NameDialog& dialog, const std::string& text) {
    // Puts the caret behind the offered name, so that the backspaces can clear all of it; the loop
    // runs until the text is empty.
    dialog.caret_end();
    while (!dialog.text().empty()) dialog.backspace();
    dialog.type(text);
    dialog.accept();
}

// Reads the same script through the same m_next as next(), one command a step, so a command used
// up here is not run again once the prompt has closed.
SdlPrompt::Step ReplayRunner::prompt_step(NameDialog& dialog) {
    using Step = SdlPrompt::Step;
    if (failed()) return Step::quit;
    // An answer given before the prompt opened comes first, and is cleared so that it does not
    // answer the next prompt too.
    if (m_answer) {
        answer(dialog, *m_answer);
        m_answer.reset();
        return Step::handled;
    }
    // A count of its own, apart from m_wait: steps of the prompt do not use up ticks the game
    // still has to wait.
    if (m_prompt_wait > 0) {
        --m_prompt_wait;
        return Step::handled;
    }
    // A play command reads on: the name stays as the prompt offers it.
    if (m_play) {
        dialog.accept();
        return Step::handled;
    }
    // The script has nothing more to say to the dialog, which is told apart from a step that was
    // handled.
    if (m_next >= m_commands.size()) return Step::none;
    const ReplayCommand& command = m_commands[m_next++];
    using Kind = ReplayCommand::Kind;
    switch (command.kind) {
        case Kind::type:
            answer(dialog, command.text);
            return Step::handled;
        case Kind::shot:
            // A failed shot has set the error, so after the prompt quits, next() reports the
            // failure. A missed expectation below does the same.
            return shot(command) ? Step::handled : Step::quit;
        case Kind::wait:
            // This step is the first of the wait. Unlike in next(), a wait of 0 still takes one
            // step.
            m_prompt_wait = command.ticks > 0 ? command.ticks - 1 : 0;
            return Step::handled;
        case Kind::dump:
            m_out << dump_state(m_engine) << std::flush;
            return Step::handled;
        case Kind::expect:
            return expect(command) ? Step::handled : Step::quit;
        case Kind::key:
            // Other keys do nothing to the dialog but still use up a step.
            if (command.key == Key::escape || command.key == Key::back) dialog.cancel();
            return Step::handled;
        case Kind::tap_point:
            dialog.tap(command.x, command.y);
            return Step::handled;
        case Kind::scroll:
            return Step::handled;
        case Kind::tap_name:
            // Entities belong to the scene behind the dialog, so a tap by name stops the replay
            // instead of reaching past the prompt.
            fail(command, "tap " + command.text + " while the name prompt is open (answer it with type)");
            return Step::quit;
        case Kind::play:
            fail(command, "play while the name prompt is open (answer it with type)");
            return Step::quit;
        case Kind::quit:
            // Ends the whole script and not just the prompt: next() will find no command left.
            m_next = m_commands.size();
            return Step::quit;
    }
    return Step::handled;
}

}  // namespace summer
