// Everything a backend hands to the engine: drawing, text measuring, audio, the prompt, links,
// adverts, randomness, the asset catalogue, the trace, the settings, where the save file lives, the
// player's preferences, whether the developer keys work and the voice of self-voicing.
#pragma once

#include <filesystem>
#include <ostream>

#include "platform/asset_catalog.h"
#include "platform/audio.h"
#include "platform/file_source.h"
#include "platform/file_watch.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/speech.h"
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
    // The player's preferences, kept in the save folder; none in tests that need none.
    Preferences* preferences = nullptr;
    // Run with --developer: the developer keys work.
    bool developer = false;
    // Where a message for the player or developer goes (standard error); none drops them.
    std::ostream* messages = nullptr;
    // The voice of self-voicing; none speaks nothing.
    Speech* speech = nullptr;
    // The game's read-only files, read again by a developer's reload; none where nothing is.
    const FileSource* files = nullptr;
    // Tells a developer's reload that the chapter's file changed; none where nothing is watched.
    FileWatch* watch = nullptr;
};

}  // namespace summer
