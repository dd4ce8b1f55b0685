// Reading and checking the cast file.
#include "story/speakers.h"

#include <set>

#include <toml++/toml.h>

#include "platform/asset_catalog.h"
#include "story/checked_toml.h"

namespace summer {

// Turns the text of a cast file into a Cast and gathers faults along the way, so one load can
// report several mistakes. load_cast parses the text and hands the table to CastReader, which
// appends to the same fault list and checks each entry against those already accepted. lint_cast
// is a separate, later pass over a finished Cast. Lookups are linear and return pointers into the
// speakers vector, which adding or removing speakers can invalidate.
const Speaker* Cast::find(std::string_view key) const {
    for (const Speaker& speaker : speakers) {
        if (speaker.key == key) return &speaker;
    }
    return nullptr;
}

// True for "story" although find gives nullptr for it, so a caller must still check find's result
// after this returns true.
bool Cast::is_speaker_key(std::string_view key) const {
    return key == narration_speaker_key || find(key) != nullptr;
}

namespace {

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Keeps a reference to the caller's fault list, which must outlive the reader; load_cast passes
// the list inside its own result.
class CastReader {
public:
    CastReader(std::string file, std::vector<ScriptFault>& faults) : m_file(std::move(file)), m_faults(faults) {}

    // Returns a cast even when it reports faults: bad entries are left out or keep default values,
    // so the caller must look at the faults as well.
    Cast read(const toml::table& root) {
        Cast cast;
        cast.file = m_file;
        for (const auto& [key, node] : root) {
            if (key.str() != "speaker") {
                fault(line_of(node), "unknown key '" + std::string(key.str()) +
                                         "' (the cast is a list of [[speaker]] tables)");
                continue;
            }
            // A single [speaker] table or a plain value is not an array and ends up in this fault.
            const auto* array = node.as_array();
            if (!array) {
                fault(line_of(node), "speakers are written as [[speaker]] tables");
                continue;
            }
            for (const auto& element : *array) {
                if (const auto* table = element.as_table()) {
                    // The cast as read so far goes along, which lets read_speaker see the keys
                    // accepted before this one.
                    if (auto speaker = read_speaker(*table, cast)) cast.speakers.push_back(std::move(*speaker));
                } else {
                    fault(line_of(element), "speakers are written as [[speaker]] tables");
                }
            }
        }
        if (!cast.find(player_speaker_key)) fault(1, "the cast has no entry for the player (key = \"player\")");
        return cast;
    }

private:
    void fault(int line, std::string message) { m_faults.push_back({m_file, line, std::move(message)}); }

    // An absent key is a fault only when required, reported at the line passed in. A value of
    // another type is a fault even for an optional key, reported at its own line. No conversion
    // takes place: name = 5 is refused.
    std::optional<std::string> text(const toml::table& table, const char* key, int line, bool required) {
        const toml::node* node = table.get(key);
        if (!node) {
            if (required) fault(line, std::string("a speaker needs ") + key);
            return std::nullopt;
        }
        if (auto value = node->value_exact<std::string>()) return *value;
        fault(line_of(*node), std::string(key) + " must be a text in quotes");
        return std::nullopt;
    }

