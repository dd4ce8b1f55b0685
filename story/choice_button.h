// The option buttons of a choice beat: `button_choice_a`, `_b` and `_c`, in a column, each drawing
// its label from the store. A tap on one is the player's pick.
#pragma once

#include <cstdint>
#include <string>
#include <memory>

#include "platform/entity.h"

namespace summer {

struct ChapterScript;
struct OptionEffect;

// What a pick or Confirm removes: every choice button of every stacked set, and Confirm itself.
inline constexpr const char* default_choice_group = "default_choice";
// The buttons' kinds, in the order of their options.
inline constexpr const char* choice_button_kinds[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
// Ticks between a pick and its response line.
inline constexpr int response_delay_ticks = 10;

class ChoiceButton : public Entity {
public:
    // 0 = A, 1 = B, 2 = C, of a choice of this chapter's script.
    ChoiceButton(int option, std::shared_ptr<const ChapterScript> script);
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_draw(Renderer& renderer) override;
    std::string spoken() const override;
    int still_ticks() const override;
    int option() const { return m_option; }
    // The chapter read again: a pick takes the new script's effect.
    void take_script(std::shared_ptr<const ChapterScript> script) { m_script = std::move(script); }

private:
    // The effect of this option at the store's chapter and frame, if the script has a choice there.
    const OptionEffect* effect_now() const;
    const std::string& label() const;
    std::int64_t ease_start() const;  // the tick this button starts easing in on

    int m_option;
    std::int64_t m_created_tick = 0;  // drawing only: the button eases in from there
    std::shared_ptr<const ChapterScript> m_script;
};

// A caption in the style of the choice buttons: a black shadow, then white and silver on top.
void draw_button_caption(Renderer& renderer, double x, double y, const std::string& text, double alpha = 1);

}  // namespace summer
