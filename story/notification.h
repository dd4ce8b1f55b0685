// Notification popups, which rise from a fixed point, fade and disappear, and the follower gain
// that raises one.
#pragma once

#include "platform/entity.h"

namespace summer {

// Draws `store.notification_message`, the one text all popups share, at its own height and alpha.
class Notification : public Entity {
public:
    Notification();
    void on_create() override;
    void on_tick() override;
    void on_draw(Renderer& renderer) override;
};

// Sets the message and raises a popup.
void notify(Engine& engine, const std::string& message);

// Adds a rounded random 1 to 5 plus the popularity to the followers and reports the gain.
void gain_random_followers(Engine& engine);

}  // namespace summer
