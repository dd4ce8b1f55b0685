// The chapter file format of docs/script-format.md, read with toml++ after the TOML guard.
#include "story/script_loader.h"

#include <cmath>
#include <limits>
#include <set>

#include <toml++/toml.h>

#include "story/checked_toml.h"

namespace summer {

std::string ScriptFault::to_string() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

namespace {

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Whether a node or an entry nested in it has a line.
bool holds_text(const BeatNode& node) {
    if (node.fields.line) return true;
    if (node.by_choice) {
        for (const auto& entry : *node.by_choice) {
            if (entry && holds_text(*entry)) return true;
        }
    }
    if (node.by_love) {
        for (const auto* entry : {node.by_love->zero.get(), node.by_love->more.get()}) {
            if (entry && holds_text(*entry)) return true;
        }
    }
    return false;
}

const std::set<std::string>& body_keys() {
    static const std::set<std::string> keys{"speaker", "line",  "background",    "music",
                                            "loop",    "sounds", "follower_gain", "switch_unless",
                                            "by_choice", "by_love", "unreached"};
    return keys;
}

std::optional<BeatKind> kind_from(const std::string& word) {
    if (word == "plain") return BeatKind::plain;
    if (word == "choice") return BeatKind::choice;
    if (word == "response") return BeatKind::response;
    if (word == "end") return BeatKind::end;
    if (word == "leave") return BeatKind::leave;
    if (word == "look") return BeatKind::look;
    if (word == "name") return BeatKind::name;
    return std::nullopt;
}

class ScriptReader {
public:
    ScriptReader(std::string file, std::vector<ScriptFault>& faults)
        : m_file(std::move(file)), m_faults(faults) {}

    void fault(int line, std::string message) {
        m_faults.push_back({m_file, line, std::move(message)});
    }

    ChapterScript read(const toml::table& root) {
        ChapterScript script;
        script.file = m_file;
        for (const auto& [key, node] : root) {
            const std::string name(key.str());
            if (name == "number") {
                script.number_line = line_of(node);
                if (auto n = node.value_exact<std::int64_t>(); n && *n >= 1 && *n <= std::numeric_limits<int>::max()) {
                    script.number = static_cast<int>(*n);
                } else {
                    fault(line_of(node), "number must be a whole number from 1 on: the chapter's place in the story's list");
                }
            } else if (name == "title") {
                script.title_line = line_of(node);
                read_text(node, "title", script.title);
            } else if (name == "music") {
                script.music_line = line_of(node);
                read_text(node, "music", script.music);
            } else if (name == "next_scene") {
                script.next_scene_line = line_of(node);
                read_text(node, "next_scene", script.next_scene);
            } else if (name == "beat") {
                read_beats(node, script);
            } else {
                fault(line_of(node), "unknown key '" + name +
                                         "' (a chapter has number, title, music, next_scene and "
                                         "[[beat]] tables)");
            }
        }
        if (!script.number_line) fault(1, "the chapter has no number");
        if (!script.title_line) fault(1, "the chapter has no title");
        if (!script.music_line) fault(1, "the chapter has no music");
        if (!script.next_scene_line) fault(1, "the chapter has no next_scene");
        return script;
    }

private:
    bool read_text(const toml::node& node, const std::string& what, std::string& into) {
        if (auto text = node.value_exact<std::string>()) {
            into = *text;
            return true;
        }
        fault(line_of(node), what + " must be a text in quotes");
        return false;
    }

