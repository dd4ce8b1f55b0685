// Checking every asset once at start: each file is there and is what it claims to be.
#include "platform/sdl/asset_check.h"

#include <SDL.h>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/image_loader.h"

namespace summer {

namespace {

class Checker {
public:
    Checker(const AssetCatalog& assets, const FileSource& files)
        : m_files(files), m_fonts(assets, files) {}

    void art(const std::string& what, const std::string& file) {
        auto bytes = m_files.read(file);
        if (!bytes) {
            fault(file, what + ": the file is missing or cannot be read");
            return;
        }
        if (is_svg_file(file) && bytes->find("</svg>") == std::string::npos) {
            fault(file, what + ": the SVG does not parse (no closing </svg>)");
            return;
        }
        // Parsing an SVG costs as much as drawing it, and doing that for every file would put all
        // the art on the start path; nanosvg reads anything with an <svg> element into a picture,
        // so the checks above are what catch a broken file, and the renderer reports one that
        // still fails when it is first drawn. Other images are decoded here.
        if (is_svg_file(file)) {
            if (bytes->find("<svg") == std::string::npos) fault(file, what + ": not an SVG file (no <svg> element)");
            return;
        }
        std::string error;
        SDL_Surface* surface = load_art(file, *bytes, 16, 16, error);
        if (!surface) {
            fault(file, what + ": " + error);
            return;
        }
        SDL_FreeSurface(surface);
    }

    void audio(const std::string& what, const std::string& file) {
        // The signature is all this looks at: the tracks are megabytes, read when first played.
        auto bytes = m_files.read_start(file, 16);
        if (!bytes) {
            fault(file, what + ": the file is missing or cannot be read");
            return;
        }
        static constexpr const char* signatures[] = {"OggS", "RIFF", "fLaC", "ID3", "MThd"};
        for (const char* signature : signatures) {
            if (bytes->starts_with(signature)) return;
        }
        fault(file, what + ": not an Ogg, WAV, FLAC, MP3 or MIDI file");
    }

    void font(const std::string& name, const FontInfo& info) {
        if (auto problem = m_fonts.check(name)) fault(info.file, "font '" + name + "': " + *problem);
    }

    void fault(const std::string& file, const std::string& message) {
        m_faults.push_back(m_files.describe(file) + ": " + message);
    }
    void fault_without_file(const std::string& message) { m_faults.push_back(message); }

    std::vector<std::string> take() { return std::move(m_faults); }

private:
    const FileSource& m_files;
    FontCache m_fonts;
    std::vector<std::string> m_faults;
};

}  // namespace

RequiredAssets platform_required_assets(bool adverts_enabled) {
    RequiredAssets required;
    required.fonts.emplace_back(FontCache::default_font);
    if (adverts_enabled) required.sprites.emplace_back("spr_house_advert");
    return required;
}

std::vector<std::string> check_assets(const AssetCatalog& assets, const FileSource& files,
                                      const RequiredAssets& required) {
    Checker checker(assets, files);
    const std::string manifest = files.describe("manifest");
    for (const auto& name : required.sprites) {
        if (!assets.sprite(name)) {
            checker.fault_without_file(manifest + ": sprite '" + name +
                                       "' is used by the game but not in the manifest");
        }
    }
    for (const auto& name : required.fonts) {
        if (!assets.font(name)) {
            checker.fault_without_file(manifest + ": font '" + name +
                                       "' is used by the game but not in the manifest");
        }
    }
    for (const auto& [name, info] : assets.sprites()) {
        for (std::size_t i = 0; i < info.frames.size(); ++i) {
            checker.art("sprite '" + name + "' frame " + std::to_string(i), info.frames[i]);
        }
    }
    for (const auto& [index, file] : assets.numbered_backgrounds()) {
        checker.art("background " + std::to_string(index), file);
    }
    for (const auto& [name, file] : assets.named_backgrounds()) {
        checker.art("background '" + name + "'", file);
    }
    for (const auto& [name, file] : assets.music()) checker.audio("music '" + name + "'", file);
    for (const auto& [name, file] : assets.sounds()) checker.audio("sound '" + name + "'", file);
    for (const auto& [name, info] : assets.fonts()) checker.font(name, info);
    return checker.take();
}

}  // namespace summer
