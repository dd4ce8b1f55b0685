// Notification popups, which rise from a fixed point, fade and disappear, and the follower gain
// that raises one.
#pragma once

#include <string>

#include "platform/entity.h"

namespace summer {

// Draws the message that was `store.notification_message` when it was raised, at its own height
// and alpha: a later message does not overwrite one the player has not read yet. A popup raised
// while another is still close to the start point is drawn a row lower, so that both can be read;
// its course is the same.
class Notification : public Entity {
public:
    Notification();
    void on_create() override;
    void on_tick() override;
    void on_draw(Renderer& renderer) override;

    const std::string& message() const { return m_message; }
    int row() const { return m_row; }

    static constexpr double start_x = 300;
    static constexpr double start_y = 500;
    static constexpr double row_height = 24;

private:
    std::string m_message;
    int m_row = 0;  // rows below its course that it is drawn at
};

// Sets the message and raises a popup.
void notify(Engine& engine, const std::string& message);

// Adds a rounded random 1 to 5 plus the popularity to the followers and reports the gain.
void gain_random_followers(Engine& engine);

}  // namespace summer