    // A beat's frame is its place in the file: each beat takes the frame after the one before,
    // except a tap beat that says same_frame, which shares the frame of the response before it.
    void read_beats(const toml::node& node, ChapterScript& script) {
        const auto* array = node.as_array();
        if (!array) {
            fault(line_of(node), "beats are written as [[beat]] tables");
            return;
        }
        int next_frame = 0;
        std::set<std::string> labels;
        for (const auto& element : *array) {
            const auto* table = element.as_table();
            if (!table) {
                fault(line_of(element), "beats are written as [[beat]] tables");
                continue;
            }
            auto beat = read_beat(*table);
            if (!beat) continue;
            const Beat* previous = script.beats.empty() ? nullptr : &script.beats.back();
            if (beat->same_frame && previous && previous->kind == BeatKind::response &&
                beat->kind != BeatKind::response) {
                beat->frame = previous->frame;
            } else {
                if (beat->same_frame) {
                    fault(beat->source_line, "same_frame = true puts a tap beat at the frame of the response "
                                             "beat right before it, and no response beat comes right before this one");
                }
                beat->frame = next_frame++;
            }
            if (!beat->label.empty() && !labels.insert(beat->label).second) {
                fault(beat->source_line, "a second beat labelled '" + beat->label + "': a label names one beat");
            }
            script.beats.push_back(std::move(*beat));
        }
    }

    std::optional<Beat> read_beat(const toml::table& table) {
        Beat beat;
        beat.source_line = line_of(table);
        if (const auto* frame = table.get("frame")) {
            fault(line_of(*frame), "a beat's frame is its place in the file: leave frame out");
        }
        if (const auto* kind = table.get("kind")) {
            auto word = kind->value_exact<std::string>();
            auto parsed = word ? kind_from(*word) : std::nullopt;
            if (!parsed) {
                fault(line_of(*kind), "unknown kind" + (word ? " '" + *word + "'" : std::string()) +
                                          " (plain, choice, response, end, leave, look or name)");
                return std::nullopt;
            }
            beat.kind = *parsed;
        }
        if (const auto* same = table.get("same_frame")) {
            if (auto on = same->value_exact<bool>()) {
                beat.same_frame = *on;
            } else {
                fault(line_of(*same), "same_frame must be true or false");
            }
        }
        if (const auto* label = table.get("label")) read_text(*label, "label", beat.label);
        if (const auto* options = table.get("options")) {
            fault(line_of(*options), "options are written as [[beat.option]] tables, one an option, "
                                     "each with its label");
        }
        if (const auto* options = table.get("option")) {
            beat.options_line = line_of(*options);
            read_options(*options, beat);
        } else if (beat.kind == BeatKind::choice) {
            fault(beat.source_line, "a choice beat needs two or three [[beat.option]] tables");
        }
        read_body(table, beat.body, {"frame", "kind", "option", "options", "same_frame", "label"});
        check_kind(beat);
        return beat;
    }

    void read_options(const toml::node& node, Beat& beat) {
        const auto* array = node.as_array();
        if (beat.kind != BeatKind::choice) {
            fault(line_of(node), "options belong to a choice beat (kind = \"choice\")");
            return;
        }
        if (!array || array->size() < 2 || array->size() > 3) {
            fault(line_of(node), "a choice has two or three [[beat.option]] tables");
            return;
        }
        for (const auto& element : *array) {
            const auto* table = element.as_table();
            if (!table) {
                fault(line_of(element), "options are written as [[beat.option]] tables");
                return;
            }
            read_option(*table, beat);
        }
    }

    // An option: its label, and what picking it does (one field changed, a popup).
    void read_option(const toml::table& table, Beat& beat) {
        OptionEffect effect;
        effect.line = line_of(table);
        std::string label;
        for (const auto& [key, value] : table) {
            const std::string name(key.str());
            if (name == "label") {
                read_text(value, "label", label);
                effect.label_line = line_of(value);
            } else if (name == "popup") {
                read_text(value, "popup", effect.popup);
            } else if (name == "change") {
                read_change(value, effect);
            } else {
                fault(line_of(value), "unknown key '" + name + "' (an option has label, change and popup)");
            }
        }
        if (!table.contains("label")) fault(effect.line, "an option needs its label");
        beat.options.push_back(std::move(label));
        beat.effects.push_back(std::move(effect));
    }

