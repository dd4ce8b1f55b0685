// Uniform reals for follower gains and anything else the game draws by chance.
#include "platform/seeded_random.h"

#include <chrono>

namespace summer {

SeededRandom::SeededRandom(std::optional<std::uint64_t> seed)
    : m_engine(seed ? *seed
                    : static_cast<std::uint64_t>(
                          std::chrono::steady_clock::now().time_since_epoch().count())) {}

double SeededRandom::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_engine);
}

}  // namespace summer
