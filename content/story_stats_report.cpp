// The figures of summerstory --stats written out: a table for the terminal, JSON for tools.
#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "content/story_stats.h"

namespace summer {

namespace {

// 12345 as "12 345": long counts read at a glance.
std::string grouped(int number) {
    // Works from the right end so an inserted space never shifts a position still to come: 1234567
    // has seven digits, so spaces go in at 4 and then at 1, giving "1 234 567". The loop stops at
    // 0, which keeps "123" free of a leading space.
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
    return digits;
}

// The range is decided on the rounded minutes, not on the words: at 200 words a minute, 1000 and
// 1005 words both round to 5.0 and print one figure, while 1000 and 1010 print "5.0 to 5.1".
std::string minutes(const PathWords& words) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << reading_minutes(words.shortest);
    if (reading_minutes(words.longest) != reading_minutes(words.shortest)) text << " to " << reading_minutes(words.longest);
    return text.str();
}

// The title cut to the column's width, counted in characters (a title may hold any script).
std::string fitted(const std::string& text, std::size_t width) {
    // Pads here rather than with setw, which counts bytes and would leave the columns after a
    // non-ASCII title out of line.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes of the form 10xxxxxx continue a character, so only the first byte of
        // each character is counted.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        // The cut falls where the first character too many begins, so no multi-byte character is
        // split. A text of exactly the width never gets here.
        if (++characters > width) return text.substr(0, at);
    }
    // At most width characters were counted by now, so the unsigned subtraction cannot wrap.
    return text + std::string(width - characters, ' ');
}

}  // namespace

std::string stats_table(const StoryStats& stats) {
    std::ostringstream out;
    // Takes every cell as text, so the heading, the chapters and the totals with their empty cells
    // share one set of column widths. The setw widths are minimums: a longer number pushes its row
    // wider and is not cut.
    auto row = [&](const std::string& chapter, const std::string& title, const std::string& lines,
                   const std::string& words, const std::string& options, const std::string& shortest,
                   const std::string& longest, const std::string& time) {
        std::ostringstream text;
        text << std::left << std::setw(4) << chapter << fitted(title, 26) << std::right << std::setw(6) << lines
             << std::setw(9) << words << std::setw(9) << options << std::setw(10) << shortest << std::setw(9) << longest
             << "  " << time;
        std::string row = text.str();
        // Empty cells at the end still print their padding, as in the totals row; this drops it.
        // Should a row be all blanks, npos + 1 wraps to 0 and the whole row is erased.
        row.erase(row.find_last_not_of(' ') + 1);
        out << row << '\n';
    };
    row("", "Chapter", "Lines", "Words", "Options", "Shortest", "Longest", "Minutes");
    for (const auto& [number, chapter] : stats.chapters) {
        // The mark is part of the title cell and shares its 26 characters.
        row(std::to_string(number), chapter.reached ? chapter.title : chapter.title + " (not played)",
            grouped(chapter.lines), grouped(chapter.words), grouped(chapter.options),
            grouped(chapter.playthrough.shortest), grouped(chapter.playthrough.longest), minutes(chapter.playthrough));
    }
    // The path columns stay empty because these totals take in every chapter, whereas the
    // playthrough adds up only the reached ones; its figures follow in the sentence below.
    row("", "All chapters", grouped(stats.lines), grouped(stats.words), grouped(stats.options), "", "", "");
    out << "\nOne playthrough (the chapters that are played): " << grouped(stats.playthrough.shortest) << " to "
        << grouped(stats.playthrough.longest) << " words, " << minutes(stats.playthrough) << " minutes at "
        << words_read_a_minute << " words a minute.\n\n";

    // The map is ordered by speaker key, so its entries are copied into a vector that can be
    // ordered by words. The words here can add up to more than the story's total, since a line
    // said by different speakers counts for each.
    std::vector<std::pair<std::string, SpeakerStats>> speakers(stats.speakers.begin(), stats.speakers.end());
    // Option labels belong to no speaker, so they get a row of their own, with the number of
    // options standing in the lines column.
    speakers.emplace_back("(option labels)", SpeakerStats{stats.options, stats.option_words});
    // Most words first. The stable sort keeps speakers with equal words in key order, so the same
    // story always prints the same table.
    std::stable_sort(speakers.begin(), speakers.end(),
                     [](const auto& a, const auto& b) { return a.second.words > b.second.words; });
    out << std::left << std::setw(30) << "Speaker" << std::right << std::setw(6) << "Lines" << std::setw(9) << "Words"
        << '\n';
    for (const auto& [speaker, said] : speakers) {
        out << std::left << fitted(speaker, 30) << std::right << std::setw(6) << grouped(said.lines) << std::setw(9)
            << grouped(said.words) << '\n';
    }
    return out.str();
}

std::string stats_json(const StoryStats& stats) {
    // Serves both the chapters and the whole story, so the two speaker tables have the same shape.
    auto speakers_of = [](const std::map<std::string, SpeakerStats>& speakers) {
        toml::table table;
        for (const auto& [speaker, said] : speakers) {
            table.insert(speaker, toml::table{{"lines", said.lines}, {"words", said.words}});
        }
        return table;
    };
    // Gives the minutes beside the words, from the same reading_minutes as the table, so a tool
    // need not know the pace or the rounding.
    auto path_of = [](const PathWords& words) {
        return toml::table{{"shortest_words", words.shortest},
                           {"longest_words", words.longest},
                           {"shortest_minutes", reading_minutes(words.shortest)},
                           {"longest_minutes", reading_minutes(words.longest)}};
    };
    toml::array chapters;
    for (const auto& [number, chapter] : stats.chapters) {
        // Only the name after the last slash is written, so the output does not depend on where
        // the chapters are stored. Without a slash, npos + 1 is 0 and the whole string is kept.
        // The title goes out uncut, and "played" carries what the table says with its mark.
        chapters.push_back(toml::table{{"number", number},
                                       {"file", chapter.file.substr(chapter.file.find_last_of('/') + 1)},
                                       {"title", chapter.title},
                                       {"played", chapter.reached},
                                       {"lines", chapter.lines},
                                       {"words", chapter.words},
                                       {"options", chapter.options},
                                       {"option_words", chapter.option_words},
                                       {"speakers", speakers_of(chapter.speakers)},
                                       {"playthrough", path_of(chapter.playthrough)}});
    }
    // Totals for the story as a whole. The chapters array is moved in and must not be used after
    // this.
    toml::table root{{"words_a_minute", words_read_a_minute},
                     {"chapters", std::move(chapters)},
                     {"speakers", speakers_of(stats.speakers)},
                     {"lines", stats.lines},
                     {"words", stats.words},
                     {"options", stats.options},
                     {"option_words", stats.option_words},
                     {"playthrough", path_of(stats.playthrough)}};
    std::ostringstream out;
    // Minutes to a tenth read as such, not as the nearest double's seventeen digits.
    out << toml::json_formatter{root, toml::json_formatter::default_flags | toml::format_flags::relaxed_float_precision}
        << '\n';
    return out.str();
}

}  // namespace summer