    // Only an unusable key drops the entry. Any other fault leaves the field at its default and
    // keeps the speaker, so a player entry with a bad colour does not also cause the "no entry for
    // the player" message.
    std::optional<Speaker> read_speaker(const toml::table& table, const Cast& cast) {
        static const std::set<std::string> keys{"key", "name", "color", "portrait", "side"};
        Speaker speaker;
        speaker.line = line_of(table);
        for (const auto& [key, value] : table) {
            if (!keys.contains(std::string(key.str()))) {
                fault(line_of(value), "unknown key '" + std::string(key.str()) +
                                          "' (a speaker has key, name, color, portrait and side)");
            }
        }
        auto key = text(table, "key", speaker.line, true);
        if (!key) return std::nullopt;
        speaker.key = *key;
        // Set before the name is read, because it decides whether a name is required.
        speaker.player = speaker.key == player_speaker_key;
        if (speaker.key.empty() || speaker.key == narration_speaker_key) {
            fault(line_of(*table.get("key")), "'" + speaker.key + "' is no speaker key: \"story\" is the narration, "
                                                                  "which shows no portrait and no name");
            return std::nullopt;
        }
        // The cast holds only earlier entries, so of two with the same key the first stays and the
        // fault points at the second.
        if (cast.find(speaker.key)) {
            fault(line_of(*table.get("key")), "a second speaker '" + speaker.key + "': each key is in the cast once");
            return std::nullopt;
        }
        // Everyone but the player needs a name. A name given for the player is reported and not
        // stored, leaving speaker.name empty.
        auto name = text(table, "name", speaker.line, !speaker.player);
        if (speaker.player && name) {
            fault(line_of(*table.get("name")), "the player's name is the one typed at the prompt: leave name out");
        } else if (name) {
            speaker.name = *name;
        }
        if (auto portrait = text(table, "portrait", speaker.line, true)) {
            speaker.sprite = *portrait;
            // Kept for lint_cast, which sees only the Cast and no longer has the TOML nodes to ask
            // for a line.
            speaker.portrait_line = line_of(*table.get("portrait"));
        }
        if (auto side = text(table, "side", speaker.line, true)) {
            if (*side == "left") {
                speaker.x = portrait_left_x;
            } else if (*side == "right") {
                speaker.x = portrait_right_x;
            } else {
                // x keeps its default here, the right-hand position.
                fault(line_of(*table.get("side")), "side must be \"left\" or \"right\", not '" + *side + "'");
            }
        }
        read_color(table, speaker);
        return speaker;
    }

    // Sets the colour only once all three parts have passed; otherwise the speaker keeps the
    // default Color.
    void read_color(const toml::table& table, Speaker& speaker) {
        const toml::node* node = table.get("color");
        if (!node) {
            fault(speaker.line, "a speaker needs color = [red, green, blue]");
            return;
        }
        const auto* array = node->as_array();
        std::uint8_t parts[3] = {};
        bool good = array && array->size() == 3;
        for (std::size_t i = 0; good && i < 3; ++i) {
            // Takes whole numbers only, so 255.0 fails. The range is checked before narrowing,
            // since 256 would otherwise become 0 in a byte.
            auto part = (*array)[i].value_exact<std::int64_t>();
            good = part && *part >= 0 && *part <= 255;
            if (good) parts[i] = static_cast<std::uint8_t>(*part);
        }
        if (!good) {
            fault(line_of(*node), "color must be [red, green, blue], each a whole number from 0 to 255");
            return;
        }
        speaker.color = Color{parts[0], parts[1], parts[2]};
    }

    std::string m_file;
    std::vector<ScriptFault>& m_faults;
};

}  // namespace

// The cast stays empty only when parsing gives no table. Faults found by the reader come back
// together with a cast.
CastLoad load_cast(std::string_view text, const std::string& file) {
    CastLoad load;
    auto table = parse_checked_toml(text, file, load.faults);
    if (!table) return load;
    CastReader reader(file, load.faults);
    load.cast = reader.read(*table);
    return load;
}

std::vector<ScriptFault> lint_cast(const Cast& cast, const AssetCatalog& assets) {
    std::vector<ScriptFault> faults;
    for (const Speaker& speaker : cast.speakers) {
        // An entry without a portrait key has an empty sprite and was reported on loading, so it
        // is not reported again here.
        if (!speaker.sprite.empty() && !assets.sprite(speaker.sprite)) {
            faults.push_back({cast.file, speaker.portrait_line,
                              "the portrait of " + speaker.key + ", '" + speaker.sprite +
                                  "', is no sprite of the asset manifest"});
        }
    }
    return faults;
}

}  // namespace summer
