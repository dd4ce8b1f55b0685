// The quick bar of the story screen: History, Skip and Auto in the bottom-left corner, clear of
// the dialogue box, the choice buttons and the bottom-right corner. A tap on one of its buttons
// reaches that button alone, so it never moves the story on.
#pragma once

#include "platform/entity.h"

namespace summer {

class QuickBarButton : public Entity {
public:
    enum class Action { history, skip, autoplay };
    explicit QuickBarButton(Action action);
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_tick() override;

    // The bar's place: a row of buttons from the left edge, its bottom 8 px above the screen's.
    static constexpr double bar_x = 8, bar_y = 548, button_width = 96, gap = 6;

private:
    Action m_action;
};

// The three buttons, made with a chapter scene.
void add_quick_bar(Engine& engine);

}  // namespace summer
