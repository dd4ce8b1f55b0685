// What each pick does: one row per choice beat, keyed by chapter number and story frame, with a
// cell per option (a score change with its notification, no change, or an option not offered).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace summer {

struct OptionEffect {
    bool offered = true;            // false: the beat has no such option
    std::string_view field;         // the store field changed; empty for no change
    double change = 0;
    std::string_view notification;  // the popup's text; empty for none
};

struct EffectsRow {
    int chapter = 0;
    int frame = 0;
    std::array<OptionEffect, 3> options;  // A, B, C
    int option_count() const { return options[2].offered ? 3 : 2; }
};

std::span<const EffectsRow> effects_table();
const EffectsRow* find_effects(int chapter, int frame);
// The cell of an option (0 = A); nothing where the table has no row or the option is not offered.
std::optional<OptionEffect> find_effect(double chapter, double frame, int option);

}  // namespace summer
