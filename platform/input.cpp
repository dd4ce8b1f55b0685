// Key names as replay scripts and traces write them.
#include "platform/input.h"

#include <array>
#include <utility>

namespace summer {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 5> key_names{{
    {Key::z, "z"}, {Key::x, "x"}, {Key::c, "c"}, {Key::escape, "escape"}, {Key::back, "back"},
}};
}

std::optional<Key> key_from_name(std::string_view name) {
    for (const auto& [key, text] : key_names) {
        if (text == name) return key;
    }
    return std::nullopt;
}

std::string_view key_name(Key key) {
    for (const auto& [k, text] : key_names) {
        if (k == key) return text;
    }
    return "?";
}

}  // namespace summer
