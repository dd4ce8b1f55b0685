// Reads a chapter file into a ChapterScript. Structural faults (TOML errors, unknown keys, wrong
// types, beats out of order) come back as values naming the file and line; the lint adds the
// checks that need the asset manifest and the fonts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/chapter_script.h"

namespace summer {

struct ScriptFault {
    std::string file;
    int line = 0;
    std::string message;
    std::string to_string() const;
};

struct ScriptLoad {
    std::optional<ChapterScript> script;  // nothing when the file cannot be read as a chapter
    std::vector<ScriptFault> faults;
};

// `file` is the name the messages use.
ScriptLoad load_chapter_script(std::string_view text, const std::string& file);

}  // namespace summer
