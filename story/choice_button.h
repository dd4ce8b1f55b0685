// The option buttons of a choice beat: `button_choice_a`, `_b` and `_c`, in a column, each drawing
// its label from the store. A tap on one is the player's pick.
#pragma once

#include <cstdint>
#include <string>

#include "platform/entity.h"

namespace summer {

// What a pick or Confirm removes: every choice button of every stacked set, and Confirm itself.
inline constexpr const char* default_choice_group = "default_choice";
// Ticks between a pick and its response line.
inline constexpr int response_delay_ticks = 10;

class ChoiceButton : public Entity {
public:
    explicit ChoiceButton(int option);  // 0 = A, 1 = B, 2 = C
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_draw(Renderer& renderer) override;
    int option() const { return m_option; }

private:
    int m_option;
    std::int64_t m_created_tick = 0;  // drawing only: the button eases in from there
};

// A caption in the style of the choice buttons: a black shadow, then white and silver on top.
void draw_button_caption(Renderer& renderer, double x, double y, const std::string& text, double alpha = 1);

}  // namespace summer
