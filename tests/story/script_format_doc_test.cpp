// Every example of the chapter script format's documentation reads without a fault, so that the
// page writers copy from stays true: the chapter parts as chapter files, the cast examples as a
// cast file.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "story/script_loader.h"
#include "story/speakers.h"

namespace summer {
namespace {

struct Example {
    std::string fence;  // "toml", "toml cast", "toml story"
    std::string text;
};

std::vector<Example> toml_examples() {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/docs/script-format.md");
    std::vector<Example> blocks;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line.starts_with("```toml")) {
            inside = true;
            blocks.push_back({line.substr(3), ""});
        } else if (inside && line == "```") {
            inside = false;
        } else if (inside) {
            blocks.back().text += line + "\n";
        }
    }
    return blocks;
}

TEST(ScriptFormatDoc, EveryExampleReads) {
    const auto blocks = toml_examples();
    ASSERT_GE(blocks.size(), 10u);
    const std::string& record = blocks.front().text;
    int casts = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const Example& example = blocks[i];
        if (example.fence == "toml cast") {
            ++casts;
            CastLoad load = load_cast(example.text, "cast.toml");
            ASSERT_TRUE(load.cast) << example.text;
            for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string() << "\n" << example.text;
            continue;
        }
        if (example.fence != "toml") continue;
        // A fragment that continues a beat (the switch) gets the beat it belongs to.
        const std::string beat = example.text.starts_with("[beat.") ? "[[beat]]\n" + example.text : example.text;
        ScriptLoad load = load_chapter_script(record + "\n" + beat, "example.toml");
        ASSERT_TRUE(load.script) << example.text;
        for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string() << "\n" << example.text;
    }
    EXPECT_GE(casts, 2);
}

}  // namespace
}  // namespace summer
