// Every asset the game can name, read from the manifest files in assets/manifest/: sprites with
// their frames, size and origin, backgrounds by index or name, music, sounds and fonts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_source.h"
#include "platform/renderer.h"

namespace summer {

struct SpriteInfo {
    std::vector<std::string> frames;  // one file per frame, relative to the assets folder
    double width = 0;                 // drawn size on the logical screen
    double height = 0;
    double origin_x = 0;  // the point of the sprite placed at the entity's position
    double origin_y = 0;
};

struct FontInfo {
    std::string file;
    int size = 16;
};

struct ManifestFault {
    std::string file;  // as the file source describes it
    int line = 0;
    std::string message;
    std::string to_string() const;
};

class AssetCatalog {
public:
    // Reads every *.toml of the folder "manifest"; faults are collected, not fatal, so that one run
    // reports all of them.
    static AssetCatalog load(const FileSource& files, std::vector<ManifestFault>& faults);

    const SpriteInfo* sprite(const std::string& name) const;
    std::optional<std::string> background_file(const Background& background) const;
    std::optional<std::string> music_file(const std::string& name) const;
    std::optional<std::string> sound_file(const std::string& name) const;
    const FontInfo* font(const std::string& name) const;

    bool has_background(const Background& background) const {
        return background_file(background).has_value();
    }
    int frame_count(const std::string& sprite) const;

    const std::map<std::string, SpriteInfo>& sprites() const { return m_sprites; }
    const std::map<int, std::string>& numbered_backgrounds() const { return m_numbered; }
    const std::map<std::string, std::string>& named_backgrounds() const { return m_named; }
    const std::map<std::string, std::string>& music() const { return m_music; }
    const std::map<std::string, std::string>& sounds() const { return m_sounds; }
    const std::map<std::string, FontInfo>& fonts() const { return m_fonts; }

    // For tests and tools that build a catalogue in code.
    void add_sprite(std::string name, SpriteInfo info) { m_sprites[std::move(name)] = std::move(info); }
    void add_background(const Background& background, std::string file);
    void add_music(std::string name, std::string file) { m_music[std::move(name)] = std::move(file); }
    void add_sound(std::string name, std::string file) { m_sounds[std::move(name)] = std::move(file); }
    void add_font(std::string name, FontInfo info) { m_fonts[std::move(name)] = std::move(info); }

private:
    std::map<std::string, SpriteInfo> m_sprites;
    std::map<int, std::string> m_numbered;
    std::map<std::string, std::string> m_named;
    std::map<std::string, std::string> m_music;
    std::map<std::string, std::string> m_sounds;
    std::map<std::string, FontInfo> m_fonts;
};

}  // namespace summer
