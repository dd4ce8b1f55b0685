// Running replay commands.
#include "app/replay_runner.h"

#include "app/state_dump.h"
#include "platform/engine.h"
#include "platform/sdl/name_dialog.h"
#include "platform/sdl/screen.h"

namespace summer {

ReplayRunner::ReplayRunner(std::vector<ReplayCommand> commands, std::string source, Engine& engine,
                           Screen& screen, std::filesystem::path shots_dir, std::ostream& out)
    : m_commands(std::move(commands)), m_source(std::move(source)), m_engine(engine),
      m_screen(screen), m_shots_dir(std::move(shots_dir)), m_out(out) {}

void ReplayRunner::fail(const ReplayCommand& command, const std::string& message) {
    m_error = m_source + ":" + std::to_string(command.line) + ": " + message;
}

bool ReplayRunner::shot(const ReplayCommand& command) {
    std::string name = command.text;
    if (!name.ends_with(".png")) name += ".png";
    std::string error;
    if (!m_screen.save_png(m_shots_dir / name, error)) {
        fail(command, error);
        return false;
    }
    ++m_shots;
    return true;
}

ReplayRunner::Status ReplayRunner::next(std::vector<InputEvent>& inputs) {
    if (failed()) return Status::failed;
    if (m_wait > 0) {
        --m_wait;
        return Status::tick;
    }
    while (m_next < m_commands.size()) {
        const ReplayCommand& command = m_commands[m_next++];
        using Kind = ReplayCommand::Kind;
        switch (command.kind) {
            case Kind::tap_point:
                inputs.push_back(InputEvent::tap(command.x, command.y));
                return Status::tick;
            case Kind::tap_name: {
                Entity* entity = m_engine.topmost(command.text);
                if (!entity) {
                    fail(command, "no entity '" + command.text + "' in scene " + m_engine.scene());
                    return Status::failed;
                }
                auto box = m_engine.bounds(*entity);
                if (!box) {
                    fail(command, "entity '" + command.text + "' has no sprite to tap");
                    return Status::failed;
                }
                inputs.push_back(InputEvent::tap(((*box)[0] + (*box)[2]) / 2, ((*box)[1] + (*box)[3]) / 2));
                return Status::tick;
            }
            case Kind::key:
                inputs.push_back(InputEvent::press(command.key));
                return Status::tick;
            case Kind::type:
                m_answer = command.text;
                break;
            case Kind::wait:
                if (command.ticks == 0) break;
                m_wait = command.ticks - 1;
                return Status::tick;
            case Kind::shot:
                if (!shot(command)) return Status::failed;
                break;
            case Kind::dump:
                m_out << dump_state(m_engine) << std::flush;
                break;
            case Kind::quit:
                m_next = m_commands.size();
                return Status::finished;
        }
    }
    return Status::finished;
}

bool ReplayRunner::frame_wanted() const {
    if (m_wait > 0) return false;
    for (std::size_t i = m_next; i < m_commands.size(); ++i) {
        switch (m_commands[i].kind) {
            case ReplayCommand::Kind::shot:
            case ReplayCommand::Kind::tap_point:
            case ReplayCommand::Kind::tap_name:
            case ReplayCommand::Kind::key:
                return true;
            case ReplayCommand::Kind::wait:
                // The last tick of a wait is the one that counts.
                if (m_commands[i].ticks > 0) return false;
                break;
            case ReplayCommand::Kind::quit:
                return false;
            case ReplayCommand::Kind::type:
            case ReplayCommand::Kind::dump:
                break;
        }
    }
    return false;
}

void ReplayRunner::answer(NameDialog& dialog, const std::string& text) {
    dialog.caret_end();
    while (!dialog.text().empty()) dialog.backspace();
    dialog.type(text);
    dialog.accept();
}

SdlPrompt::Step ReplayRunner::prompt_step(NameDialog& dialog) {
    using Step = SdlPrompt::Step;
    if (failed()) return Step::quit;
    if (m_answer) {
        answer(dialog, *m_answer);
        m_answer.reset();
        return Step::handled;
    }
    if (m_prompt_wait > 0) {
        --m_prompt_wait;
        return Step::handled;
    }
    if (m_next >= m_commands.size()) return Step::none;
    const ReplayCommand& command = m_commands[m_next++];
    using Kind = ReplayCommand::Kind;
    switch (command.kind) {
        case Kind::type:
            answer(dialog, command.text);
            return Step::handled;
        case Kind::shot:
            return shot(command) ? Step::handled : Step::quit;
        case Kind::wait:
            m_prompt_wait = command.ticks > 0 ? command.ticks - 1 : 0;
            return Step::handled;
        case Kind::dump:
            m_out << dump_state(m_engine) << std::flush;
            return Step::handled;
        case Kind::key:
            if (command.key == Key::escape || command.key == Key::back) dialog.cancel();
            return Step::handled;
        case Kind::tap_point:
            dialog.tap(command.x, command.y);
            return Step::handled;
        case Kind::tap_name:
            fail(command, "tap " + command.text + " while the name prompt is open (answer it with type)");
            return Step::quit;
        case Kind::quit:
            m_next = m_commands.size();
            return Step::quit;
    }
    return Step::handled;
}

}  // namespace summer
