// How the game compares numbers: values closer than 0.00001 count as equal, so that repeated steps
// of 0.001, 0.005 or 0.02 land exactly on their bounds.
#pragma once

#include <cmath>

namespace summer {

inline constexpr double number_tolerance = 0.00001;

inline bool same_number(double a, double b) { return std::fabs(a - b) < number_tolerance; }
inline bool above(double a, double b) { return a > b && !same_number(a, b); }
inline bool below(double a, double b) { return a < b && !same_number(a, b); }

}  // namespace summer
