// The prompt's own loop: draw, then take one scripted step or the player's events.
#include "platform/sdl/sdl_prompt.h"

#include <SDL.h>

#include <optional>

#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/text_entry.h"

namespace summer {

std::string SdlPrompt::ask(const std::string& message, const std::string& prefilled) {
    m_trace.emit("prompt", {TraceField::word("action", "open"), TraceField::text("message", message),
                            TraceField::text("prefilled", prefilled)});
    NameDialog dialog(message, prefilled);
    // The dialog is always drawn, also in a tick whose own frame the offscreen mode skips.
    const bool was_skipping = m_renderer.skipping();
    m_renderer.set_skipping(false);
    SDL_Texture* backdrop = m_screen.snapshot();
    const bool live = m_screen.has_window();
    if (live) start_text_entry();
    // Drawn and presented only when its picture changes (a key, a tap, the caret's blink) or the
    // window lost what it showed.
    std::optional<NameDialog::Look> shown;
    m_redraw = true;
    while (!dialog.done()) {
        NameDialog::Look look = dialog.look(m_frames);
        if (m_redraw || look != shown) {
            draw(dialog, backdrop);
            shown = std::move(look);
            m_redraw = false;
        }
        Step step = m_script ? m_script(dialog) : Step::none;
        if (step == Step::quit) {
            m_quit = true;
            dialog.cancel();
        } else if (step == Step::handled) {
            ++m_frames;  // one scripted step a frame
        } else if (!live || !handle_live_events(dialog)) {
            dialog.cancel();
        }
    }
    if (live) stop_text_entry();
    if (backdrop) SDL_DestroyTexture(backdrop);
    m_renderer.set_skipping(was_skipping);
    m_renderer.mark_outdated();  // the dialog was drawn over the game's last frame
    std::string answer = dialog.result();
    m_trace.emit("prompt", {TraceField::word("action", dialog.accepted() ? "accepted" : "cancelled"),
                            TraceField::text("text", answer)});
    return answer;
}

void SdlPrompt::draw(const NameDialog& dialog, void* backdrop) {
    m_renderer.begin_frame();
    // Around the screen the background goes on as it did under the game, darkened as the
    // dialog darkens the screen.
    m_renderer.draw_last_background();
    m_screen.shade_margins(0.45);
    m_screen.draw_snapshot(static_cast<SDL_Texture*>(backdrop));
    dialog.draw(m_renderer, m_measure, m_frames);
    m_renderer.end_frame();
    m_screen.present();
    if (m_frame_observer) m_frame_observer(Moment::shown);
}

bool SdlPrompt::handle_live_events(NameDialog& dialog) {
    auto* window = dynamic_cast<WindowScreen*>(&m_screen);
    // Asleep until an event comes or the caret blinks; the time asleep moves the caret's clock.
    const std::uint64_t blink = dialog.frames_to_blink(m_frames);
    const Uint64 asleep_from = SDL_GetTicks64();
    SDL_Event event;
    const bool woken = blink == 0 ? SDL_WaitEvent(&event) != 0
                                  : SDL_WaitEventTimeout(&event, static_cast<int>((blink * 1000 + 59) / 60)) != 0;
    m_asleep_ms += SDL_GetTicks64() - asleep_from;
    if (m_frame_observer) m_frame_observer(Moment::woken);
    const std::uint64_t asleep_frames = m_asleep_ms * 60 / 1000;
    m_frames += asleep_frames - m_asleep_frames;
    m_asleep_frames = asleep_frames;
    if (!woken) return true;
    do {
        switch (event.type) {
            case SDL_QUIT:
                m_quit = true;
                dialog.cancel();
                return true;
            case SDL_TEXTINPUT:
                dialog.type(event.text.text);
                break;
            case SDL_TEXTEDITING:
                dialog.set_preview(event.edit.text);
                break;
            case SDL_KEYDOWN:
                switch (event.key.keysym.sym) {
                    case SDLK_BACKSPACE: dialog.backspace(); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: dialog.accept(); break;
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: dialog.cancel(); break;
                    case SDLK_LEFT: dialog.caret_left(); break;
                    case SDLK_RIGHT: dialog.caret_right(); break;
                    case SDLK_HOME: dialog.caret_home(); break;
                    case SDLK_END: dialog.caret_end(); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && window) {
                    if (auto p = window->window_to_logical(event.button.x, event.button.y)) dialog.tap(p->x, p->y);
                }
                break;
            case SDL_FINGERDOWN:
                if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && window) {
                    if (auto p = window->normalised_to_logical(event.tfinger.x, event.tfinger.y)) {
                        dialog.tap(p->x, p->y);
                    }
                }
                break;
            case SDL_WINDOWEVENT:
                if (window && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window->update_size();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    m_redraw = true;
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (window) window->reset_canvas();
                m_renderer.reload_textures();
                m_redraw = true;
                break;
            default:
                break;
        }
        if (dialog.done()) return true;
    } while (SDL_PollEvent(&event));
    return true;
}

}  // namespace summer
