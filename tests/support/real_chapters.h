// The game's own chapters (the story files of the build's assets folder), read and checked once
// per test binary, for tests that hold the shipped story to what the design fixes.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/headless/headless_renderer.h"

namespace summer::testing {

// Lines are measured one pixel a character: how text fits is the content lint's test.
inline const ChapterLibrary& real_chapters() {
    static const ChapterLibrary library = [] {
        const DirectoryFileSource folder(SUMMER_ASSETS_DIR);
        std::vector<ManifestFault> manifest_faults;
        const AssetCatalog assets = AssetCatalog::load(folder, manifest_faults);
        FixedWidthMeasure measure(1, 24);
        std::vector<ScriptFault> faults;
        ChapterLibrary loaded = load_chapter_library(folder, "chapters", assets, measure, faults);
        for (const auto& fault : faults) ADD_FAILURE() << fault.to_string();
        return loaded;
    }();
    return library;
}

// A shipped chapter by number; a test of a chapter that is not there fails, never skips.
inline std::shared_ptr<const ChapterScript> real_chapter(int number) {
    auto found = real_chapters().scripts.find(number);
    if (found == real_chapters().scripts.end()) {
        ADD_FAILURE() << "the story has no chapter " << number;
        return nullptr;
    }
    return found->second;
}

}  // namespace summer::testing
