// Counting the story: the texts of every chapter as written, and every way through a chapter
// walked with the game's own choice of variants (resolve_beat), so that the shortest and the
// longest playthrough are what the controller would show.
#include "content/story_stats.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "platform/numbers.h"
#include "state/store.h"

namespace summer {

int count_words(std::string_view text) {
    int words = 0;
    bool in_run = false;
    bool counted = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '#') {
            in_run = false;
            continue;
        }
        if (!in_run) {
            in_run = true;
            counted = false;
        }
        // A byte above ASCII is part of a letter of another script (or of a typographic sign, which
        // stands beside letters in a run anyway).
        const auto byte = static_cast<unsigned char>(c);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || byte >= 0x80;
        if (letter && !counted) {
            counted = true;
            ++words;
        }
    }
    return words;
}

double reading_minutes(int words) { return std::round(10.0 * words / words_read_a_minute) / 10.0; }

namespace {

// A text of the file: its line and words (two texts may share a line of an inline table).
using TextKey = std::pair<int, std::string>;

struct WrittenText {
    TextKey key;
    std::string speaker;  // the speaker its own level or a level around it names; may be empty
};

void written_texts(const BeatNode& node, const std::string& speaker, std::vector<WrittenText>& out) {
    const std::string own = node.fields.speaker.value_or(speaker);
    if (node.fields.line) out.push_back({{node.fields.line_line, *node.fields.line}, own});
    if (node.by_choice) {
        for (const auto& entry : *node.by_choice) {
            if (entry) written_texts(*entry, own, out);
        }
    }
    if (node.by_love) {
        if (node.by_love->zero) written_texts(*node.by_love->zero, own, out);
        if (node.by_love->more) written_texts(*node.by_love->more, own, out);
    }
}

// Where a reading of the chapter stands: what decides which variants it shows from here on.
struct Place {
    int frame = 0;
    int choice = 0;
    std::vector<double> love;  // the scores the chapter reads, in the walk's order
    std::string speaker;       // on screen: a beat without a speaker keeps it
    auto key() const { return std::tie(frame, choice, love, speaker); }
    bool operator<(const Place& other) const { return key() < other.key(); }
};

// Walks every reading of one chapter at once: readings that reach the same place go on as one,
// keeping the fewest and the most words shown on the way there.
class ChapterWalk {
public:
    explicit ChapterWalk(const ChapterScript& script) : m_script(script) {
        for (const std::string& score : script.love_scores_read()) {
            if (m_store.score(score)) m_scores.push_back(score);
        }
    }

    PathWords walk() {
        for (const Place& start : starting_places()) reach(start, {0, 0});
        while (!m_ahead.empty()) {
            auto next = m_ahead.begin();
            const Place place = next->first;
            const PathWords words = next->second;
            m_ahead.erase(next);
            step(place, words);
        }
        return m_finished.value_or(PathWords{});
    }

    // The speakers each text was shown with.
    const std::map<TextKey, std::set<std::string>>& said() const { return m_said; }

private:
    // Every score the chapter reads starts at 0 or above it; above 0 as often as the chapter's
    // picks can lower it by one, so that every way a pick can bring it down to 0 is walked.
    std::vector<Place> starting_places() const {
        std::vector<Place> places{Place{}};
        for (const std::string& score : m_scores) {
            double lowered = 0;
            for (const Beat& beat : m_script.beats) {
                for (const OptionEffect& effect : beat.effects) {
                    if (effect.field == score && effect.change < 0) lowered -= effect.change;
                }
            }
            std::vector<Place> more;
            for (const Place& place : places) {
                for (int value = 0; value <= 1 + static_cast<int>(std::ceil(lowered)); ++value) {
                    Place start = place;
                    start.love.push_back(value);
                    more.push_back(std::move(start));
                }
            }
            places = std::move(more);
        }
        return places;
    }

    void reach(const Place& place, PathWords words) {
        auto [at, added] = m_ahead.emplace(place, words);
        if (!added) {
            at->second.shortest = std::min(at->second.shortest, words.shortest);
            at->second.longest = std::max(at->second.longest, words.longest);
        }
    }

    void finish(PathWords words) {
        if (!m_finished) {
            m_finished = words;
            return;
        }
        m_finished->shortest = std::min(m_finished->shortest, words.shortest);
        m_finished->longest = std::max(m_finished->longest, words.longest);
    }

    Store& store_at(const Place& place) {
        m_store.temp_choice = place.choice;
        for (std::size_t i = 0; i < m_scores.size(); ++i) *m_store.score(m_scores[i]) = place.love[i];
        return m_store;
    }

    void show(Place& place, PathWords& words, const std::optional<std::string>& line, int line_line) {
        if (!line) return;
        // Before any beat names a speaker the box shows no name: the narration's way.
        m_said[{line_line, *line}].insert(place.speaker.empty() ? "story" : place.speaker);
        const int count = count_words(*line);
        words.shortest += count;
        words.longest += count;
    }

    // A beat's body as the controller runs it: the switch, the speaker, then the line.
    void run_body(Place& place, PathWords& words, const BeatFields& fields) {
        if (fields.switch_unless) {
            auto score = std::find(m_scores.begin(), m_scores.end(), *fields.switch_unless);
            if (score != m_scores.end() && love_is_zero(place.love[static_cast<std::size_t>(score - m_scores.begin())])) {
                place.choice = 0;
            }
        }
        if (fields.speaker) place.speaker = *fields.speaker;
        show(place, words, fields.line, fields.line_line);
    }

