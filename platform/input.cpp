// Key names as replay scripts and traces write them.
#include "platform/input.h"

#include <array>
#include <string>
#include <utility>

namespace summer {

namespace {
// Translates between keys and their script names in both directions by walking one table, so a
// name from key_name reads back as the same key. The count is part of the type: a new pair needs
// it raised, and a count above the pairs listed would add an empty name for Key::z.
constexpr std::array<std::pair<Key, std::string_view>, 22> key_names{{
    {Key::z, "z"},         {Key::x, "x"},       {Key::c, "c"},       {Key::escape, "escape"},
    {Key::back, "back"},   {Key::space, "space"}, {Key::enter, "return"}, {Key::one, "1"},
    {Key::two, "2"},       {Key::three, "3"},   {Key::up, "up"},     {Key::down, "down"},
    {Key::left, "left"},   {Key::right, "right"}, {Key::page_up, "page_up"}, {Key::page_down, "page_down"},
    {Key::tab, "tab"},     {Key::ctrl, "ctrl"}, {Key::ctrl_up, "ctrl_up"}, {Key::a, "a"},
    {Key::v, "v"},
    {Key::f5, "f5"},
}};
}

std::optional<Key> key_from_name(std::string_view name) {
    for (const auto& [key, text] : key_names) {
        // The match is exact, case included; Key::enter is found as "return", not "enter".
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

std::string_view key_names_list() {
    // Built once, on the first call, and static so that the returned view stays valid.
    static const std::string list = [] {
        std::string all;
        for (const auto& [key, text] : key_names) all += (all.empty() ? "" : ", ") + std::string(text);
        return all;
    }();
    return list;
}

bool is_developer_key(Key key) { return key == Key::z || key == Key::x || key == Key::c || key == Key::f5; }

}  // namespace summer
