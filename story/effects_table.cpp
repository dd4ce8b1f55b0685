// The effects table, as data.
#include "story/effects_table.h"

#include <array>

#include "platform/numbers.h"

namespace summer {

namespace {

// Constant rows say what each option changes at a choice, keyed by chapter and frame, and the
// lookups scan them from the top. Small helpers build the cells, so a row reads as its options A,
// B, C. Nothing here changes the store: a caller gets the field name, the change and the popup
// text, and applies them itself.
constexpr OptionEffect none{true, "", 0, ""};
// Differs from `none` only in `offered`: `none` is an option that can be picked without effect,
// `absent` is no option at all.
constexpr OptionEffect absent{false, "", 0, ""};
constexpr OptionEffect up(std::string_view field, double change, std::string_view text) {
    return {true, field, change, text};
}

// The size must match the rows: a surplus row fails to compile, but a missing one leaves a default
// row at chapter 0, frame 0 whose cells count as offered.
constexpr std::array<EffectsRow, 29> rows{{
    {1, 11, {up("sophia_friend", 1, "Sophia Friend +1"), up("sophia_love", 1, "Sophia Love +1"), absent}},
    {1, 27, {none, none, up("popularity", 2, "Popularity +2")}},
    {2, 11, {up("chris_friend", 1, "Chris Friend +1"), up("chris_friend", -1, "Chris Friend -1"),
             up("chris_love", 1, "Chris Love +1")}},
    {2, 23, {none, none, none}},
    {3, 21, {none, none, none}},
    {4, 14, {up("popularity", 3, "Popularity +3"), up("popularity", 2, "Popularity +2"),
             up("popularity", 2, "Popularity +2")}},
    {5, 18, {up("popularity", 1, "Popularity +1"), up("popularity", 1, "Popularity +1"),
             up("popularity", 1, "Popularity +1")}},
    {5, 25, {up("chris_friend", 1, "Chris Friend +1"), up("jacob_friend", 1, "Jacob Friend +1"),
             up("sophia_friend", 1, "Sophia Friend +1")}},
    {6, 8, {none, none, absent}},
    {6, 42, {up("chris_friend", 1, "Chris Friend +1"), up("chris_love", 1, "Chris Love +1"), absent}},
    {7, 6, {up("chris_friend", 1, "Chris Friend +1"), none, absent}},
    {7, 26, {none, none, up("popularity", 1, "Popularity +1")}},
    {8, 10, {none, none, none}},
    // The lower-case "friend" of option A is the game's own text.
    {9, 18, {up("sophia_friend", 1, "Sophia friend +1"), up("sophia_friend", 1, "Sophia Friend +1"), absent}},
    {9, 33, {none, none, absent}},
    {10, 8, {none, none, absent}},
    {11, 7, {up("jacob_friend", 1, "Jacob Friend +1"), up("jacob_love", 1, "Jacob Love +1"), absent}},
    {11, 27, {none, none, absent}},
    {12, 3, {up("popularity", 2, "Popularity +2"), none, none}},
    {12, 26, {up("jacob_friend", 1, "Jacob Friend +1"), up("sophia_friend", 1, "Sophia Friend +1"), absent}},
    {13, 11, {up("popularity", 2, "Popularity +2"), none, absent}},
    {14, 35, {up("alyssa_friend", 1, "Alyssa Friend +1"), up("alyssa_friend", 1, "Alyssa Friend +1"), absent}},
    {15, 3, {up("popularity", -1, "Popularity -1"), up("popularity", 1, "Popularity +1"), absent}},
    {16, 12, {none, up("adam_friend", 1, "Adam Friend +1"), up("adam_love", 1, "Adam Love +1")}},
    {16, 37, {none, none, none}},
    {17, 41, {none, none, absent}},
    {18, 21, {none, none, absent}},
    {18, 26, {none, none, absent}},
    {18, 45, {none, none, absent}},
}};

}  // namespace

std::span<const EffectsRow> effects_table() { return rows; }

// Returns the whole row, absent cells included, so callers must check `offered` themselves. The
// pointer is into the constant table and stays valid.
const EffectsRow* find_effects(int chapter, int frame) {
    for (const EffectsRow& row : rows) {
        if (row.chapter == chapter && row.frame == frame) return &row;
    }
    return nullptr;
}

// Takes the numbers as doubles and compares them through `same_number`. For chapter 1, frame 27,
// option 0 gives a cell with an empty field and change 0, while chapter 1, frame 11, option 2
// gives nothing, as that cell is absent.
std::optional<OptionEffect> find_effect(double chapter, double frame, int option) {
    // Must come before the cast below, which would turn a negative option into a huge index.
    if (option < 0 || option > 2) return std::nullopt;
    for (const EffectsRow& row : rows) {
        if (same_number(row.chapter, chapter) && same_number(row.frame, frame)) {
            const OptionEffect& cell = row.options[static_cast<std::size_t>(option)];
            if (!cell.offered) return std::nullopt;
            return cell;
        }
    }
    return std::nullopt;
}

}  // namespace summer
