// Everything a backend hands to the engine: drawing, text measuring, audio, the prompt, links,
// adverts, randomness, the asset catalogue, the trace, the settings and where the save file lives.
#pragma once

#include <filesystem>

#include "platform/asset_catalog.h"
#include "platform/audio.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/trace.h"

namespace summer {

struct Platform {
    Renderer* renderer = nullptr;
    TextMeasure* measure = nullptr;
    Audio* audio = nullptr;
    TextPrompt* prompt = nullptr;
    LinkOpener* links = nullptr;
    AdService* ads = nullptr;
    RandomSource* random = nullptr;
    const AssetCatalog* assets = nullptr;
    Trace* trace = nullptr;
    const Settings* settings = nullptr;
    std::filesystem::path save_dir;
};

}  // namespace summer