    void read_change(const toml::node& value, OptionEffect& effect) {
        const auto* table = value.as_table();
        effect.field_line = line_of(value);
        if (!table || table->size() != 1) {
            fault(line_of(value), "change names one field and how much it moves: change = { chris_friend = 1 }");
            return;
        }
        for (const auto& [key, amount] : *table) {
            auto number = amount.value<double>();
            if (!amount.is_number() || !number || !std::isfinite(*number)) {
                fault(line_of(amount), "the change of " + std::string(key.str()) + " must be a number");
                return;
            }
            effect.field = std::string(key.str());
            effect.change = *number;
        }
    }

    // The fields of a beat body; `also` lists the keys the level around it handles.
    void read_body(const toml::table& table, BeatNode& node, const std::set<std::string>& also) {
        BeatFields& f = node.fields;
        f.table_line = line_of(table);
        for (const auto& [key, value] : table) {
            const std::string name(key.str());
            const int line = line_of(value);
            if (also.contains(name)) continue;
            if (!body_keys().contains(name)) {
                fault(line, "unknown key '" + name + "'");
            } else if (name == "speaker") {
                std::string text;
                if (read_text(value, "speaker", text)) f.speaker = text;
                f.speaker_line = line;
            } else if (name == "line") {
                std::string text;
                if (read_text(value, "line", text)) f.line = text;
                f.line_line = line;
            } else if (name == "background") {
                f.background_line = line;
                if (auto index = value.value_exact<std::int64_t>(); index && *index >= 0 && *index < 1000) {
                    f.background = Background::numbered(static_cast<int>(*index));
                } else if (auto text = value.value_exact<std::string>()) {
                    f.background = Background::named(*text);
                } else {
                    fault(line, "background must be an index (7) or a name (\"bg_road_snowy\")");
                }
            } else if (name == "music") {
                std::string text;
                if (read_text(value, "music", text)) f.music = text;
                f.music_line = line;
            } else if (name == "loop") {
                if (auto on = value.value_exact<bool>()) {
                    f.loop = *on;
                } else {
                    fault(line, "loop must be true or false");
                }
            } else if (name == "sounds") {
                f.sounds_line = line;
                read_sounds(value, f);
            } else if (name == "follower_gain") {
                if (auto on = value.value_exact<bool>()) {
                    f.follower_gain = *on;
                } else {
                    fault(line, "follower_gain must be true or false");
                }
            } else if (name == "switch_unless") {
                std::string text;
                if (read_text(value, "switch_unless", text)) f.switch_unless = text;
            } else if (name == "by_choice") {
                read_by_choice(value, node);
            } else if (name == "by_love") {
                read_by_love(value, node);
            } else if (name == "unreached") {
                node.unreached_line = line;
                if (read_text(value, "unreached", node.unreached) && node.unreached.empty()) {
                    fault(line, "unreached says why no path shows these texts: write the reason");
                }
            }
        }
        if (node.unreached_line && !holds_text(node)) {
            fault(node.unreached_line, "unreached marks texts that no path shows, and this table has none");
        }
        if (node.by_choice && node.by_love) {
            fault(f.table_line, "a beat holds by_choice or by_love, not both at one level: nest "
                                "one inside an entry of the other");
        }
    }

    void read_sounds(const toml::node& value, BeatFields& f) {
        const auto* array = value.as_array();
        if (!array) {
            fault(line_of(value), "sounds must be a list: sounds = [\"sfx_thud\"]");
            return;
        }
        std::vector<std::string> sounds;
        for (const auto& sound : *array) {
            if (auto text = sound.value_exact<std::string>()) {
                sounds.push_back(*text);
            } else {
                fault(line_of(sound), "a sound must be a name in quotes");
            }
        }
        f.sounds = std::move(sounds);
    }

