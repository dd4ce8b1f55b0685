// Drawing a chapter's flow. The beats are read in file order; consecutive beats of one form become
// one node (a run), and where the beats vary by the last pick or by a love score, each variant gets
// a lane of its own that joins the others again at the next beat that is the same for all.
#include "content/story_graph.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace summer {

namespace {

// These three arrays are indexed by the option's number, 0 to 2, and must keep the same length and
// order. The loops over options stop at 3 for that reason.
constexpr std::array<const char*, 3> option_letters{"A", "B", "C"};
constexpr std::array<const char*, 3> option_colours{"#2b6cb0", "#2f855a", "#b7791f"};
constexpr std::array<const char*, 3> lane_fills{"#e8f1fb", "#e7f4ec", "#fbf1e1"};
constexpr const char* love_colour = "#b83280";
constexpr const char* love_fill = "#fbe9f2";
constexpr const char* cue_colour = "#2c5282";
constexpr std::size_t row_width = 44;  // characters of a row of quoted text in a node

// Text right after bold text, a space before it: the SVG drawing drops a plain space where the
// font changes.
std::string after_bold(const std::string& text) { return "&#160;" + text; }

// Labels are written as Graphviz HTML-like labels, where a bare &, < or > from the story would be
// read as markup. Escape story text before tags are put around it, never after: a finished label
// would lose its tags, and its colours would lose their #.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '#': out += ' '; break;  // a row break of the dialogue box
            default: out += c;
        }
    }
    return out;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. An é takes
// two bytes but counts as one, so accented text is not wrapped too early.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A text in rows of at most row_width characters, broken between words, and cut after `rows`.
std::vector<std::string> wrapped(const std::string& text, std::size_t rows) {
    std::vector<std::string> out;
    std::string row;
    // Escaping comes before the split, so a # has already become a space and parts two words here.
    // Reading with >> also folds runs of spaces into one. A word longer than a row is not broken;
    // it gets a row of its own.
    std::istringstream words(escaped(text));
    std::string word;
    bool cut = false;
    while (words >> word) {
        if (!row.empty() && characters(row) + 1 + characters(word) > row_width) {
            // The row in hand is not in `out` yet, hence the 1. With `rows` at 2 and one row
            // stored, a word that does not fit the second row ends the loop, and that second row
            // gets the dots.
            if (out.size() + 1 == rows) {
                cut = true;
                break;
            }
            out.push_back(row);
            row.clear();
        }
        row += (row.empty() ? "" : " ") + word;
    }
    if (!row.empty()) out.push_back(cut ? row + " …" : row);
    return out;
}

std::string quoted(const std::string& text, std::size_t rows) {
    std::string out;
    const auto lines = wrapped(text, rows);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += (i ? "<br/>" : "“") + lines[i];
    }
    // A text without words gives an empty string rather than a lone closing quote mark, so a beat
    // without a line adds no quote to its node.
    return out.empty() ? out : out + "”";
}

std::string background_name(const Background& background) {
    return background.index ? "background " + std::to_string(*background.index) : "background " + background.name;
}

std::string frames(int first, int last) {
    return first == last ? "frame " + std::to_string(first) : "frames " + std::to_string(first) + "–" + std::to_string(last);
}

std::string change_text(const OptionEffect& effect) {
    if (effect.field.empty()) return "records the pick";
    std::ostringstream amount;
    // The stream writes a minus by itself but no plus, so the plus is added by hand: a change of 2
    // reads "+2", a change of -1 reads "-1", and 0 reads "+0".
    amount << effect.field << ' ' << (effect.change >= 0 ? "+" : "") << effect.change;
    return amount.str();
}

// A beat as a node shows it: its frame, the fields of every level down to this variant, and the
// variant's own level (which may branch again).
struct Item {
    // An item owns neither its beat nor its node: both pointers lead into the script, which must
    // stay in place while the graph is drawn. `node` starts at the beat's body and moves to a
    // variant's entry with each level of branching.
    int frame = 0;
    const Beat* beat = nullptr;
    BeatFields fields;  // the levels around this one, merged
    const BeatNode* node = nullptr;
    // Merges into a copy, so `fields` goes on holding only the levels around the node. The node's
    // own fields are merged last, after those of the outer levels.
    BeatFields shown() const {
        BeatFields all = fields;
        merge_fields(all, node->fields);
        return all;
    }
};

