// Checking every asset once at start: each file is there and is what it claims to be.
#include "platform/sdl/asset_check.h"

#include <SDL.h>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/image_loader.h"

namespace summer {

namespace {

class Checker {
public:
    explicit Checker(const FileSource& files) : m_files(files) {}

    void art(const std::string& what, const std::string& file) {
        if (is_svg_file(file)) {
            svg(what, file);
            return;
        }
        auto bytes = m_files.read(file);
        if (!bytes) {
            fault(file, what + ": the file is missing or cannot be read");
            return;
        }
        // Other images are decoded here.
        std::string error;
        SDL_Surface* surface = load_art(file, *bytes, 16, 16, error);
        if (!surface) {
            fault(file, what + ": " + error);
            return;
        }
        SDL_FreeSurface(surface);
    }

    // Parsing an SVG costs as much as drawing it, and doing that for every file would put all the
    // art on the start path; nanosvg reads anything with an <svg> element into a picture, so an
    // opening <svg and a closing </svg> are what tell a broken file, and the renderer reports one
    // that still fails when it is first drawn. They sit at the two ends of the files the game
    // ships, so those ends are read first; only a file that lacks one there is read whole.
    void svg(const std::string& what, const std::string& file) {
        constexpr std::size_t head_bytes = 4096;
        constexpr std::size_t tail_bytes = 512;
        auto head = m_files.read_start(file, head_bytes);
        if (!head) {
            fault(file, what + ": the file is missing or cannot be read");
            return;
        }
        auto tail = head->size() < head_bytes ? head : m_files.read_end(file, tail_bytes);
        bool opens = head->find("<svg") != std::string::npos;
        bool closes = tail && tail->find("</svg>") != std::string::npos;
        if (!opens || !closes) {
            auto whole = m_files.read(file);
            if (!whole) {
                fault(file, what + ": the file is missing or cannot be read");
                return;
            }
            opens = whole->find("<svg") != std::string::npos;
            closes = whole->find("</svg>") != std::string::npos;
        }
        if (!closes) {
            fault(file, what + ": the SVG does not parse (no closing </svg>)");
        } else if (!opens) {
            fault(file, what + ": not an SVG file (no <svg> element)");
        }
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

    void fault(const std::string& file, const std::string& message) {
        m_faults.push_back(m_files.describe(file) + ": " + message);
    }
    void fault_without_file(const std::string& message) { m_faults.push_back(message); }

    std::vector<std::string> take() { return std::move(m_faults); }

private:
    const FileSource& m_files;
    std::vector<std::string> m_faults;
};

}  // namespace

RequiredAssets platform_required_assets(bool adverts_enabled) {
    RequiredAssets required;
    required.fonts.emplace_back(FontCache::default_font);
    if (adverts_enabled) required.sprites.emplace_back("spr_house_advert");
    return required;
}

std::vector<std::string> check_asset_files(const AssetCatalog& assets, const FileSource& files,
                                           const RequiredAssets& required) {
    Checker checker(files);
    const std::string manifest = files.describe("manifest");
    for (const auto& name : required.sprites) {
        if (!assets.sprite(name)) {
            checker.fault_without_file(manifest + ": sprite '" + name +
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
    return checker.take();
}

std::vector<std::string> check_fonts(const AssetCatalog& assets, const FileSource& files,
                                     const RequiredAssets& required, TtfTextMeasure& measure) {
    Checker checker(files);
    const std::string manifest = files.describe("manifest");
    for (const auto& name : required.fonts) {
        if (!assets.font(name)) {
            checker.fault_without_file(manifest + ": font '" + name +
                                       "' is used by the game but not in the manifest");
        }
    }
    for (const auto& [name, info] : assets.fonts()) {
        if (auto problem = measure.check(name)) checker.fault(info.file, "font '" + name + "': " + *problem);
    }
    return checker.take();
}

std::vector<std::string> check_assets(const AssetCatalog& assets, const FileSource& files,
                                      const RequiredAssets& required) {
    auto faults = check_asset_files(assets, files, required);
    TtfTextMeasure measure(assets, files);
    for (auto& fault : check_fonts(assets, files, required, measure)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace summer
