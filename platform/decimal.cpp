// Reading with strtod and writing with printf, both correctly rounded in the "C" locale the
// game runs in; the text is checked first, since strtod takes more forms than the files allow.
#include "platform/decimal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace summer {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// [-] digits [. digits] [(e|E) [+|-] digits], with a digit before or after the point.
bool is_decimal(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

}  // namespace

std::optional<double> parse_decimal(std::string_view text) {
    if (!is_decimal(text)) return std::nullopt;
    const std::string terminated(text);
    errno = 0;
    const double value = std::strtod(terminated.c_str(), nullptr);
    // Too large or too small to be a double (a tiny number that is not zero, read as zero), as
    // std::from_chars also says; a subnormal number is a number.
    if (!std::isfinite(value) || (errno == ERANGE && value == 0)) return std::nullopt;
    return value;
}

std::string shortest_decimal(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // A whole number of at most five digits is its digits: no scientific form is shorter. Most of
    // what the game writes (scores, counts, frames) is one.
    if (std::fabs(value) < 100000 && value == std::trunc(value)) return std::to_string(static_cast<int>(value));
    // The fewest significant digits that read back as the value: printf rounds correctly, so the
    // first precision that round-trips gives the digits std::to_chars chooses.
    char buffer[40];
    for (int precision = 0; precision <= 16; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // buffer is [-]d[.ddd]e(+|-)xx: split it into its digits and its exponent.
    std::string_view scientific(buffer);
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number: of the forms this long, the exact one is the nearest.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
        fixed = whole;
    } else if (exponent >= 0) {
        const auto point = static_cast<std::size_t>(exponent) + 1;
        fixed = digits.substr(0, point) + "." + digits.substr(point);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string exponent_text = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponent_text.size() < 2) exponent_text.insert(0, 1, '0');
    std::string sci = digits.substr(0, 1);
    if (count > 1) sci += "." + digits.substr(1);
    sci += (exponent < 0 ? "e-" : "e+") + exponent_text;

    // Fixed wins a tie.
    std::string shortest = fixed.size() <= sci.size() ? fixed : sci;
    return negative ? "-" + shortest : shortest;
}

}  // namespace summer
