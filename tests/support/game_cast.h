// The game's own cast (cast.toml of the build's assets folder), read once per test binary.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/chapter_library.h"
#include "platform/file_source.h"
#include "story/speakers.h"

namespace summer::testing {

// Reads and parses the cast file on the first call and keeps the result in a function-local
// static, so later calls share one object. Read and parse faults fail the test running at that
// moment without stopping it; if no cast results, an empty one stands in, so the pointer is never
// null.
inline std::shared_ptr<const Cast> shared_game_cast() {
    static const std::shared_ptr<const Cast> cast = [] {
        const DirectoryFileSource folder(SUMMER_ASSETS_DIR);
        const std::string path = std::string("chapters/") + cast_file_name;
        auto text = folder.read(path);
        if (!text) ADD_FAILURE() << path << " cannot be read";
        CastLoad load = load_cast(text.value_or(""), path);
        for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string();
        return std::make_shared<const Cast>(load.cast.value_or(Cast{}));
    }();
    return cast;
}

inline const Cast& game_cast() { return *shared_game_cast(); }

}  // namespace summer::testing
