// Every example of the chapter script format's documentation reads without a fault, so that the
// page writers copy from stays true.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "story/script_loader.h"

namespace summer {
namespace {

std::vector<std::string> toml_examples() {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/docs/script-format.md");
    std::vector<std::string> blocks;
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line == "```toml") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            blocks.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return blocks;
}

TEST(ScriptFormatDoc, EveryExampleReads) {
    const auto blocks = toml_examples();
    ASSERT_GE(blocks.size(), 10u);
    const std::string& record = blocks.front();
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        // A fragment that continues a beat (the switch) gets the beat it belongs to.
        const std::string beat = blocks[i].starts_with("[beat.") ? "[[beat]]\nframe = 0\n" + blocks[i] : blocks[i];
        ScriptLoad load = load_chapter_script(record + "\n" + beat, "example.toml");
        ASSERT_TRUE(load.script) << blocks[i];
        for (const auto& fault : load.faults) {
            // Examples are single beats out of their chapter: order and pairing are not theirs.
            EXPECT_NE(fault.message.find("frame order"), std::string::npos) << fault.to_string() << "\n" << blocks[i];
        }
    }
}

}  // namespace
}  // namespace summer
