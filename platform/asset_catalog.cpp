// Reading the asset manifest. A fault names the manifest file and line; the caller decides whether
// the game can start.
#include "platform/asset_catalog.h"

#include <charconv>
#include <set>

#include <toml++/toml.h>

#include "platform/guarded_toml.h"

namespace summer {

std::string ManifestFault::to_string() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

namespace {

int line_of(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

// Reads one parsed manifest into the catalogue. The catalogue, the fault list and the set of seen
// names are references shared by the readers of all files, so a name repeated in a second file is
// caught too. A faulty entry is reported and left out, and reading goes on with the next.
class ManifestReader {
public:
    // The references must outlive the reader; load keeps all but the caller's fault list as locals
    // for the whole run.
    ManifestReader(AssetCatalog& catalog, std::vector<ManifestFault>& faults, std::string file,
                   std::set<std::string>& seen)
        : m_catalog(catalog), m_faults(faults), m_file(std::move(file)), m_seen(seen) {}

    void fault(int line, std::string message) {
        m_faults.push_back({m_file, line, std::move(message)});
    }

    void read(const toml::table& root) {
        for (const auto& [key, node] : root) {
            const std::string section(key.str());
            const auto* table = node.as_table();
            if (!table) {
                fault(line_of(node), "'" + section + "' must be a table");
                continue;
            }
            if (section == "sprites") {
                read_sprites(*table);
            } else if (section == "backgrounds") {
                read_backgrounds(*table);
            } else if (section == "music" || section == "sounds") {
                // Music and sounds have the same form, so one method reads both and uses the
                // section name to choose the map.
                read_files(*table, section);
            } else if (section == "fonts") {
                read_fonts(*table);
            } else {
                fault(line_of(node), "unknown section '" + section +
                                         "' (expected sprites, backgrounds, music, sounds or fonts)");
            }
        }
    }

private:
    // Reserves a name within its kind and reports a repeat. The key joins both, so "music:rain"
    // and "sounds:rain" can stand side by side while a second "music:rain" is refused. The first
    // definition stays in force.
    bool claim(const std::string& kind, const std::string& name, int line) {
        if (!m_seen.insert(kind + ":" + name).second) {
            fault(line, kind + " '" + name + "' is defined twice");
            return false;
        }
        return true;
    }

    // Reads a two-number array such as size = [64, 32]; whole numbers and fractions both pass. A
    // missing key, another length or a non-number gives a fault at the sprite's line and an empty
    // result.
    std::optional<std::pair<double, double>> pair_of(const toml::table& table, const char* key,
                                                     const std::string& name) {
        const auto* array = table[key].as_array();
        if (!array || array->size() != 2 || !(*array)[0].is_number() || !(*array)[1].is_number()) {
            fault(line_of(table), "sprite '" + name + "' needs " + key + " = [x, y] as two numbers");
            return std::nullopt;
        }
        return std::pair{(*array)[0].value<double>().value_or(0), (*array)[1].value<double>().value_or(0)};
    }

    void read_sprites(const toml::table& sprites) {
        for (const auto& [key, node] : sprites) {
            const std::string name(key.str());
            const auto* table = node.as_table();
            if (!table) {
                fault(line_of(node), "sprite '" + name + "' must be a table");
                continue;
            }
            // The name is claimed before the body is checked, so a sprite with a faulty body still
            // holds its name, and a later one of that name is reported as a repeat. The other
            // kinds check their value first.
            if (!claim("sprite", name, line_of(node))) continue;
            SpriteInfo info;
            const auto* frames = (*table)["frames"].as_array();
            if (!frames || frames->empty()) {
                fault(line_of(node), "sprite '" + name + "' needs frames = [\"file\", ...]");
                continue;
            }
            // A bad frame only clears this flag instead of ending the loop, so every bad frame of
            // the sprite is reported in one run.
            bool ok = true;
            for (const auto& frame : *frames) {
                if (auto file = frame.value<std::string>()) {
                    info.frames.push_back(*file);
                } else {
                    fault(line_of(frame), "sprite '" + name + "' has a frame that is not a file name");
                    ok = false;
                }
            }
            // Size and origin are both read before either is tested, so a sprite lacking both gets
            // both faults.
            auto size = pair_of(*table, "size", name);
            auto origin = pair_of(*table, "origin", name);
            if (!ok || !size || !origin) continue;
            // Safe to dereference only after the test above. The origin has no such limit: it may
            // be zero, negative or outside the sprite.
            if (size->first <= 0 || size->second <= 0) {
                fault(line_of(node), "sprite '" + name + "' needs a size above zero");
                continue;
            }
            info.width = size->first;
            info.height = size->second;
            info.origin_x = origin->first;
            info.origin_y = origin->second;
            m_catalog.add_sprite(name, std::move(info));
        }
    }

    void read_backgrounds(const toml::table& backgrounds) {
        for (const auto& [key, node] : backgrounds) {
            const std::string name(key.str());
            auto file = node.value<std::string>();
            if (!file) {
                fault(line_of(node), "background '" + name + "' must be a file name");
                continue;
            }
            if (!claim("background", name, line_of(node))) continue;
            int index = 0;
            // A name counts as an index only if the whole of it parses as an int: "12" becomes
            // background 12, while "12b" stops at the b and stays a name. A number too large for
            // an int also stays a name.
            auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
            if (error == std::errc() && end == name.data() + name.size()) {
                m_catalog.add_background(Background::numbered(index), *file);
            } else {
                m_catalog.add_background(Background::named(name), *file);
            }
        }
    }

    void read_files(const toml::table& entries, const std::string& section) {
        for (const auto& [key, node] : entries) {
            const std::string name(key.str());
            auto file = node.value<std::string>();
            if (!file) {
                fault(line_of(node), section + " entry '" + name + "' must be a file name");
                continue;
            }
            if (!claim(section, name, line_of(node))) continue;
            if (section == "music") {
                m_catalog.add_music(name, *file);
            } else {
                m_catalog.add_sound(name, *file);
            }
        }
    }

    void read_fonts(const toml::table& fonts) {
        for (const auto& [key, node] : fonts) {
            const std::string name(key.str());
            const auto* table = node.as_table();
            // If the entry is not a table both values stay empty, so the single fault below covers
            // a wrong type, a missing key and a size of zero or less.
            auto file = table ? (*table)["file"].value<std::string>() : std::nullopt;
            auto size = table ? (*table)["size"].value<int>() : std::nullopt;
            if (!file || !size || *size <= 0) {
                fault(line_of(node), "font '" + name + "' needs { file = \"...\", size = N }");
                continue;
            }
            if (!claim("font", name, line_of(node))) continue;
            m_catalog.add_font(name, {*file, *size});
        }
    }

    AssetCatalog& m_catalog;
    std::vector<ManifestFault>& m_faults;
    std::string m_file;
    std::set<std::string>& m_seen;
};

}  // namespace

// Reads the manifests in the order the file source lists them, which decides which of two equal
// names is kept. It always returns the catalogue, holding whatever was read without fault; the
// caller learns of trouble only from the faults added to its list.
AssetCatalog AssetCatalog::load(const FileSource& files, std::vector<ManifestFault>& faults) {
    AssetCatalog catalog;
    std::set<std::string> seen;
    auto names = files.list("manifest");
    bool any = false;
    for (const auto& name : names) {
        if (!name.ends_with(".toml")) continue;
        // Set before the file is read, so a manifest that cannot be read or parsed gives its own
        // fault and not also "no manifest files found".
        any = true;
        const std::string relative = "manifest/" + name;
        const std::string described = files.describe(relative);
        // A manifest lists a few dozen files: one larger than this is not a manifest.
        constexpr std::size_t manifest_file_cap = std::size_t{1} << 20;
        FileRead file = files.read_file(relative, manifest_file_cap);
        if (!file.ok()) {
            // A file that exists but could not be taken reports the source's own error; otherwise
            // the message is the general one. No line is known yet, hence 0.
            faults.push_back({described, 0, file.exists() ? "the file " + file.error : "cannot read the file"});
            continue;
        }
        const std::optional<std::string> text = std::move(file.contents);
        const GuardedToml parsed = parse_guarded_toml(*text, described);
        // A syntax fault drops the whole file, with the line the parser gave; the other manifests
        // are still read.
        if (!parsed.table) {
            faults.push_back({described, parsed.fault.line, parsed.fault.message});
            continue;
        }
        ManifestReader(catalog, faults, described, seen).read(*parsed.table);
    }
    if (!any) faults.push_back({files.describe("manifest"), 0, "no manifest files found"});
    return catalog;
}

// The pointer leads into the map, so it must not outlive the catalogue. Adding other sprites
// leaves it valid, since std::map does not move its entries.
const SpriteInfo* AssetCatalog::sprite(const std::string& name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

// An index, when present, decides alone: an unknown number gives nothing and does not fall back to
// the name.
std::optional<std::string> AssetCatalog::background_file(const Background& background) const {
    if (background.index) {
        auto it = m_numbered.find(*background.index);
        if (it != m_numbered.end()) return it->second;
        return std::nullopt;
    }
    auto it = m_named.find(background.name);
    if (it != m_named.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> AssetCatalog::music_file(const std::string& name) const {
    auto it = m_music.find(name);
    if (it == m_music.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetCatalog::sound_file(const std::string& name) const {
    auto it = m_sounds.find(name);
    if (it == m_sounds.end()) return std::nullopt;
    return it->second;
}

const FontInfo* AssetCatalog::font(const std::string& name) const {
    auto it = m_fonts.find(name);
    return it == m_fonts.end() ? nullptr : &it->second;
}

// Gives 0 for an unknown sprite. A sprite read from a manifest has at least one frame, because the
// reader refuses an empty list.
int AssetCatalog::frame_count(const std::string& sprite_name) const {
    const auto* info = sprite(sprite_name);
    return info ? static_cast<int>(info->frames.size()) : 0;
}

// Chooses the map by the same test as background_file, and the two must agree or a stored
// background would not be found. Adding the same index or name again replaces the file.
void AssetCatalog::add_background(const Background& background, std::string file) {
    if (background.index) {
        m_numbered[*background.index] = std::move(file);
    } else {
        m_named[background.name] = std::move(file);
    }
}

}  // namespace summer
