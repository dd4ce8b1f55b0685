// Reading the house style and holding every line of a chapter against it.
#include "content/house_style.h"

#include <cctype>

#include <toml++/toml.h>

#include "story/checked_toml.h"
#include "story/speakers.h"

namespace summer {

namespace {

// Turns the text of a style file into a HouseStyle and holds a chapter's lines against it.
// StyleReader sorts the tables into the style, appends a fault for an entry it cannot use and goes
// on with the rest. StyleLinter then walks the beats of one script, carrying the current speaker
// from beat to beat, because some rules depend on who speaks. Words are matched on lower-case
// copies, while the messages quote the style's own spelling or its lower-case form; the allowed
// figures are matched as written.
int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

std::string lower(std::string_view text) {
    std::string out(text);
    // Through unsigned char, because tolower is undefined for a negative value, which a byte of a
    // non-ASCII letter can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Letters and digits only, so an apostrophe or a hyphen ends a word: "dude" is found in "dude's".
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether `item` stands in `text` (both lower case) as a whole: an end of the item that is a
// letter or digit must not run on into more letters, so "program" does not match "programme".
bool contains_whole(std::string_view text, std::string_view item) {
    // Must come before front() and back(), which are undefined on an empty item.
    if (item.empty()) return false;
    const bool word_start = is_word_char(item.front());
    const bool word_end = is_word_char(item.back());
    // A refused match does not end the search. In "programme, program" the item "program" is
    // refused at 0, where an m follows, and found at 11, where the text ends.
    for (std::size_t at = text.find(item); at != std::string_view::npos; at = text.find(item, at + 1)) {
        // An item that begins with a sign, such as "!", needs no boundary on that side. The test
        // for 0 keeps at - 1 inside the text.
        const bool open_before = !word_start || at == 0 || !is_word_char(text[at - 1]);
        const std::size_t after = at + item.size();
        const bool open_after = !word_end || after == text.size() || !is_word_char(text[after]);
        if (open_before && open_after) return true;
    }
    return false;
}


class StyleReader {
public:
    StyleReader(std::string file, const Cast* cast, std::vector<ScriptFault>& faults)
        : m_file(std::move(file)), m_cast(cast), m_faults(faults) {}

    HouseStyle read(const toml::table& root) {
        HouseStyle style;
        for (const auto& [key, node] : root) {
            const std::string name(key.str());
            const toml::table* table = node.as_table();
            if (!table) {
                fault(line_of(node), "'" + name + "' must be a table such as [spelling]");
            } else if (name == "spelling") {
                read_pairs(*table, name, style.spelling);
            } else if (name == "owned") {
                read_pairs(*table, name, style.owned);
                for (const auto& [phrase, owner] : *table) {
                    // A second pass over the table, for the owners' names alone. An owner that is
                    // not a text is passed over here, as read_pairs has already reported it.
                    const auto speaker = owner.value_exact<std::string>();
                    if (speaker && !is_speaker_name(*speaker)) {
                        fault(line_of(owner), "[owned] gives '" + std::string(phrase.str()) + "' to '" + *speaker +
                                                  "', who is no speaker");
                    }
                }
            } else if (name == "numbers") {
                read_list(*table, "figures", style.figures);
            } else if (name == "never") {
                for (const auto& [who, words] : *table) {
                    const std::string speaker(who.str());
                    if (!is_speaker_name(speaker)) {
                        fault(line_of(words), "[never] names '" + speaker +
                                                  "', who is no speaker (a cast name, story, player or everyone)");
                        continue;
                    }
                    // In [never] the key is the speaker, so the list is looked up under that name.
                    // A name refused above never gets an entry in the style.
                    read_list(*table, speaker, style.never[speaker]);
                }
            } else if (name != "names") {  // the names are for tools/repeats.py
                fault(line_of(node), "unknown table [" + name + "] (the style has [spelling], [numbers], [never], "
                                                                "[owned] and [names])");
            }
        }
        return style;
    }

private:
    void fault(int line, std::string message) { m_faults.push_back({m_file, line, std::move(message)}); }

    void read_pairs(const toml::table& table, const std::string& section,
                    std::vector<std::pair<std::string, std::string>>& out) {
        for (const auto& [key, node] : table) {
            // value_exact does not convert: a bare 5 is a fault, not the text "5".
            if (auto value = node.value_exact<std::string>()) {
                out.emplace_back(std::string(key.str()), *value);
            } else {
                fault(line_of(node), "[" + section + "] '" + std::string(key.str()) + "' must be a text in quotes");
            }
        }
    }

    void read_list(const toml::table& table, const std::string& key, std::vector<std::string>& out) {
        const toml::node* node = table.get(key);
        // A key that is left out is no fault; the list just stays empty.
        if (!node) return;
        const toml::array* list = node->as_array();
        if (!list) {
            fault(line_of(*node), "'" + key + "' must be a list of texts, such as [\"dude\", \"!\"]");
            return;
        }
        for (const toml::node& item : *list) {
            if (auto text = item.value_exact<std::string>(); text && !text->empty()) {
                out.push_back(*text);
            } else {
                fault(line_of(item), "'" + key + "' holds something that is not a text, or an empty one");
            }
        }
    }

    std::string m_file;
    // A name the style may give a rule to: everyone, the narration or a speaker of the cast.
    bool is_speaker_name(std::string_view name) const {
        // Without a cast every name passes, so a cast file that could not be read does not bring a
        // further fault for each name in the style.
        return name == "everyone" || !m_cast || m_cast->is_speaker_key(name);
    }

    const Cast* m_cast;  // none: the names are not checked
    std::vector<ScriptFault>& m_faults;
};

class StyleLinter {
public:
    // Keeps references to the script and the style, so both must outlive the linter. The searched
    // side is put in lower case once here, not again for each line; the British form and the owner
    // stay as written.
    StyleLinter(const ChapterScript& script, const HouseStyle& style) : m_script(script), m_style(style) {
        for (const auto& [american, british] : style.spelling) m_spelling.emplace_back(lower(american), british);
        for (const auto& [phrase, owner] : style.owned) m_owned.emplace_back(lower(phrase), owner);
    }

    std::vector<ScriptFault> run() {
        // A beat that names no speaker keeps the one before, as the chapter controller does.
        std::string speaker = "story";
        for (const Beat& beat : m_script.beats) {
            if (beat.kind == BeatKind::look || beat.kind == BeatKind::name) {
                // These beats put the narration back for the beats that follow, whatever speaker
                // their own fields name. Beats of player, no speaker, look, no speaker are thus
                // checked as player, player, story, story.
                speaker = "story";
            } else if (beat.body.fields.speaker) {
                speaker = *beat.body.fields.speaker;
            }
            visit(beat.body, speaker);
            // Options are the player's words whoever speaks the beat, and they leave the carried
            // speaker alone.
            for (std::size_t i = 0; i < beat.options.size(); ++i) check(beat.options[i], beat.option_line(i), "player");
        }
        // Moves the faults out, so a linter is good for one run.
        return std::move(m_faults);
    }

private:
    void visit(const BeatNode& node, const std::string& speaker) {
        // A speaker named inside a branch holds for that branch and what is nested in it; the
        // caller's speaker is not changed.
        const std::string& who = node.fields.speaker ? *node.fields.speaker : speaker;
        if (node.fields.line) check(*node.fields.line, node.fields.line_line, who);
        if (node.by_choice) {
            for (const auto& entry : *node.by_choice) {
                if (entry) visit(*entry, who);
            }
        }
        if (node.by_love) {
            if (node.by_love->zero) visit(*node.by_love->zero, who);
            if (node.by_love->more) visit(*node.by_love->more, who);
        }
    }

    void check(const std::string& text, int line, const std::string& speaker) {
        const std::string low = lower(text);
        for (const auto& [american, british] : m_spelling) {
            if (contains_whole(low, american)) {
                fault(line, "'" + american + "' is American English: the story writes '" + british + "'");
            }
        }
        check_figures(text, line);
        check_never(low, line, speaker, "everyone");
        check_never(low, line, speaker, speaker);
        // Only ownership is waived: spelling, figures and the never lists have been applied to the
        // narration by now.
        if (speaker == "story") return;  // the narration may name anyone's phrase
        for (const auto& [phrase, owner] : m_owned) {
            if (owner != speaker && contains_whole(low, phrase)) {
                fault(line, "'" + phrase + "' belongs to " + owner + "; " + speaker + " does not say it");
            }
        }
    }

    // Takes its own copy of the text, since the allowed figures are blanked out in it.
    void check_figures(std::string text, int line) {
        for (const std::string& figure : m_style.figures) {
            for (auto at = text.find(figure); at != std::string::npos; at = text.find(figure, at + 1)) {
                // Spaces of the same length keep the digits on either side apart. With "24/7"
                // allowed, "open 24/7 since 1999" is left with 1999 alone to report.
                text.replace(at, figure.size(), figure.size(), ' ');
            }
        }
        const auto first = text.find_first_of("0123456789");
        if (first == std::string::npos) return;
        // Only the first run of digits is reported. When it ends the text, last is npos and substr
        // stops at the end: "room 12" gives "12".
        const auto last = text.find_first_not_of("0123456789", first);
        fault(line, "'" + text.substr(first, last - first) +
                        "' is written in figures: numbers in lines are words (figures only inside the texts of [numbers])");
    }

    void check_never(const std::string& low, int line, const std::string& speaker, const std::string& rule) {
        const auto words = m_style.never.find(rule);
        if (words == m_style.never.end()) return;
        for (const std::string& word : words->second) {
            // Lowered only for the search, so that the message can quote the word as the style has
            // it.
            if (contains_whole(low, lower(word))) {
                fault(line, rule == "everyone" ? "nobody in the story says '" + word + "'"
                                               : speaker + " never says '" + word + "'");
            }
        }
    }

    void fault(int line, std::string message) {
        m_faults.push_back({m_script.file, line, std::move(message) + " (house style)"});
    }

    const ChapterScript& m_script;
    const HouseStyle& m_style;
    std::vector<std::pair<std::string, std::string>> m_spelling;  // lower case
    std::vector<std::pair<std::string, std::string>> m_owned;     // lower case
    std::vector<ScriptFault> m_faults;
};

}  // namespace

HouseStyle load_house_style(std::string_view text, const std::string& file, const Cast* cast,
                            std::vector<ScriptFault>& faults) {
    const auto table = parse_checked_toml(text, file, faults);
    // The parser's faults are already in the list. An empty style still has one rule in force:
    // with no figures allowed, check_figures reports digits in a line.
    if (!table) return {};
    return StyleReader(file, cast, faults).read(*table);
}

std::vector<ScriptFault> lint_house_style(const ChapterScript& script, const HouseStyle& style) {
    return StyleLinter(script, style).run();
}

}  // namespace summer
