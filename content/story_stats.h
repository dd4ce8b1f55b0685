// The size of the story for its writers (summerstory --stats): words and lines of every chapter
// and speaker, and the words one playthrough shows, on its shortest and its longest path.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/chapter_library.h"

namespace summer {

// The pace the reading times assume.
inline constexpr int words_read_a_minute = 200;

// The words of a text: runs of characters between spaces and row breaks (#) that hold a letter or
// a digit, so "Ow." and "{name}" are one word each and a lone dash or "..." is none.
int count_words(std::string_view text);

struct SpeakerStats {
    int lines = 0;
    int words = 0;
};

// The fewest and the most words one reading of a chapter (or of the story) can show.
struct PathWords {
    int shortest = 0;
    int longest = 0;
};

struct ChapterStats {
    int number = 0;
    std::string file;
    std::string title;
    bool reached = true;  // false for a chapter that no scene opens (story.toml's unreached)
    int lines = 0;        // every text written for the dialogue box, each variant and response
    int words = 0;        // the words of those lines and of the option labels
    int options = 0;
    int option_words = 0;
    // By speaker key ("story", "player", a cast key): a line that different speakers say on
    // different paths counts for each of them.
    std::map<std::string, SpeakerStats> speakers;
    PathWords playthrough;
};

struct StoryStats {
    std::map<int, ChapterStats> chapters;  // by number
    std::map<std::string, SpeakerStats> speakers;
    int lines = 0;
    int words = 0;
    int options = 0;
    int option_words = 0;
    PathWords playthrough;  // the chapters that are played, one after another
};

// Counts a chapter: its texts, and every way through it (each option of each choice, each love
// score the chapter reads starting at 0 or above 0).
ChapterStats chapter_stats(const ChapterScript& script);
StoryStats story_stats(const ChapterLibrary& library);

// Minutes of reading at words_read_a_minute, rounded to a tenth.
double reading_minutes(int words);

// The terminal's table, and the same figures as JSON for tools.
std::string stats_table(const StoryStats& stats);
std::string stats_json(const StoryStats& stats);

}  // namespace summer