    // Runs the tap beat at the place's frame; false where a tap there does nothing.
    bool run_tap(Place place, PathWords words) {
        const Beat* beat = m_script.tap_beat(place.frame);
        if (!beat) return false;
        switch (beat->kind) {
            case BeatKind::plain: {
                auto resolved = resolve_beat(*beat, store_at(place));
                if (!resolved) return false;
                ++place.frame;
                run_body(place, words, resolved->fields);
                reach(place, words);
                return true;
            }
            case BeatKind::choice:
                pick(place, words, *beat);
                return true;
            case BeatKind::look:
            case BeatKind::name:
                place.speaker = "story";
                show(place, words, beat->body.fields.line, beat->body.fields.line_line);
                ++place.frame;
                reach(place, words);
                return true;
            case BeatKind::end:
                place.speaker = "story";
                ++place.frame;
                reach(place, words);
                return true;
            case BeatKind::leave:
                finish(words);
                return true;
            case BeatKind::response:
                return false;
        }
        return false;
    }

    // The question and its buttons, then each option: its pick moves the story on, and the
    // response follows, unless a tap beat shares the response's frame: the pick's own tap runs
    // that beat, and the response no longer applies.
    void pick(Place place, PathWords words, const Beat& choice) {
        if (choice.body.fields.speaker) place.speaker = *choice.body.fields.speaker;
        show(place, words, choice.body.fields.line, choice.body.fields.line_line);
        for (const std::string& label : choice.options) {
            words.shortest += count_words(label);
            words.longest += count_words(label);
        }
        for (std::size_t option = 0; option < choice.options.size(); ++option) {
            Place picked = place;
            picked.choice = static_cast<int>(option);
            const OptionEffect& effect = choice.effects[option];
            auto score = std::find(m_scores.begin(), m_scores.end(), effect.field);
            if (score != m_scores.end()) picked.love[static_cast<std::size_t>(score - m_scores.begin())] += effect.change;
            ++picked.frame;
            if (run_tap(picked, words)) continue;
            const Beat* response = m_script.response_beat(picked.frame);
            if (!response) {
                reach(picked, words);
                continue;
            }
            PathWords answered = words;
            if (auto resolved = resolve_beat(*response, store_at(picked))) {
                ++picked.frame;
                run_body(picked, answered, resolved->fields);
            }
            reach(picked, answered);
        }
    }

    void step(const Place& place, PathWords words) {
        // A tap that does nothing leaves the reader stuck (the lint does not let such a chapter
        // through); the words so far still count as a way through.
        if (!run_tap(place, words)) finish(words);
    }

    const ChapterScript& m_script;
    std::vector<std::string> m_scores;
    Store m_store;  // the variants are chosen as in play, from a store at the walk's place
    std::map<Place, PathWords> m_ahead;  // ordered by frame first: a place is walked once
    std::optional<PathWords> m_finished;
    std::map<TextKey, std::set<std::string>> m_said;
};

void add(std::map<std::string, SpeakerStats>& into, const std::string& speaker, int words) {
    SpeakerStats& stats = into[speaker];
    ++stats.lines;
    stats.words += words;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ChapterStats chapter_stats(const ChapterScript& script) {
    ChapterStats stats;
    stats.number = script.number;
    stats.file = script.file;
    stats.title = trimmed(script.title);
    ChapterWalk walk(script);
    stats.playthrough = walk.walk();
    std::string before;  // the speaker of the beat before, for a text no reading shows
    for (const Beat& beat : script.beats) {
        std::vector<WrittenText> texts;
        const bool narrated = beat.kind == BeatKind::look || beat.kind == BeatKind::name;
        written_texts(beat.body, narrated ? "story" : "", texts);
        for (const WrittenText& text : texts) {
            const int words = count_words(text.key.second);
            ++stats.lines;
            stats.words += words;
            auto shown = walk.said().find(text.key);
            if (shown != walk.said().end()) {
                for (const std::string& speaker : shown->second) add(stats.speakers, speaker, words);
            } else {
                add(stats.speakers, !text.speaker.empty() ? text.speaker : !before.empty() ? before : "story", words);
            }
        }
        if (beat.body.fields.speaker) before = *beat.body.fields.speaker;
        for (const std::string& label : beat.options) {
            ++stats.options;
            stats.option_words += count_words(label);
        }
    }
    stats.words += stats.option_words;
    return stats;
}

StoryStats story_stats(const ChapterLibrary& library) {
    StoryStats story;
    for (const auto& [number, script] : library.scripts) {
        ChapterStats chapter = chapter_stats(*script);
        chapter.reached = std::find(library.unreached.begin(), library.unreached.end(), number) == library.unreached.end();
        story.lines += chapter.lines;
        story.words += chapter.words;
        story.options += chapter.options;
        story.option_words += chapter.option_words;
        for (const auto& [speaker, said] : chapter.speakers) {
            story.speakers[speaker].lines += said.lines;
            story.speakers[speaker].words += said.words;
        }
        if (chapter.reached) {
            story.playthrough.shortest += chapter.playthrough.shortest;
            story.playthrough.longest += chapter.playthrough.longest;
        }
        story.chapters.emplace(number, std::move(chapter));
    }
    return story;
}

}  // namespace summer
