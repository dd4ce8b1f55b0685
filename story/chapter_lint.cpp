// The lint. Every message names the line a writer can fix.
#include "story/chapter_lint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/asset_catalog.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"
#include "state/store.h"
#include "story/dialogue.h"
#include "story/line_text.h"
#include "story/speakers.h"

namespace summer {

namespace {

// Indexed by the option's code: 0 gives "a", 2 gives "c". The loops over branch tables below run
// through the same three codes.
constexpr const char* option_names[3] = {"a", "b", "c"};

// Fallback when the manifest has no choice button yet: the button art's size and origin.
constexpr double default_button_width = 300;
// With these numbers a label has 300 - (22 + 2) = 276 pixels of width, and its top lies 30 - 12 =
// 18 pixels below the button's top edge.
constexpr double default_button_height = 60;
constexpr double default_button_origin_x = 22;
constexpr double default_button_origin_y = 30;

// The name must both end in "_love" and be a score the store knows, so a friend score fails on the
// suffix and a misspelt love score fails on the lookup.
bool is_love_score(std::string_view name) {
    if (!name.ends_with("_love")) return false;
    for (auto score : relationship_score_names()) {
        if (score == name) return true;
    }
    return false;
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte of a UTF-8 name can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "U+65E5", as character tables name a code point.
std::string code_point_name(char32_t code) {
    constexpr const char* digits = "0123456789ABCDEF";
    std::string hex;
    // Takes the lowest four bits each round and puts their digit in front, going on until the
    // value is used up and at least four digits stand. So 0x41 becomes "0041" and 0x1F600 becomes
    // "1F600".
    for (; code > 0 || hex.size() < 4; code >>= 4) hex.insert(hex.begin(), digits[code & 0xF]);
    return "U+" + hex;
}

// The narration key comes first because it is valid in every chapter without being in the cast. A
// null cast leaves it as the whole list.
std::string speaker_list(const Cast* cast) {
    std::string list = narration_speaker_key;
    if (cast) {
        for (const Speaker& speaker : cast->speakers) list += ", " + speaker.key;
    }
    return list;
}

// One lint of one chapter. The checks walk the script independently of each other and append to
// m_faults through fault() or fit_fault(), and run() sorts the result. The object only refers to
// the script, the assets and the measure, so they must outlive it.
class Linter {
public:
    // Each narrow scope switches off the other half: structure gives m_structure alone, fit gives
    // m_fit alone, and everything gives both.
    Linter(const ChapterScript& script, const AssetCatalog& assets, TextMeasure& measure, LintScope scope)
        : m_script(script), m_assets(assets), m_measure(measure),
          m_structure(scope != LintScope::fit), m_fit(scope != LintScope::structure) {}

    // Good for one call per object, since the fault list is moved out at the end.
    std::vector<ScriptFault> run() {
        check_record();
        check_frames();
        check_end_and_leave();
        check_choices();
        for (const Beat& beat : m_script.beats) check_beat(beat);
        // The checks add faults in their own order, and the writer wants them in file order. The
        // stable sort keeps faults on the same line in the order the checks found them.
        std::stable_sort(m_faults.begin(), m_faults.end(),
                         [](const ScriptFault& a, const ScriptFault& b) { return a.line < b.line; });
        return std::move(m_faults);
    }

private:
    // In the fit scope the structural checks still run, but their messages are dropped here, so no
    // check has to ask for the scope itself.
    void fault(int line, std::string message) {
        if (m_structure) m_faults.push_back({m_script.file, line, std::move(message)});
    }
    // This one does not look at the scope. Its callers test m_fit first, and a new caller must do
    // the same or text faults will appear in a structure lint.
    void fit_fault(int line, std::string message) {
        m_faults.push_back({m_script.file, line, std::move(message)});
    }

    void check_record() {
        if (m_fit) check_glyphs(m_script.title, chapter_title_font, "the title", m_script.title_line);
        // A line of 0 means there is no place in the file to point at, and the check is skipped.
        // The same holds for next_scene below.
        if (m_script.music_line && !m_assets.music_file(m_script.music)) {
            fault(m_script.music_line, "unknown music '" + m_script.music + "'");
        }
        if (m_script.next_scene_line && !m_script.next_scene.starts_with("myroom_")) {
            fault(m_script.next_scene_line,
                  "next_scene must name a scene such as \"myroom_chapter_02\"");
        }
    }

    // The line to point at for a fault about a frame: the first beat that stands after it.
    int line_after(int frame) const {
        for (const Beat& beat : m_script.beats) {
            if (beat.frame > frame) return beat.source_line;
        }
        return m_script.beats.empty() ? 1 : m_script.beats.back().source_line;
    }

    void check_frames() {
        int leaves = 0;
        for (const Beat& beat : m_script.beats) {
            // The count goes up only for leave beats, because && stops before it for other kinds.
            // Comparing with 2 gives this message once, even if there are three or more.
            if (beat.kind == BeatKind::leave && ++leaves == 2) {
                fault(beat.source_line, "a second leave beat: a chapter has one, its last beat");
            }
        }
        const int leave = m_script.leave_frame();
        if (leave < 0) {
            fault(m_script.beats.empty() ? 1 : m_script.beats.back().source_line,
                  "the chapter has no leave beat (kind = \"leave\") as its last beat");
        }
        // Compares frames and not positions in the list. With the leave beat at frame 40, a beat
        // at 41 is reported and another at 40 is not. Without a leave beat there is nothing to
        // compare with, and the fault above is enough.
        for (const Beat& beat : m_script.beats) {
            if (leave >= 0 && beat.frame > leave) {
                fault(beat.source_line, "a beat after the leave beat is never reached");
            }
        }
    }

    void check_end_and_leave() {
        const int leave = m_script.leave_frame();
        bool end_found = false;
        for (const Beat& beat : m_script.beats) {
            if (beat.kind != BeatKind::end) continue;
            // With the leave beat at frame 40, only an end beat at 39 is accepted. Without a leave
            // beat no place is right, so each end beat is reported.
            if (leave >= 0 && beat.frame == leave - 1) {
                end_found = true;
            } else {
                fault(beat.source_line, "an end beat here: the end beat comes right before the leave beat, "
                                        "and nowhere else");
            }
        }
        // A leave beat at frame 0 has no frame before it that could hold an end beat, so the test
        // starts at 1.
        if (leave >= 1 && !end_found) {
            fault(line_after(leave - 1), "the chapter has no end beat (kind = \"end\") right before its leave beat");
        }
    }

    // Checks the pairing from both sides: a response looks one frame back for its choice, and a
    // choice looks one frame ahead for its response. A choice at frame 7 therefore needs a
    // response at frame 8.
    void check_choices() {
        for (const Beat& beat : m_script.beats) {
            if (beat.kind == BeatKind::response) {
                // tap_beat passes over response beats, so this finds the beat that was tapped on
                // the frame before, whatever response shares that frame.
                const Beat* choice = m_script.tap_beat(beat.frame - 1);
                if (!choice || choice->kind != BeatKind::choice) {
                    fault(beat.source_line, "a response beat comes right after its choice beat, and none comes "
                                            "before this one");
                }
                continue;
            }
            // A choice with fewer than two options is not treated as a choice here, and
            // choice_before skips it by the same test. The two must agree on which beats produce
            // codes.
            if (beat.kind != BeatKind::choice || beat.options.size() < 2) continue;
            const int count = static_cast<int>(beat.options.size());
            for (const OptionEffect& effect : beat.effects) check_effect(effect);
            const Beat* response = m_script.response_beat(beat.frame + 1);
            if (!response) {
                fault(beat.source_line, "the choice has no response beat (kind = \"response\") right after it");
                continue;
            }
            // Without a by_choice table the response is the same for each pick, so there are no
            // entries to match against the options.
            if (!response->body.by_choice) continue;
            const auto& entries = *response->body.by_choice;
            for (int code = 0; code < 3; ++code) {
                const bool has = entries[static_cast<std::size_t>(code)] != nullptr;
                // With two options, codes 0 and 1 must each have an entry and code 2 must have
                // none. The line has to be in the entry's own fields: one deeper inside the entry
                // does not count.
                if (code < count && (!has || !entries[static_cast<std::size_t>(code)]->fields.line)) {
                    fault(response->body.by_choice_line ? response->body.by_choice_line : response->source_line,
                          std::string("the response has no line for option ") + option_names[code]);
                } else if (code >= count && has) {
                    fault(entries[static_cast<std::size_t>(code)]->fields.table_line,
                          std::string("the response has a line for option ") + option_names[code] +
                              ", but its choice offers " + std::to_string(count) + " options");
                }
            }
        }
    }

    // A pick moves a score or one of the player's numbers; the story's own bookkeeping (the
    // chapter, the frame, the pick itself) is not for an option to change.
    void check_effect(const OptionEffect& effect) {
        // An empty field name means the option changes nothing, which is allowed.
        if (effect.field.empty()) return;
        static const std::set<std::string> own{"popularity", "fitness", "brains", "gpa", "followers"};
        bool known = own.contains(effect.field);
        for (auto score : relationship_score_names()) known = known || score == effect.field;
        if (!known) {
            fault(effect.field_line, "a pick cannot change '" + effect.field +
                                         "': it changes a score such as chris_friend or sophia_love, or "
                                         "popularity, fitness, brains, gpa or followers");
        }
    }

    // The choice whose code a beat at this frame reads: the last one before it.
    const Beat* choice_before(int frame) const {
        // Later matches overwrite earlier ones, so the result is the nearest choice as long as the
        // beats are listed by frame. Null means that no choice comes before the frame.
        const Beat* last = nullptr;
        for (const Beat& beat : m_script.beats) {
            if (beat.kind == BeatKind::choice && beat.frame < frame && beat.options.size() >= 2) last = &beat;
        }
        return last;
    }

    // A branch frame needs an entry for every code the choice before it can produce; without one
    // a tap there does nothing and the player is stuck.
    void check_branch_entries(const Beat& beat) {
        // Responses are left out because check_choices compares their entries with the choice
        // right before them.
        if (beat.kind != BeatKind::plain) return;
        const Beat* choice = choice_before(beat.frame);
        // Before the first choice just one code is expected, so only entry "a" is required and "b"
        // or "c" is reported. After a choice of three options all three entries are required.
        const int codes = choice ? static_cast<int>(choice->options.size()) : 1;
        const std::string source = choice ? "the choice at line " + std::to_string(choice->source_line) : std::string();
        // Visits nested levels too, so a by_choice table inside a by_love branch is held to the
        // same codes.
        visit_levels(beat.body, [&](const BeatNode& node) {
            if (!node.by_choice) return;
            for (int code = 0; code < 3; ++code) {
                const auto& entry = (*node.by_choice)[static_cast<std::size_t>(code)];
                if (code < codes && !entry) {
                    fault(node.by_choice_line ? node.by_choice_line : beat.source_line,
                          std::string("the beat has no entry for option ") + option_names[code] +
                              (choice ? ", which " + source + " offers" : ", the only option before any choice") +
                              ": a tap there would do nothing");
                } else if (code >= codes && entry) {
                    fault(entry->fields.table_line ? entry->fields.table_line : beat.source_line,
                          std::string("the beat has an entry for option ") + option_names[code] +
                              (choice ? ", but " + source + " offers " + std::to_string(codes) + " options"
                                      : ", but no choice comes before it"));
                }
            }
        });
    }

    void check_beat(const Beat& beat) {
        check_branch_entries(beat);
        // Covers each variant, whichever pick or score leads to it, so a wrong name in a rarely
        // played branch is found as well.
        visit_levels(beat.body, [&](const BeatNode& node) { check_node(node); });
        for (std::size_t i = 0; i < beat.options.size(); ++i) {
            check_option(beat.options[i], beat.option_line(i), static_cast<int>(i));
        }
    }

    void check_node(const BeatNode& node) {
        const BeatFields& f = node.fields;
        const Cast* cast = m_script.cast.get();
        // Without a cast (its file missing or broken, a fault of its own) no speaker is checked.
        if (f.speaker && cast && *f.speaker != narration_speaker_key && !cast->find(*f.speaker)) {
            std::string message = "unknown speaker '" + *f.speaker + "'";
            for (const Speaker& speaker : cast->speakers) {
                // The speaker lookup has already failed, so a match in lower case means the
                // spelling differs in case alone.
                if (lower(speaker.key) == lower(*f.speaker)) {
                    message += " (did you mean '" + speaker.key + "'? case matters)";
                }
            }
            // The hint's own words serve as the flag: the full list of speakers is added only when
            // no near match was found. Rewording the hint above means changing this search too.
            if (message.find("did you mean") == std::string::npos) {
                message += " (speakers: " + speaker_list(cast) + "; the cast is in cast.toml)";
            }
            fault(f.speaker_line, message);
        }
        if (f.background && !m_assets.has_background(*f.background)) {
            // A background is given by number or by name, and the message shows the one the writer
            // used, with quotes around a name.
            fault(f.background_line,
                  "unknown background " +
                      (f.background->index ? std::to_string(*f.background->index)
                                           : "'" + f.background->name + "'"));
        }
        if (f.music && !m_assets.music_file(*f.music)) {
            fault(f.music_line, "unknown music '" + *f.music + "'");
        }
        if (f.sounds) {
            for (const std::string& sound : *f.sounds) {
                if (!m_assets.sound_file(sound)) fault(f.sounds_line, "unknown sound '" + sound + "'");
            }
        }
        // An empty score name gets no message from this check.
        if (node.by_love && !node.by_love->score.empty() && !is_love_score(node.by_love->score)) {
            fault(node.by_love->line, "by_love reads a love score such as \"sophia_love\", not '" +
                                          node.by_love->score + "'");
        }
        if (f.switch_unless && !is_love_score(*f.switch_unless)) {
            fault(f.table_line, "switch_unless reads a love score such as \"sophia_love\", not '" +
                                    *f.switch_unless + "'");
        }
        if (f.line) check_line(*f.line, f.line_line);
    }

    // Every character of a text must be in the font it is drawn in: the renderer draws a box for
    // one that is not, and measures it as a box too, so such a text is told of here and not
    // measured. False when a character is missing.
    bool check_glyphs(std::string_view text, const std::string& font, const std::string& what, int source_line) {
        const std::vector<std::string> missing = m_measure.missing_glyphs(font, text);
        if (missing.empty()) return true;
        // A line in another script misses nearly all its characters: the first few tell which.
        constexpr std::size_t most_named = 6;
        const std::size_t named = std::min(missing.size(), most_named);
        std::string list;
        for (std::size_t i = 0; i < named; ++i) {
            // Three missing characters read "x, y and z". With eight, six are named with commas
            // alone, because the " and " is kept for "and 2 more" below.
            if (i > 0) list += i + 1 == named && named == missing.size() ? " and " : ", ";
            list += missing[i] + " (" + code_point_name(code_point_at(missing[i], 0)) + ")";
        }
        if (named < missing.size()) list += " and " + std::to_string(missing.size() - named) + " more";
        fit_fault(source_line, what + " has " + (missing.size() == 1 ? "a character" : "characters") +
                                   " that the font " + font + " has no glyph for (the game would draw boxes): " + list);
        return false;
    }

    void check_line(const std::string& line, int source_line) {
        // Placeholders count as structure, so they are checked before the return for lints that do
        // not measure text.
        for (const std::string& unknown : unknown_placeholders(line)) {
            fault(source_line, "unknown placeholder '" + unknown +
                                   "': a line may insert only {name} and {followers}");
        }
        if (!m_fit) return;
        // Measures what the player would see, with the long sample name in place of {name},
        // because the placeholder itself has a different width.
        const std::string shown = insert_values(line, lint_sample_name, lint_sample_followers);
        if (!check_glyphs(shown, DialogueBox::font, "the line", source_line)) return;
        const auto rows = layout_rows(shown, DialogueBox::wrap_width, [&](std::string_view row) {
            return m_measure.text_width(DialogueBox::font, row);
        });
        const int fit = dialogue_rows_that_fit(m_measure);
        if (static_cast<int>(rows.size()) > fit) {
            fit_fault(source_line, "the line takes " + std::to_string(rows.size()) +
                                   " rows; the dialogue box holds " + std::to_string(fit));
        }
    }

    void check_option(const std::string& label, int source_line, int option) {
        const std::string which = std::string("option ") + option_names[option];
        // Both halves are needed: unknown_placeholders finds the names a line may not use, and the
        // two searches find those a line may use but a label may not.
        if (!unknown_placeholders(label).empty() || label.find("{name}") != std::string::npos ||
            label.find("{followers}") != std::string::npos) {
            fault(source_line, which + " label '" + label + "' has a placeholder; labels are shown as written");
        }
        if (!m_fit) return;
        if (!check_glyphs(label, DialogueBox::font, which + " label", source_line)) return;
        const SpriteInfo* button = m_assets.sprite("spr_button_choice");
        const double width = button ? button->width : default_button_width;
        const double height = button ? button->height : default_button_height;
        const double origin_x = button ? button->origin_x : default_button_origin_x;
        const double origin_y = button ? button->origin_y : default_button_origin_y;
        // The label stands 2 pixels right of the button's origin and 12 above it.
        const double room = width - (origin_x + 2);
        const double top = origin_y - 12;
        // The wrap width is far more than the fallback button's 276 pixels. A label 400 pixels
        // wide thus stays on one row and is caught by its width, not by a second row.
        const auto rows = layout_rows(label, 784, [&](std::string_view row) {
            return m_measure.text_width(DialogueBox::font, row);
        });
        double widest = 0;
        for (const std::string& row : rows) widest = std::max(widest, m_measure.text_width(DialogueBox::font, row));
        // The first row needs a full line height and each further row adds 24. On the fallback
        // button with a line height of 20, one row ends at 18 + 20 = 38 and fits in 60, while two
        // end at 62 and do not.
        const double tall = top + (rows.size() - 1) * 24.0 + m_measure.line_height(DialogueBox::font);
        if (widest > room) {
            // The width is rounded up and the room down, so a label of 276.2 pixels in a room of
            // 276 reads "277" against "276" and never shows two equal numbers.
            fit_fault(source_line, which + " label '" + label + "' is " +
                                   std::to_string(static_cast<int>(std::ceil(widest))) +
                                   " pixels wide; its button has room for " +
                                   std::to_string(static_cast<int>(room)));
        } else if (tall > height + 0.5) {
            fit_fault(source_line, which + " label '" + label + "' takes " + std::to_string(rows.size()) +
                                   " rows; its button holds one");
        }
    }

    const ChapterScript& m_script;
    const AssetCatalog& m_assets;
    TextMeasure& m_measure;
    bool m_structure;  // faults of structure and references are kept
    bool m_fit;        // text is measured
    // In the order found until run() sorts them.
    std::vector<ScriptFault> m_faults;
};

}  // namespace

int dialogue_rows_that_fit(TextMeasure& measure) {
    // What is left below the first row once that row has its full line height. Each further row
    // then costs only the line separation.
    const double room = DialogueBox::bottom - DialogueBox::text_y - measure.line_height(DialogueBox::font);
    // A font too tall for the box still counts as one row, so one-row lines are not reported.
    if (room < 0) return 1;
    // Room for 2.9 separations gives floor(2.9) + 1 = 3 rows, the added one being the first row.
    return static_cast<int>(std::floor(room / DialogueBox::line_separation)) + 1;
}

std::vector<ScriptFault> lint_chapter(const ChapterScript& script, const AssetCatalog& assets,
                                      TextMeasure& measure, LintScope scope) {
    return Linter(script, assets, measure, scope).run();
}

}  // namespace summer
