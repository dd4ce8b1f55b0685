// The texts of the chapters' variants, held against what the game's rules say of them: where two
// variants of a branch share one line, where they name the partner, where the player's name and
// the follower count stand in a line, and which gated forms must differ.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

void take(BeatFields& into, const BeatFields& from) {
    if (from.speaker) into.speaker = from.speaker;
    if (from.line) into.line = from.line;
}

// What the rules say of the variants' texts: where two variants share one line, where they name
// the partner, where a line is the player's name alone. A variant is a choice code and a love
// score (0 or 1) for the gate inside it, if any.
struct VariantText {
    int chapter;
    int frame;
    int code;
    double love;
    std::string relation;  // "same as", "differs from", "contains", "lacks", "begins with", "ends with", "is"
    int other_code;
    double other_love;
    std::string text;  // for the other relations: a text of the file (with {name})
};

std::string variant_line(const ChapterScript& script, int frame, int code, double love) {
    const Beat* beat = script.tap_beat(frame);
    if (!beat) return "<no beat>";
    BeatFields fields = beat->body.fields;
    const BeatNode* node = &beat->body;
    if (node->by_choice) {
        const auto& entry = (*node->by_choice)[static_cast<std::size_t>(code)];
        if (!entry) return "<no entry>";
        take(fields, entry->fields);
        node = entry.get();
    }
    if (node->by_love) {
        const auto& chosen = love > 0 ? node->by_love->more : node->by_love->zero;
        if (chosen) take(fields, chosen->fields);
    }
    return fields.line.value_or("<no line>");
}

void PrintTo(const VariantText& v, std::ostream* os) {
    *os << "chapter " << v.chapter << " frame " << v.frame << " code " << v.code << " love " << v.love << " "
        << v.relation << " " << (v.text.empty() ? "code " + std::to_string(v.other_code) : v.text);
}

class VariantTexts : public ::testing::TestWithParam<VariantText> {};

TEST_P(VariantTexts, HoldWhatTheRulesSay) {
    const VariantText& v = GetParam();
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/content/chapters/" + chapter_file_name(v.chapter), std::ios::binary);
    ASSERT_TRUE(in);
    auto script = testing::script_from_text(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(script);
    const std::string line = variant_line(*script, v.frame, v.code, v.love);
    if (v.relation == "same as") {
        EXPECT_EQ(line, variant_line(*script, v.frame, v.other_code, v.other_love));
    }
    if (v.relation == "differs from") {
        EXPECT_NE(line, variant_line(*script, v.frame, v.other_code, v.other_love));
    }
    if (v.relation == "contains") {
        EXPECT_NE(line.find(v.text), std::string::npos) << line;
    }
    if (v.relation == "lacks") {
        EXPECT_EQ(line.find(v.text), std::string::npos) << line;
    }
    if (v.relation == "begins with") {
        EXPECT_TRUE(line.starts_with(v.text)) << line;
    }
    if (v.relation == "ends with") {
        EXPECT_TRUE(line.ends_with(v.text)) << line;
    }
    if (v.relation == "is") {
        EXPECT_EQ(line, v.text);
    }
}

std::vector<VariantText> variant_texts() {
    std::vector<VariantText> all;
    auto same = [&](int chapter, int frame, int a, double la, int b, double lb) {
        all.push_back({chapter, frame, a, la, "same as", b, lb, ""});
    };
    auto differs = [&](int chapter, int frame, int a, double la, int b, double lb) {
        all.push_back({chapter, frame, a, la, "differs from", b, lb, ""});
    };
    auto holds = [&](int chapter, int frame, int code, double love, const std::string& relation, const std::string& text) {
        all.push_back({chapter, frame, code, love, relation, 0, 0, text});
    };
    // Where the name and the follower count stand in their lines.
    holds(2, 1, 0, 0, "contains", "{name}");
    holds(2, 31, 0, 0, "contains", "{followers}");
    holds(3, 20, 0, 0, "ends with", "{name}?");
    holds(5, 17, 0, 0, "ends with", "{name}?");
    holds(7, 5, 0, 0, "begins with", "{name}");
    holds(8, 12, 0, 0, "contains", "{name}");
    holds(9, 46, 0, 0, "begins with", "{name}");
    holds(10, 23, 0, 0, "ends with", "{name}!");
    holds(13, 32, 0, 0, "begins with", "{name} ");
    holds(14, 18, 0, 0, "contains", " {name},");
    holds(14, 40, 0, 0, "begins with", "{name},");
    holds(15, 20, 0, 0, "ends with", " {name}!");
    holds(15, 33, 0, 0, "ends with", " {name}.");
    holds(17, 40, 0, 0, "ends with", " {name}?");
    // Chapter 5, frames 27 to 30: one line for every seat.
    for (int frame = 27; frame <= 30; ++frame) {
        same(5, frame, 0, 0, 1, 0);
        same(5, frame, 0, 0, 2, 0);
    }
    // Chapter 9, frames 35 to 44: only frames 36 and 39 change with the partner, and name them.
    for (int frame : {35, 37, 38, 40, 41, 42, 43, 44}) same(9, frame, 0, 0, 1, 0);
    for (int frame : {36, 39}) {
        differs(9, frame, 0, 0, 1, 0);
        holds(9, frame, 0, 0, "contains", "Anna");
        holds(9, frame, 1, 0, "contains", "Adam");
    }
    holds(9, 35, 0, 0, "begins with", "{name}");
    holds(9, 35, 1, 0, "begins with", "{name}");
    holds(9, 44, 0, 0, "is", "{name}");
    holds(9, 44, 1, 0, "is", "{name}");
    holds(9, 45, 0, 0, "is", "{name}");
    // Chapter 12: only code 2 of frame 5 carries the name, and frame 42's two forms differ.
    holds(12, 5, 2, 0, "ends with", " {name}.");
    holds(12, 5, 0, 0, "lacks", "{name}");
    holds(12, 5, 1, 0, "lacks", "{name}");
    differs(12, 42, 0, 0, 0, 1);
    differs(12, 42, 1, 0, 1, 1);
    // Chapter 16, frames 39 and 40: Sophia's forms say what Chris's say; two forms carry the name.
    same(16, 39, 1, 0, 0, 0);
    same(16, 39, 1, 1, 0, 1);
    same(16, 40, 1, 0, 0, 0);
    differs(16, 40, 0, 1, 1, 1);
    holds(16, 39, 0, 0, "ends with", " {name}?");
    for (auto [code, love] : {std::pair{0, 1.0}, std::pair{1, 1.0}, std::pair{2, 0.0}}) {
        holds(16, 39, code, love, "lacks", "{name}");
    }
    differs(16, 5, 0, 0, 0, 1);
    // Chapter 17: the follower count with a blank on each side; the kisses differ from the walks.
    holds(17, 23, 0, 0, "contains", " {followers} ");
    differs(17, 48, 0, 0, 0, 1);
    differs(17, 52, 0, 0, 0, 1);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Chapters, VariantTexts, ::testing::ValuesIn(variant_texts()), [](const auto& info) {
    const VariantText& v = info.param;
    std::string relation = v.relation;
    std::replace(relation.begin(), relation.end(), ' ', '_');
    return "chapter_" + two_digits(v.chapter) + "_frame_" + std::to_string(v.frame) + "_" + std::to_string(v.code) +
           (v.love > 0 ? "_in_love_" : "_") + relation + "_" + std::to_string(info.index);
});

}  // namespace
}  // namespace summer
