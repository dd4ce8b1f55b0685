// Choosing a beat's variant, and the lookups the controller and the lint share.
#include "story/chapter_script.h"

#include <algorithm>

#include "platform/numbers.h"
#include "state/store.h"

namespace summer {

namespace {

// An unset value never erases a set one, so a variant can replace a field but cannot clear it.
template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

}  // namespace

// Lays the inner level over the outer one. If a beat sets speaker and line and its variant sets
// only a line, the result has the beat's speaker with the variant's line.
void merge_fields(BeatFields& into, const BeatFields& from) {
    take(into.speaker, from.speaker);
    take(into.line, from.line);
    take(into.background, from.background);
    take(into.music, from.music);
    take(into.loop, from.loop);
    take(into.sounds, from.sounds);
    take(into.follower_gain, from.follower_gain);
    take(into.switch_unless, from.switch_unless);
    // A source line of 0 means not written, so the outer level's place is kept for messages.
    if (from.table_line) into.table_line = from.table_line;
    if (from.line_line) into.line_line = from.line_line;
    if (from.speaker_line) into.speaker_line = from.speaker_line;
}

namespace {

// The choice code as an index 0 to 2, or -1 for a code no option produces.
int choice_index(double code) {
    for (int i = 0; i < 3; ++i) {
        if (same_number(code, i)) return i;
    }
    return -1;
}

bool entries_are_lines(const std::array<std::shared_ptr<const BeatNode>, 3>& entries) {
    // Missing entries are passed over, so a table with no entries at all also counts as lines
    // only.
    for (const auto& entry : entries) {
        if (entry && !entry->line_only) return false;
    }
    return true;
}

// Walks down one path of variants, with fields carrying what the outer levels have set so far. A
// node with by_choice returns from that branch, so its by_love is not read. The result is nullopt
// when the path leads to a missing entry that may not be skipped.
std::optional<BeatFields> resolve_node(const BeatNode& node, Store& store, BeatFields fields,
                                       bool keep_line_when_missing) {
    merge_fields(fields, node.fields);
    if (node.by_choice) {
        const int index = choice_index(store.temp_choice);
        const auto& entry = index >= 0 ? (*node.by_choice)[static_cast<std::size_t>(index)] : nullptr;
        if (!entry) {
            // A missing entry ends the beat only if some entry changes more than the line and the
            // caller did not ask to keep going. Otherwise the beat stands with its other fields,
            // and the line is cleared so that the outer level's text is not shown for this pick.
            if (!keep_line_when_missing && !entries_are_lines(*node.by_choice)) return std::nullopt;
            fields.line.reset();
            return fields;
        }
        return resolve_node(*entry, store, std::move(fields), keep_line_when_missing);
    }
    if (node.by_love) {
        const double* score = store.score(node.by_love->score);
        // A score the store does not know counts as 0 and takes the zero branch.
        const bool zero = love_is_zero(score ? *score : 0);
        const auto& entry = zero ? node.by_love->zero : node.by_love->more;
        // Unlike a missing pick, a missing love branch gives no beat even for a response.
        if (!entry) return std::nullopt;
        return resolve_node(*entry, store, std::move(fields), keep_line_when_missing);
    }
    return fields;
}

}  // namespace

// A negative score is not above 0 either, so it counts as zero.
bool love_is_zero(double score) { return !above(score, 0); }

std::optional<ResolvedBeat> resolve_beat(const Beat& beat, Store& store) {
    // Only a response may go on without an entry for the pick. For other kinds a missing entry can
    // make the whole beat unresolved.
    auto fields = resolve_node(beat.body, store, {}, beat.kind == BeatKind::response);
    if (!fields) return std::nullopt;
    return ResolvedBeat{std::move(*fields)};
}

const Beat* ChapterScript::tap_beat(int frame) const {
    for (const Beat& beat : beats) {
        // A response may share its frame with a beat that waits for a tap, so the two lookups
        // split them by kind. Each returns a pointer into beats, valid while that list is
        // unchanged.
        if (beat.frame == frame && beat.kind != BeatKind::response) return &beat;
    }
    return nullptr;
}

const Beat* ChapterScript::response_beat(int frame) const {
    for (const Beat& beat : beats) {
        if (beat.frame == frame && beat.kind == BeatKind::response) return &beat;
    }
    return nullptr;
}

const Beat* ChapterScript::labelled(std::string_view label) const {
    for (const Beat& beat : beats) {
        // The test for an empty label keeps a search for "" from returning the first beat without
        // one.
        if (!beat.label.empty() && beat.label == label) return &beat;
    }
    return nullptr;
}

int ChapterScript::leave_frame() const {
    // The first leave beat in the list counts, and -1 tells callers there is none.
    for (const Beat& beat : beats) {
        if (beat.kind == BeatKind::leave) return beat.frame;
    }
    return -1;
}

namespace {

void backgrounds_of(const BeatNode& node, std::vector<Background>& found) {
    visit_levels(node, [&](const BeatNode& level) {
        if (level.fields.background) found.push_back(*level.fields.background);
    });
}

}  // namespace

// Collects the cues of all variants, since the pick or score that decides between them may still
// change. Cues at frames 5, 6 and 7 for A, B and A with a count of 3 give just A and B.
std::vector<Background> ChapterScript::backgrounds_ahead(int frame, std::size_t count) const {
    std::vector<std::pair<int, Background>> cues;
    for (const Beat& beat : beats) {
        if (beat.frame < frame) continue;
        std::vector<Background> set;
        // Added before the beat's own cues, and the stable sort keeps that order within a frame.
        if (beat.kind == BeatKind::end) set.push_back(Background::numbered(closing_background));
        backgrounds_of(beat.body, set);
        for (auto& background : set) cues.emplace_back(beat.frame, std::move(background));
    }
    std::stable_sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Background> ahead;
    for (auto& [cue_frame, background] : cues) {
        if (ahead.size() >= count) break;
        if (std::find(ahead.begin(), ahead.end(), background) == ahead.end()) ahead.push_back(std::move(background));
    }
    return ahead;
}

std::string two_digits(int number) {
    // Pads only: 7 becomes "07", and 112 stays "112".
    std::string digits = std::to_string(number);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string chapter_scene_name(int number) { return "myroom_chapter_" + two_digits(number); }
std::string chapter_controller_kind(int number) { return "chapter_" + two_digits(number); }

std::string ChapterScript::number_label() const { return "Chapter " + two_digits(number); }
std::string ChapterScript::controller_kind() const { return chapter_controller_kind(number); }

namespace {

void collect_lines(const BeatNode& node, std::vector<ScriptText>& out) {
    visit_levels(node, [&](const BeatNode& level) {
        if (level.fields.line) out.push_back({*level.fields.line, level.fields.line_line});
    });
}

}  // namespace

void visit_levels(const BeatNode& node, const std::function<void(const BeatNode&)>& each) {
    // The level itself comes before its variants, options in code order and zero before more. Both
    // tables are followed here, while resolve_node takes a single path.
    each(node);
    if (node.by_choice) {
        for (const auto& entry : *node.by_choice) {
            if (entry) visit_levels(*entry, each);
        }
    }
    if (node.by_love) {
        if (node.by_love->zero) visit_levels(*node.by_love->zero, each);
        if (node.by_love->more) visit_levels(*node.by_love->more, each);
    }
}

std::set<std::string> ChapterScript::love_scores_read() const {
    std::set<std::string> scores;
    for (const Beat& beat : beats) {
        visit_levels(beat.body, [&](const BeatNode& node) {
            if (node.fields.switch_unless) scores.insert(*node.fields.switch_unless);
            if (node.by_love) scores.insert(node.by_love->score);
        });
    }
    return scores;
}

std::vector<ScriptText> lines_of(const Beat& beat) {
    std::vector<ScriptText> out;
    collect_lines(beat.body, out);
    return out;
}

}  // namespace summer
