// A chapter script as data: the chapter's record and its beats keyed by story frame. One beat
// model covers every branch form: a beat body may hold variants by choice code or by love score,
// and those may hold each other.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/renderer.h"

namespace summer {

class Store;
struct Cast;

enum class BeatKind { plain, choice, response, end, leave, look, name };

// The background every chapter's end beat shows.
inline constexpr int closing_background = 19;

// The fields a beat body may set; what a level leaves out it takes from the level around it.
struct BeatFields {
    std::optional<std::string> speaker;
    std::optional<std::string> line;
    std::optional<Background> background;
    std::optional<std::string> music;
    std::optional<bool> loop;
    std::optional<std::vector<std::string>> sounds;
    std::optional<bool> follower_gain;
    std::optional<std::string> switch_unless;  // a score: at 0 or below the pick becomes option A

    // Source lines, for the lint's messages.
    int table_line = 0;
    int line_line = 0;
    int speaker_line = 0;
    int background_line = 0;
    int music_line = 0;
    int sounds_line = 0;
};

struct BeatNode;

// Variants chosen by a love score: `zero` for 0 or below, `more` for above 0.
struct LoveVariants {
    std::string score;
    std::shared_ptr<const BeatNode> zero;
    std::shared_ptr<const BeatNode> more;
    int line = 0;
};

struct BeatNode {
    BeatFields fields;
    // Variants by choice code 0, 1, 2 (options A, B, C); an empty slot is a code with no entry.
    std::optional<std::array<std::shared_ptr<const BeatNode>, 3>> by_choice;
    int by_choice_line = 0;
    std::optional<LoveVariants> by_love;
    // An entry written as a bare line rather than a table of its own.
    bool line_only = false;
    // A writer's mark: no path of the game shows this node's texts, and that is meant; the text
    // says why. The coverage check lists them apart and holds the mark to be true.
    std::string unreached;
    int unreached_line = 0;
};

// What picking an option does: one store field changed, and the popup that says so. An empty
// field is no change; an empty popup raises none.
struct OptionEffect {
    std::string field;
    double change = 0;
    std::string popup;
    int line = 0;  // the option's table, for the lint's messages
    int label_line = 0;
    int field_line = 0;
};

struct Beat {
    BeatKind kind = BeatKind::plain;
    int frame = 0;  // from the beat's place in the file
    int source_line = 0;
    BeatNode body;
    std::vector<std::string> options;  // choice beats: two or three labels, option A first
    std::vector<OptionEffect> effects;  // the same options' effects
    int options_line = 0;
    // The line of an option's label, for messages about it.
    int option_line(std::size_t option) const {
        return option < effects.size() && effects[option].label_line ? effects[option].label_line : options_line;
    }
    bool same_frame = false;  // stands at the frame of the response beat before it
    std::string label;        // a name a writer gives the beat to point at it; may be empty
};

// What one run of a beat does, once its variants have been chosen for the current state.
struct ResolvedBeat {
    BeatFields fields;
};

// Calls `each` for a beat body and every variant inside it, outer levels first.
void visit_levels(const BeatNode& node, const std::function<void(const BeatNode&)>& each);

// The fields of a level over those of the level around it: what the inner level sets wins.
void merge_fields(BeatFields& into, const BeatFields& from);

// Chooses the variant of a beat body for the store's choice code and love scores. Nothing when
// the choice code has no entry and the entries are whole beats (the tap then does nothing); when
// the entries are bare lines, or for a response beat, a missing entry keeps the line on show.
std::optional<ResolvedBeat> resolve_beat(const Beat& beat, Store& store);

// A love score test of a gated beat: true picks the first variant. A score below 0 (only from an
// edited save file) counts as 0, so the story always goes on.
bool love_is_zero(double score);

struct ChapterScript {
    std::string file;  // as messages name it
    int number = 0;
    std::string title;
    std::string music;
    std::string next_scene;
    int number_line = 0;
    int title_line = 0;
    int music_line = 0;
    int next_scene_line = 0;
    std::vector<Beat> beats;  // in file order
    std::shared_ptr<const Cast> cast;  // the speakers its beats may name

    // The beat a label names, or nullptr.
    const Beat* labelled(std::string_view label) const;

    // The beat that a tap runs at a frame, and the response beat of a frame.
    const Beat* tap_beat(int frame) const;
    const Beat* response_beat(int frame) const;
    // The frame of the leave beat, or -1 if there is none.
    int leave_frame() const;
    // The first `count` different backgrounds that beats at `frame` or later can set, by frame
    // (every variant counts, and an end beat sets the closing background): what the story may
    // show next.
    std::vector<Background> backgrounds_ahead(int frame, std::size_t count) const;
    // The love scores its beats read, by by_love or switch_unless: what decides its variants.
    std::set<std::string> love_scores_read() const;

    // "Chapter 01", "chapter_01", "myroom_chapter_01".
    std::string number_label() const;
    std::string controller_kind() const;
};

std::string two_digits(int number);
std::string chapter_scene_name(int number);
std::string chapter_controller_kind(int number);

// Every text a beat can show, with the line it stands on: lines of every variant and response.
struct ScriptText {
    std::string text;
    int line = 0;
};
std::vector<ScriptText> lines_of(const Beat& beat);

}  // namespace summer
