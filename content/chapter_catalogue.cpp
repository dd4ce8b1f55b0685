// The catalogue, as data.
#include "content/chapter_catalogue.h"

#include <array>

namespace summer {

namespace {

// The one table behind both public functions. Row order is a rule: chapter n must sit at index n -
// 1, because the lookup goes by position and does not compare the number field. In each row a
// choice's response sits on the next frame and has as many codes as the choice has options, so the
// two lists must be edited together.
const std::array<ChapterRecord, chapter_count>& records() {
    // Built on the first call and kept until the program ends. Values match ChapterRecord's fields
    // by position, so a field moved or inserted there shifts the values in every row. Chapter 1
    // reads: end frame 62, so leave frame 63; choices at frame 11 with two options and at 27 with
    // three; responses at 12 and 28, the latter sharing its frame with a tap beat; follower gain
    // 54; eleven speakers; 52 plain beats. A row too many fails to compile, but a missing one
    // leaves an empty record numbered 0 at the end.
    static const std::array<ChapterRecord, chapter_count> table{{
        {1, " Summertime", "bgm_calm_night", 62, "myroom_chapter_02",
         {{11, 2}, {27, 3}}, {{12, 2}, {28, 3, true}}, {54},
         {"story", "player", "Sophia", "Chris", "Alyssa", "Lily", "Peter", "Beth", "Adam", "Anna", "Chandra"},
         52},
        {2, "  The Lake", "bgm_possible", 57, "myroom_chapter_03",
         {{11, 3}, {23, 3}}, {{12, 3}, {24, 3}}, {},
         {"story", "Sophia", "player", "Chris", "Chandra", "Isaac", "Anna", "Adam", "Lily", "Alyssa", "Jacob"},
         50},
        {3, "  Campfire", "bgm_calm_night", 61, "myroom_chapter_04",
         {{21, 3}}, {{22, 3}}, {},
         {"story", "Alyssa", "Sophia", "player", "Anna", "Chandra", "Adam", "Isaac", "Lily", "Chris", "Jacob"},
         58},
        {4, "   Sunrise", "bgm_beautiful_mystery", 57, "myroom_chapter_05",
         {{14, 3}}, {{15, 3, true}}, {15},
         {"story", "Adam", "player", "Lily", "Anna", "Sophia", "Chandra", "Jacob", "Chris", "Isaac"},
         55},
        {5, "   Popcorn", "bgm_calm_night", 58, "myroom_chapter_06",
         {{18, 3}, {25, 3}}, {{19, 3}, {26, 3}}, {3},
         {"story", "Sophia", "player", "Chandra", "Jacob", "Chris", "Isaac"},
         48},
        {6, "   New Hire", "bgm_calm_night", 56, "myroom_chapter_07",
         {{8, 2}, {42, 2}}, {{9, 2}, {43, 2}}, {},
         {"story", "Sophia", "player", "Chandra", "Isaac", "Jacob", "Chris"},
         48},
        {7, "  Night Out", "bgm_possible", 56, "myroom_chapter_08",
         {{6, 2}, {26, 3}}, {{7, 2}, {27, 3, true}}, {19},
         {"story", "player", "Chris", "Sophia", "Alyssa", "Lily", "Cory"},
         47},
        {8, "  Homebound", "bgm_calm_night", 53, "myroom_chapter_09",
         {{10, 3}}, {{11, 3}}, {40},
         {"story", "Sophia", "player", "Cory", "Peter", "Beth"},
         46},
        // Frames 35 to 44 have Anna for option A and Adam for option B.
        {9, "Sweet Dreams", "bgm_possible", 51, "myroom_chapter_10",
         {{18, 2}, {33, 2}}, {{19, 2}, {34, 2}}, {3},
         {"story", "Sophia", "player", "Anna", "Adam", "Peter"},
         32},
        {10, "   Lusting", "bgm_calm_night", 61, "myroom_chapter_11",
         {{8, 2}}, {{9, 2}}, {3},
         {"story", "Sophia", "player", "Beth", "Anna", "Lily", "Adam", "Alyssa", "Cory"},
         57},
        {11, " Until Dawn", "bgm_possible", 66, "myroom_chapter_12",
         {{7, 2}, {27, 2}}, {{8, 2}, {28, 2}}, {62},
         {"story", "Cory", "Isaac", "Chandra", "Jacob", "player", "Lily", "Sophia", "Anna"},
         56},
        {12, "   Missing", "bgm_calm_night", 48, "myroom_chapter_13",
         {{3, 3}, {26, 2}}, {{4, 3}, {27, 2}}, {},
         {"story", "Chandra", "Sophia", "player", "Isaac", "Jacob"},
         27},
        {13, " Cold Trail", "bgm_drama", 57, "myroom_chapter_14",
         {{11, 2}}, {{12, 2}}, {29},
         {"Chandra", "story", "Isaac", "Jacob", "player", "Sophia", "Lily", "Beth", "Peter", "Chris", "Alyssa"},
         47},
        {14, "  Ambition", "bgm_possible", 52, "myroom_chapter_15",
         {{35, 2}}, {{36, 2}}, {9},
         {"story", "Sophia", "player", "Chandra", "Isaac", "Jacob", "Alyssa", "Chris"},
         46},
        {15, "    Flings", "bgm_calm_night", 65, "myroom_chapter_16",
         {{3, 2}}, {{4, 2}}, {2},
         {"player", "story", "Beth", "Peter", "Alyssa", "Lily", "Anna", "Chris", "Sophia", "Cory"},
         60},
        {16, " County Fair", "bgm_calm_night", 54, "myroom_chapter_17",
         {{12, 3}, {37, 3}}, {{13, 3}, {38, 3}}, {16},
         {"story", "Sophia", "player", "Adam", "Chris", "Lily", "Alyssa", "Peter", "Beth"},
         44},
        {17, "    Sunset", "bgm_calm_night", 59, "myroom_staytuned",
         {{41, 2}}, {{42, 2}}, {},
         {"story", "Sophia", "player", "Anna", "Peter", "Beth", "Isaac", "Chandra", "Jacob", "Alyssa",
          "Chris", "Adam", "Lily"},
         51},
        {18, " Stand By Me", "bgm_possible", 64, "myroom_chapter_19",
         {{21, 2}, {26, 2}, {45, 2}}, {{22, 2}, {27, 2}, {46, 2}}, {},
         {"story", "Sophia", "player"},
         53},
    }};
    return table;
}

}  // namespace

// The span views the table itself, without copying, and stays valid for the rest of the program.
std::span<const ChapterRecord> chapter_catalogue() { return records(); }

// Takes the chapter number counted from 1: 17 gives the record at index 16, while 0 and 19 give
// null, which callers must test for.
const ChapterRecord* find_chapter_record(int number) {
    // Without the lower bound, 0 would become -1 and then a huge unsigned index.
    if (number < 1 || number > chapter_count) return nullptr;
    return &records()[static_cast<std::size_t>(number - 1)];
}

}  // namespace summer
