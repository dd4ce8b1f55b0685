// A title image that breathes: its scale grows by 0.001 a tick past an upper bound, then shrinks
// past a lower bound, and again.
#pragma once

#include "platform/entity.h"

namespace summer {

class PulsingTitle : public Entity {
public:
    PulsingTitle(std::string kind, std::string sprite_name, double lower, double upper);
    void on_tick() override;

    double grow = 0;  // 0 while growing, 1 while shrinking

private:
    double m_lower;
    double m_upper;
};

}  // namespace summer
