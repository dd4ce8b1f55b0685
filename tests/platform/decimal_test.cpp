// The decimal reader and writer give what the standard library's from_chars and to_chars give,
// on the numbers the game writes and on a spread of awkward ones.
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace summer {
namespace {

// Uses the standard library as the reference for the game's own decimal code: shortest_decimal()
// must give the same text as to_chars, and parse_decimal() must accept, refuse and round as
// from_chars does under the limits set in standard_parse(). Hand-picked edge cases are joined by
// random doubles, and a last test sends random doubles through both functions and back.
std::string standard_shortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> standard_parse(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12abc" would
    // pass as 12 without the check on end. It also accepts "inf" and "nan", which the last
    // condition turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

TEST(Decimal, WritesAsToCharsDoes) {
    std::vector<double> values = {0.0, -0.0, 1, -1, 3.5, 347, 0.1, 0.3, 1.0 / 3, 2.0 / 3, 100, 1e15,
                                  1e16, 1e21, 1e22, 1e23, 123456789012345680.0, 0.001, 0.0001,
                                  1e-5, 1.5e-7, 5e-324, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(), -2.5e-300, 9007199254740993.0,
                                  0.000123, 12345.678, 1e100, 4.35, 0.15, 1000000, 1234567};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(23);
    for (int i = 0; i < 4000; ++i) {
        std::uint64_t bits = random();
        double value = 0;
        // Copying raw bits reaches the whole range of exponents; infinities and NaNs that turn up
        // are skipped.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        values.push_back(static_cast<double>(random() % 100000) / 100);  // scores and volumes
    }
    // Comparing text and not numbers keeps 0 and -0 apart.
    for (double value : values) EXPECT_EQ(shortest_decimal(value), standard_shortest(value)) << value;
}

TEST(Decimal, ReadsAsFromCharsDoes) {
    const char* texts[] = {"0", "-0", "12", "-12", "3.5", ".5", "5.", "-.5", "1e3", "1E-3", "2.5e+2",
                           "0001.50", "1e400", "-1e400", "1e-400", "4.9406564584124654e-324",
                           "", "-", ".", "e3", "1e", "1e+", "+1", " 1", "1 ", "0x10", "1.2.3",
                           "inf", "nan", "--1", "1e3.5", "١", "12abc", "9999999999999999999999"};
    for (const char* text : texts) EXPECT_EQ(parse_decimal(text), standard_parse(text)) << '"' << text << '"';
}

TEST(Decimal, WrittenNumbersReadBack) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        EXPECT_EQ(parse_decimal(shortest_decimal(value)), value);
    }
}

}  // namespace
}  // namespace summer
