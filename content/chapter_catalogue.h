// The eighteen chapters as the game knows them: each chapter's record (title, opening music, end
// and leave frames, next scene) and the index of its choices, responses, follower gains, cast and
// plain beats, which every chapter file is held against.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace summer {

struct ChoiceIndex {
    int frame = 0;
    int options = 0;
};

struct ResponseIndex {
    int frame = 0;
    int codes = 0;               // codes 0 to codes - 1 have a line
    bool shares_frame = false;   // the frame also holds a tap beat
};

struct ChapterRecord {
    int number = 0;
    std::string_view title;  // with its leading blanks
    std::string_view music;
    int end_frame = 0;
    std::string_view next_scene;
    std::vector<ChoiceIndex> choices;
    std::vector<ResponseIndex> responses;
    std::vector<int> follower_gains;
    std::vector<std::string_view> cast;  // speaker keys in order of first appearance
    int plain_beats = 0;

    int leave_frame() const { return end_frame + 1; }
};

inline constexpr int chapter_count = 18;

std::span<const ChapterRecord> chapter_catalogue();
const ChapterRecord* find_chapter_record(int number);

}  // namespace summer
