// A whole headless platform in one object, as the tests and the offscreen tools use it.
#pragma once

#include <filesystem>
#include <sstream>

#include "platform/asset_catalog.h"
#include "platform/headless/headless_renderer.h"
#include "platform/headless/headless_services.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/trace.h"

namespace summer {

struct HeadlessPlatform {
    FixedWidthMeasure measure;
    HeadlessRenderer renderer{measure};
    HeadlessAudio audio;
    ScriptedPrompt prompt;
    RecordingLinks links;
    RecordingAds ads;
    ScriptedRandom random;
    AssetCatalog assets;
    Trace trace;
    Settings settings;
    std::filesystem::path save_dir;
    Preferences preferences;
    bool developer = false;
    std::ostringstream messages;  // what the game would print on standard error
    RecordingSpeech speech;
    const FileSource* files = nullptr;  // for a developer's reload
    FileWatch* watch = nullptr;

    Platform platform() {
        return Platform{&renderer, &measure, &audio,    &prompt,   &links,       &ads,       &random,
                        &assets,   &trace,   &settings, save_dir, &preferences, developer, &messages,
                        &speech,   files,     watch};
    }
};

}  // namespace summer
