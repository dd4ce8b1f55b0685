// The game's random source: a Mersenne Twister, seeded from the clock unless a seed is given.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "platform/services.h"

namespace summer {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::optional<std::uint64_t> seed = std::nullopt);
    double uniform(double low, double high) override;

private:
    std::mt19937_64 m_engine;
};

}  // namespace summer