    // An entry of by_choice or by_love: a bare line or a table with the fields of a beat.
    std::shared_ptr<const BeatNode> read_entry(const toml::node& value) {
        auto entry = std::make_shared<BeatNode>();
        if (auto text = value.value_exact<std::string>()) {
            entry->fields.line = *text;
            entry->fields.line_line = line_of(value);
            entry->fields.table_line = line_of(value);
            entry->line_only = true;
        } else if (const auto* table = value.as_table()) {
            read_body(*table, *entry, {});
        } else {
            fault(line_of(value), "an entry must be a line in quotes or a table of beat fields");
            return nullptr;
        }
        return entry;
    }

    void read_by_choice(const toml::node& value, BeatNode& node) {
        const auto* table = value.as_table();
        node.by_choice_line = line_of(value);
        if (!table) {
            fault(line_of(value), "by_choice must be a table with entries a, b and c");
            return;
        }
        std::array<std::shared_ptr<const BeatNode>, 3> entries;
        for (const auto& [key, entry] : *table) {
            const std::string name(key.str());
            if (name != "a" && name != "b" && name != "c") {
                fault(line_of(entry), "by_choice entries are a, b and c (options A, B, C), not '" +
                                          name + "'");
                continue;
            }
            entries[static_cast<std::size_t>(name[0] - 'a')] = read_entry(entry);
        }
        node.by_choice = std::move(entries);
    }

    void read_by_love(const toml::node& value, BeatNode& node) {
        const auto* table = value.as_table();
        if (!table) {
            fault(line_of(value), "by_love must be a table with score, zero and more");
            return;
        }
        LoveVariants love;
        love.line = line_of(value);
        for (const auto& [key, entry] : *table) {
            const std::string name(key.str());
            if (name == "score") {
                read_text(entry, "score", love.score);
            } else if (name == "zero") {
                love.zero = read_entry(entry);
            } else if (name == "more") {
                love.more = read_entry(entry);
            } else {
                fault(line_of(entry), "by_love holds score, zero and more, not '" + name + "'");
            }
        }
        if (love.score.empty()) fault(love.line, "by_love needs score = \"<name>_love\"");
        if (!love.zero || !love.more) {
            fault(love.line, "by_love needs both zero (score 0) and more (score above 0)");
        }
        node.by_love = std::move(love);
    }

    void check_kind(const Beat& beat) {
        const BeatNode& body = beat.body;
        const BeatFields& f = body.fields;
        const bool variants = body.by_choice || body.by_love;
        switch (beat.kind) {
            case BeatKind::plain:
                break;
            case BeatKind::choice:
                if (variants) fault(beat.source_line, "a choice beat cannot have variants");
                if (f.background || f.music || f.sounds || f.follower_gain || f.switch_unless) {
                    fault(beat.source_line, "a choice beat takes speaker, line and options only: "
                                            "put staging cues on the beat before it");
                }
                if (!f.line) fault(beat.source_line, "a choice beat needs its question as line");
                break;
            case BeatKind::response:
                if (!body.by_choice) {
                    fault(beat.source_line, "a response beat needs a by_choice table with a line "
                                            "for each option");
                }
                if (f.line) fault(f.line_line, "a response beat has its lines in by_choice");
                break;
            case BeatKind::end:
            case BeatKind::leave:
                if (variants || f.speaker || f.line || f.background || f.music || f.sounds ||
                    f.follower_gain) {
                    fault(beat.source_line, std::string("an ") +
                                                (beat.kind == BeatKind::end ? "end" : "leave") +
                                                " beat takes only frame and kind");
                }
                break;
            case BeatKind::look:
            case BeatKind::name:
                if (variants) fault(beat.source_line, "a look or name beat cannot have variants");
                if (!f.line) fault(beat.source_line, "a look or name beat needs a line");
                break;
        }
    }

    std::string m_file;
    std::vector<ScriptFault>& m_faults;
};

}  // namespace

ScriptLoad load_chapter_script(std::string_view text, const std::string& file) {
    ScriptLoad load;
    auto table = parse_checked_toml(text, file, load.faults);
    if (!table) return load;
    ScriptReader reader(file, load.faults);
    load.script = reader.read(*table);
    return load;
}

}  // namespace summer