// Where the next node is joined from, and how that edge is drawn.
struct Tail {
    // The constructor is left implicit so that a node's id alone can stand for a tail: one in no
    // lane, without label or colour, as most nodes hand on.
    Tail(std::string from, int lane = -1, std::string edge_label = {}, std::string edge_colour = {}, bool edge_dashed = false)
        : node(std::move(from)), option(lane), label(std::move(edge_label)), colour(std::move(edge_colour)),
          dashed(edge_dashed) {}
    std::string node;
    int option = -1;  // the lane of an option, or -1 where every pick is on it
    std::string label;
    std::string colour;
    bool dashed = false;
};
using Tails = std::vector<Tail>;

// Nodes are written as soon as they are made, and an edge once the node it leads to has an id.
// What is still open is passed along as tails: each drawing step takes the tails before it and
// returns those after it. The output and the node counter are never reset, so one writer serves
// for one call of write().
class GraphWriter {
public:
    explicit GraphWriter(const ChapterScript& script) : m_script(script) {}

    std::string write() {
        // The node and edge defaults have to come before the first node, since Graphviz applies
        // them only to what is declared after them. A node's own attributes then override them one
        // by one.
        m_out << "digraph " << m_script.controller_kind() << " {\n"
              << "  graph [rankdir=TB, nodesep=0.3, ranksep=0.32, fontname=\"Open Sans\", fontsize=16, "
                 "labelloc=t, label=<<b>"
              << escaped(m_script.number_label()) << ": " << escaped(trim(m_script.title)) << "</b><br/><font point-size=\"11\">"
              << escaped(m_script.file.substr(m_script.file.find_last_of('/') + 1)) << "</font>>];\n"
              << "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fffaf0\", color=\"#b7a98b\", "
                 "fontname=\"Open Sans\", fontsize=11, margin=\"0.14,0.06\"];\n"
              << "  edge [color=\"#8a8a8a\", fontname=\"Open Sans\", fontsize=10, arrowsize=0.7];\n";
        Tails tails{{node("<b>start</b><br/><font color=\"" + std::string(cue_colour) + "\">music " +
                              escaped(m_script.music) + "</font>",
                          "shape=oval, fillcolor=\"#ffffff\"")}};
        std::vector<Item> run;
        for (std::size_t i = 0; i < m_script.beats.size(); ++i) {
            const Beat& beat = m_script.beats[i];
            if (beat.kind == BeatKind::plain) {
                run.push_back({beat.frame, &beat, {}, &beat.body});
                continue;
            }
            // The plain beats gathered so far must be drawn before the special beat, as their last
            // node is what it is joined from. An empty run returns the tails unchanged, so two
            // special beats in a row are joined directly.
            tails = sequence(run, tails);
            run.clear();
            // The following beat is looked up because a response is drawn faint when the next beat
            // shares its frame. After the last beat there is none, and the pointer stays null.
            const Beat* next = i + 1 < m_script.beats.size() ? &m_script.beats[i + 1] : nullptr;
            tails = special(beat, next && next->same_frame, tails);
        }
        // Plain beats after the last special beat are still waiting in the run here; without this
        // call they would be missing from the graph.
        tails = sequence(run, tails);
        m_out << "}\n";
        return m_out.str();
    }

private:
    static std::string trim(const std::string& text) {
        const auto first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    // The label goes between the angle brackets as it is, so the caller must have escaped any
    // story text in it. Ids count up from n1 and are unique within the graph, and the returned id
    // is the only handle for joining the node later.
    std::string node(const std::string& label, const std::string& attributes = {}) {
        std::string id = "n" + std::to_string(++m_nodes);
        m_out << "  " << id << " [label=<" << label << ">" << (attributes.empty() ? "" : ", " + attributes) << "];\n";
        return id;
    }

    void join(const Tails& tails, const std::string& to) {
        for (const Tail& tail : tails) {
            m_out << "  " << tail.node << " -> " << to;
            std::vector<std::string> attributes;
            if (!tail.label.empty()) attributes.push_back("label=<" + tail.label + ">");
            // Inside an option's lane every edge keeps the option's colour.
            const std::string colour =
                !tail.colour.empty() ? tail.colour : m_lane >= 0 ? option_colours[static_cast<std::size_t>(m_lane)] : "";
            // The tail's own colour wins over the lane's, so an edge for a love score stays pink
            // inside an option's lane. With neither, nothing is written and the default grey of
            // the edges holds.
            if (!colour.empty()) attributes.push_back("color=\"" + colour + "\", fontcolor=\"" + colour + "\"");
            if (tail.dashed) attributes.emplace_back("style=dashed");
            if (!attributes.empty()) {
                m_out << " [";
                for (std::size_t i = 0; i < attributes.size(); ++i) m_out << (i ? ", " : "") << attributes[i];
                m_out << "]";
            }
            m_out << ";\n";
        }
    }

    // The choice, look, name, end and leave beats, and the response beat after a choice.
    Tails special(const Beat& beat, bool response_skipped, const Tails& tails) {
        const BeatFields& f = beat.body.fields;
        switch (beat.kind) {
            case BeatKind::choice: {
                const std::string choice = node("<b>" + frames(beat.frame, beat.frame) + " · choice</b>" +
                                                    (f.speaker ? after_bold("(" + escaped(*f.speaker) + ")") : "") + "<br/>" +
                                                    quoted(f.line.value_or(""), 4),
                                                "fillcolor=\"#ffe9a8\", color=\"#c99a1e\", penwidth=1.4");
                join(tails, choice);
                // Kept until the next choice, so that lanes which part again many beats later can
                // still be labelled with the text of the option picked here.
                m_last_choice = &beat;
                Tails options;
                // `effects` is read at the option's index without a check of its own, so it needs
                // an entry for each option drawn.
                for (std::size_t i = 0; i < beat.options.size() && i < 3; ++i) {
                    const OptionEffect& effect = beat.effects[i];
                    std::string label = "<b>" + std::string(option_letters[i]) + " · " + escaped(beat.options[i]) +
                                        "</b><br/>" + escaped(change_text(effect));
                    if (!effect.popup.empty()) label += "<br/><i>popup “" + escaped(effect.popup) + "”</i>";
                    const std::string option =
                        node(label, "fillcolor=\"#ffffff\", color=\"" + std::string(option_colours[i]) + "\", penwidth=1.4");
                    join({{choice, -1, {}, option_colours[i]}}, option);
                    // The option nodes replace the choice as the open ends, each tagged with its
                    // number. By that tag lane_tails later finds where the lane of A, B or C goes
                    // on.
                    options.push_back({option, static_cast<int>(i), {}, option_colours[i]});
                }
                return options;
            }
            case BeatKind::response:
                return response(beat, response_skipped, tails);
            case BeatKind::look:
            case BeatKind::name: {
                const std::string what = beat.kind == BeatKind::look ? "the look chooser and Confirm"
                                                                     : "the name prompt “Enter your name.”";
                const std::string id = node("<b>" + frames(beat.frame, beat.frame) + " · " + what + "</b><br/>" +
                                                quoted(f.line.value_or(""), 3),
                                            "fillcolor=\"#efe7fb\", color=\"#8b6fc0\"");
                join(tails, id);
                return {{id}};
            }
            case BeatKind::end: {
                const std::string id = node("<b>" + frames(beat.frame, beat.frame) +
                                                " · end</b><br/>closing background " + std::to_string(closing_background) +
                                                ", save, advert",
                                            "fillcolor=\"#e6e6e6\", color=\"#8a8a8a\"");
                join(tails, id);
                return {{id}};
            }
            case BeatKind::leave: {
                const std::string id = node("<b>" + frames(beat.frame, beat.frame) + " · leave</b><br/>next: " +
                                                escaped(m_script.next_scene),
                                            "shape=oval, fillcolor=\"#4a4a4a\", color=\"#4a4a4a\", fontcolor=\"#ffffff\"");
                join(tails, id);
                return {{id}};
            }
            // write() gathers plain beats into runs and never passes one here; the case is there
            // so that the switch names every kind it knows, and the tails would go through
            // unchanged.
            case BeatKind::plain:
                break;
        }
        return tails;
    }

    // The response to each option, in its option's lane. Where a tap beat shares the response's
    // frame, the pick's own tap runs that beat and the response is never shown: drawn faint.
    Tails response(const Beat& beat, bool skipped, const Tails& tails) {
        if (!beat.body.by_choice) return tails;
        Tails out;
        for (int option = 0; option < 3; ++option) {
            const auto& entry = (*beat.body.by_choice)[static_cast<std::size_t>(option)];
            Tails in = lane_tails(tails, option);
            if (!entry) {
                // An option without a response keeps its open ends, so its lane goes on from the
                // option's node instead of breaking off.
                out.insert(out.end(), in.begin(), in.end());
                continue;
            }
            BeatFields fields = beat.body.fields;
            merge_fields(fields, entry->fields);
            std::string label = "<b>" + frames(beat.frame, beat.frame) + " · response</b>" +
                                (fields.speaker ? after_bold("(" + escaped(*fields.speaker) + ")") : "") + "<br/>" +
                                quoted(fields.line.value_or(""), 2);
            std::string attributes = "fillcolor=\"" + std::string(lane_fills[static_cast<std::size_t>(option)]) + "\"";
            if (skipped) {
                label += "<br/><i>not shown: the pick's tap runs the next beat</i>";
                // The node's style replaces the default as a whole, so "rounded" is repeated, and
                // leaving out "filled" takes the lane's fill away.
                attributes = "style=\"rounded,dashed\", fontcolor=\"#8a8a8a\", color=\"#8a8a8a\"";
            }
            const std::string id = node(label, attributes);
            join(in, id);
            out.push_back({id, option, {}, option_colours[static_cast<std::size_t>(option)]});
        }
        return out;
    }

    // The tails an option's lane starts from: its own lane's, or every pick's with the option named.
    Tails lane_tails(const Tails& tails, int option) const {
        // Right after a choice the tails carry options 0, 1 and 2, and lane 1 gets just B's,
        // without a new label. After a run shared by all picks there is one tail with option -1;
        // each lane then gets a copy of it, labelled with its letter and coloured, so the reader
        // sees where the lanes part again.
        Tails own;
        for (const Tail& tail : tails) {
            if (tail.option == option) own.push_back(tail);
        }
        if (!own.empty()) return own;
        const auto index = static_cast<std::size_t>(option);
        std::string named = option_letters[index];
        // Before any choice there is no option text to quote, and a choice may have fewer than
        // three options; the label is then the letter alone.
        if (m_last_choice && index < m_last_choice->options.size()) named += " · " + escaped(m_last_choice->options[index]);
        Tails shared;
        for (const Tail& tail : tails) {
            if (tail.option < 0) shared.push_back({tail.node, option, named, option_colours[index]});
        }
        return shared;
    }

    // What sets an item apart from its neighbours: 0 the same for every reader, 1 by the pick, 2
    // by a love score (with the score's name).
    static std::pair<int, std::string> form(const Item& item) {
        // The pick is tested first, so a node with both kinds of variant is split by pick, and a
        // love score can split it again only inside a lane. The score's name is part of the result
        // so that neighbours which depend on different scores do not fall into one group.
        if (item.node->by_choice) return {1, {}};
        if (item.node->by_love) return {2, item.node->by_love->score};
        return {0, {}};
    }

    static bool switches(const Item& item) {
        if (!item.node->by_choice) return false;
        return std::any_of(item.node->by_choice->begin(), item.node->by_choice->end(),
                           [](const auto& entry) { return entry && entry->fields.switch_unless; });
    }

    static bool starts_scene(const Item& item) {
        const BeatFields f = item.shown();
        return f.background || f.music;
    }

    // Consecutive beats at consecutive frames: runs, and the lanes of their variants.
    Tails sequence(const std::vector<Item>& items, Tails tails) {
        // Splits the items into groups of one form: forms 0, 0, 1, 1, 0 give three groups. A
        // shared beat with a new background or music opens a group, so the test looks at the beat
        // at `end`. A beat that switches closes its group, so that test looks at the one before:
        // after it, readers may be in another lane.
        for (std::size_t first = 0; first < items.size();) {
            const auto kind = form(items[first]);
            std::size_t end = first + 1;
            while (end < items.size() && form(items[end]) == kind && !(kind.first == 0 && starts_scene(items[end])) &&
                   !(kind.first == 1 && switches(items[end - 1]))) {
                ++end;
            }
            const std::vector<Item> group(items.begin() + static_cast<std::ptrdiff_t>(first),
                                          items.begin() + static_cast<std::ptrdiff_t>(end));
            if (kind.first == 0) {
                // A shared run takes in every open end and leaves a single one that belongs to no
                // option, which is how lanes come together again.
                tails = {run_node(group, tails)};
            } else if (kind.first == 1) {
                tails = by_choice(group, tails);
            } else {
                tails = by_love(group, tails);
            }
            first = end;
        }
        return tails;
    }

    // Goes one level down: the frame and beat stay, the current node's fields join those around
    // it, and the entry becomes the node. The item keeps the entry's address, so callers must pass
    // the entry in the script itself and not a copy.
    static Item inner(const Item& item, const BeatNode& entry) {
        // The cues of the level around happen in every lane: each lane shows them.
        Item lane{item.frame, item.beat, item.fields, &entry};
        merge_fields(lane.fields, item.node->fields);
        return lane;
    }

    Tails by_choice(const std::vector<Item>& group, const Tails& tails) {
        Tails out;
        for (int option = 0; option < 3; ++option) {
            std::vector<Item> lane;
            for (const Item& item : group) {
                if (const auto& entry = (*item.node->by_choice)[static_cast<std::size_t>(option)]) {
                    lane.push_back(inner(item, *entry));
                }
            }
            if (lane.empty()) continue;
            // The lane is drawn by sequence, which may branch and come back to this function. The
            // value is therefore put back afterwards, or later shared nodes would take this
            // option's colours.
            const int outer_lane = m_lane;
            m_lane = option;
            Tails ends = sequence(lane, lane_tails(tails, option));
            m_lane = outer_lane;
            for (Tail& end : ends) {
                // A run leaves its end without an option. Tagging it here keeps the lanes apart in
                // the next group; untagged, the end would pass for one shared by all picks and be
                // joined to all three lanes.
                if (end.option < 0) end.option = option;
                if (end.colour.empty()) end.colour = option_colours[static_cast<std::size_t>(option)];
            }
            // The switch sends a reader whose score is 0 on along option A's lane.
            const BeatFields last = lane.back().shown();
            // If B's lane ends in a switch, its last node gets two ways out: a solid one labelled
            // "> 0" that stays in lane 1, and a dashed one tagged 0. The next group's lane A then
            // starts from both A's own end and the dashed one. Option A needs no second way, as it
            // is already on that lane.
            if (last.switch_unless && option != 0) {
                for (Tail& end : ends) end.label = escaped(*last.switch_unless) + " &gt; 0";
                ends.push_back({ends.front().node, 0, escaped(*last.switch_unless) + " 0: as A", option_colours[0], true});
            }
            out.insert(out.end(), ends.begin(), ends.end());
        }
        return out;
    }

    Tails by_love(const std::vector<Item>& group, const Tails& tails) {
        const std::string score = escaped(group.front().node->by_love->score);
        Tails out;
        for (const bool zero : {true, false}) {
            std::vector<Item> lane;
            for (const Item& item : group) {
                const auto& entry = zero ? item.node->by_love->zero : item.node->by_love->more;
                if (entry) lane.push_back(inner(item, *entry));
            }
            if (lane.empty()) continue;
            // Both lanes start from a copy of the same tails, so each open end gets one edge for a
            // score of 0 and one for more. A label already there, such as the option's name, is
            // kept and the score goes on a row below it.
            Tails in = tails;
            for (Tail& tail : in) {
                tail.label = (tail.label.empty() ? "" : tail.label + "<br/>") + score + (zero ? " 0" : " &gt; 0");
                tail.colour = love_colour;
            }
            const bool was_gated = m_gated;
            // Tells run_node to fill the lane's nodes as a love score's. The old value is put back
            // because such lanes can lie inside one another.
            m_gated = true;
            Tails ends = sequence(lane, in);
            m_gated = was_gated;
            out.insert(out.end(), ends.begin(), ends.end());
        }
        return out;
    }

    // One node for a run of beats: frames, speakers, its first and last line, and its cues.
    Tail run_node(const std::vector<Item>& items, const Tails& tails) {
        std::vector<std::string> speakers;
        std::vector<std::string> lines;
        std::vector<std::string> cues;
        std::vector<std::string> labels;
        const bool several = items.size() > 1;
        for (const Item& item : items) {
            const BeatFields f = item.shown();
            if (f.speaker && std::find(speakers.begin(), speakers.end(), *f.speaker) == speakers.end()) {
                speakers.push_back(*f.speaker);
            }
            if (f.line) lines.push_back(*f.line);
            // The writer's label is shown only where the item is the beat's whole body. A beat
            // split into variants would otherwise repeat it in every lane.
            if (!item.beat->label.empty() && item.node == &item.beat->body) labels.push_back(item.beat->label);
            const BeatFields& own = f;
            // In a run of several beats each cue names its frame, as the node's heading gives only
            // the first and the last. With one beat the heading says it already.
            const std::string at = several ? std::to_string(item.frame) + ": " : "";
            if (own.background) cues.push_back(at + escaped(background_name(*own.background)));
            // Music without a loop setting counts as looping; only an explicit false adds
            // "(once)".
            if (own.music) cues.push_back(at + "music " + escaped(*own.music) + (own.loop.value_or(true) ? "" : " (once)"));
            if (own.sounds && !own.sounds->empty()) {
                std::string sounds;
                for (const std::string& sound : *own.sounds) sounds += (sounds.empty() ? "" : ", ") + escaped(sound);
                cues.push_back(at + "sounds " + sounds);
            }
            if (own.follower_gain.value_or(false)) cues.push_back(at + "follower gain");
            if (own.switch_unless) {
                cues.push_back(at + "switch: option A unless " + escaped(*own.switch_unless) + " &gt; 0");
            }
        }
        std::string label = "<b>" + frames(items.front().frame, items.back().frame) + "</b>";
        // This counts the beats that have a line, not the beats: five beats of which three have
        // one read "3 lines".
        if (several) label += after_bold("· " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines"));
        // The fixed space is needed only right after the bold heading. In a run of several the
        // line count stands between, so a plain space will do.
        for (const std::string& name : labels) label += several ? " · «" + escaped(name) + "»" : after_bold("· «" + escaped(name) + "»");
        if (!speakers.empty()) {
            std::string names;
            for (const std::string& speaker : speakers) names += (names.empty() ? "" : ", ") + escaped(speaker);
            label += "<br/><font color=\"#6b6b6b\">" + names + "</font>";
        }
        // A lone line may take three rows; of several, the first and the last get two each, which
        // keeps a long run's node small.
        if (!lines.empty()) label += "<br/>" + quoted(lines.front(), lines.size() > 1 ? 2 : 3);
        if (lines.size() > 1) label += "<br/>…<br/>" + quoted(lines.back(), 2);
        for (const std::string& cue : cues) {
            label += "<br/><font color=\"" + std::string(cue_colour) + "\">" + cue + "</font>";
        }
        std::string attributes;
        // The love score is tested before the option, so a node in a score's lane within an
        // option's lane is drawn pink.
        if (m_gated) {
            attributes = "fillcolor=\"" + std::string(love_fill) + "\", color=\"" + love_colour + "\"";
        } else if (m_lane >= 0) {
            const auto lane = static_cast<std::size_t>(m_lane);
            attributes = "fillcolor=\"" + std::string(lane_fills[lane]) + "\", color=\"" + option_colours[lane] + "\"";
        }
        const std::string id = node(label, attributes);
        join(tails, id);
        // The tail returned carries no option, even inside a lane: by_choice adds the option and
        // its colour once the whole lane is drawn.
        return {id};
    }

    const ChapterScript& m_script;
    std::ostringstream m_out;
    int m_nodes = 0;
    const Beat* m_last_choice = nullptr;
    int m_lane = -1;       // the option whose lane is being drawn
    bool m_gated = false;  // a love score's lane is being drawn
};

}  // namespace

// The writer lives for this one call and only reads the script, so each call starts its ids at n1
// again and returns the finished DOT text.
std::string chapter_graph(const ChapterScript& script) { return GraphWriter(script).write(); }

}  // namespace summer
