// The quick bar of the story screen: History, Skip and Auto in the bottom-left corner, clear of
// the dialogue box, the choice buttons and the bottom-right corner. A tap on one of its buttons
// reaches that button alone, so it never moves the story on.
#pragma once

#include <string>

#include "platform/entity.h"

namespace summer {

class QuickBarButton : public Entity {
public:
    enum class Action { history, skip, autoplay };
    explicit QuickBarButton(Action action);
    void on_create() override;
    void on_tap(double x, double y) override;
    void on_tick() override;
    int still_ticks() const override;

    // The bar's place: a row of buttons from the left edge, its bottom 8 px above the screen's.
    static constexpr double bar_x = 8, bar_y = 548, button_width = 96, gap = 6;

private:
    // The sprite (none while it is hidden) and frame the story's state asks for.
    struct Look {
        std::string sprite;
        int frame = 0;
    };
    Look look_now() const;

    Action m_action;
};

// The three buttons, made with a chapter scene.
void add_quick_bar(Engine& engine);

}  // namespace summer
