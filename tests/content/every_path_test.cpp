// Every chapter of the story played on the headless backend from its start card to its next
// scene, for every combination of picks at its choices and with the love scores at 0 and at 1:
// no path leaves the player stuck, the scores move by exactly the effects the file gives the
// options picked, the save holds the next chapter and the next scene opens. The expectations come
// from the chapter files themselves, so the same check runs on a copy of the story with a line
// added, which needs no other change to play, lint and pick as before.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "app/game.h"
#include "content/chapter_library.h"
#include "platform/asset_catalog.h"
#include "platform/headless/headless_renderer.h"
#include "state/save_file.h"
#include "tests/story/story_fixture.h"
#include "tests/support/real_chapters.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

namespace fs = std::filesystem;

const char* const choice_buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
const char* const love_scores[3] = {"sophia_love", "chris_love", "jacob_love"};

// The fields a pick may move, as the lint allows them.
std::vector<std::string> movable_fields() {
    std::vector<std::string> fields{"popularity", "fitness", "brains", "gpa"};
    for (auto score : relationship_score_names()) fields.emplace_back(score);
    return fields;
}

std::vector<std::size_t> option_counts(const ChapterScript& script) {
    std::vector<std::size_t> counts;
    for (const Beat& beat : script.beats) {
        if (beat.kind == BeatKind::choice) counts.push_back(beat.options.size());
    }
    return counts;
}

// Every combination of picks, as one letter a choice ("ab": A at the first, B at the second).
std::vector<std::string> every_combination(const ChapterScript& script) {
    std::vector<std::string> all{""};
    for (std::size_t count : option_counts(script)) {
        std::vector<std::string> longer;
        for (const std::string& start : all) {
            for (std::size_t option = 0; option < count; ++option) longer.push_back(start + static_cast<char>('a' + option));
        }
        all = std::move(longer);
    }
    return all;
}

// Plays one path; every fault is a test failure naming the chapter and the picks.
void play_path(const std::shared_ptr<const ChapterScript>& script, const std::string& picks, double love) {
    SCOPED_TRACE("chapter " + std::to_string(script->number) + " picking '" + picks + "', love " + std::to_string(love));
    testing::ChapterRun run(script);
    for (const char* score : love_scores) *run.store().score(score) = love;
    std::map<std::string, double> expected;
    for (const std::string& field : movable_fields()) expected[field] = *run.store().number_field(field);
    const std::string scene = run.engine->scene();
    std::size_t picked = 0;
    for (int taps = 0; run.engine->scene() == scene; ++taps) {
        ASSERT_LT(taps, 2000) << "the chapter never ends";
        const double before = run.store().current_frame;
        run.tap_blank();
        if (run.store().current_frame != before || run.engine->scene() != scene) continue;
        if (run.tap_entity("button_confirm_look")) continue;
        ASSERT_GE(run.engine->count(choice_buttons[0]), 1) << "stuck at frame " << before;
        ASSERT_LT(picked, picks.size()) << "a choice the file does not have at frame " << before;
        const auto option = static_cast<std::size_t>(picks[picked++] - 'a');
        const Beat* choice = script->tap_beat(static_cast<int>(before));
        ASSERT_TRUE(choice && choice->kind == BeatKind::choice && option < choice->effects.size());
        const OptionEffect& effect = choice->effects[option];
        if (!effect.field.empty()) expected[effect.field] += effect.change;
        ASSERT_TRUE(run.tap_entity(choice_buttons[option]));
        EXPECT_EQ(run.store().temp_choice, static_cast<double>(option));
        // Where a tap beat shares the response's frame, the pick's tap runs it too, and it may
        // raise a popup of its own (a follower gain) over the pick's.
        const Beat* after = script->tap_beat(static_cast<int>(before) + 1);
        if (!effect.popup.empty() && !(after && after->same_frame)) {
            EXPECT_EQ(run.store().notification_message, effect.popup);
        }
        run.wait(10);
    }
    EXPECT_EQ(picked, picks.size()) << "choices left unplayed";
    EXPECT_EQ(run.engine->scene(), script->next_scene);
    EXPECT_EQ(run.store().current_chapter, script->number + 1);
    for (const auto& [field, value] : expected) EXPECT_EQ(*run.store().number_field(field), value) << field;
    Store saved;
    load_store(saved, run.save_file());
    EXPECT_EQ(saved.current_chapter, script->number + 1) << "the save holds the next chapter";
}

void play_every_path(const std::shared_ptr<const ChapterScript>& script) {
    const bool love = !script->love_scores_read().empty();
    for (const std::string& picks : every_combination(*script)) {
        play_path(script, picks, 0);
        if (love) play_path(script, picks, 1);
    }
}

class EveryPath : public ::testing::TestWithParam<int> {};

TEST_P(EveryPath, PlaysToTheNextSceneWithTheFilesEffects) {
    auto script = testing::real_chapter(GetParam());
    ASSERT_TRUE(script);
    play_every_path(script);
}

std::vector<int> chapter_numbers() {
    std::vector<int> numbers;
    for (const auto& [number, script] : testing::real_chapters().scripts) numbers.push_back(number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Chapters, EveryPath, ::testing::ValuesIn(chapter_numbers()),
                         [](const auto& info) { return "chapter_" + two_digits(info.param); });

// A writer adds a line before chapter 5's first choice, in a copy of the story: the new beat is
// the whole change, and the story still lints clean and plays every path with the same picks.
TEST(EveryPath, ALineAddedBeforeAChoiceNeedsNoOtherChange) {
    testing::TempFolder folder;
    fs::copy(fs::path(SUMMER_ASSETS_DIR) / "chapters", folder.path() / "chapters");
    const fs::path file = folder.path() / "chapters" / "chapter_05.toml";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto choice = text.find("kind = \"choice\"");
    ASSERT_NE(choice, std::string::npos);
    const auto beat = text.rfind("[[beat]]", choice);
    const std::string added = "[[beat]]\nspeaker = \"Sophia\"\nline = \"One more thing before we pick.\"\n\n";
    text.insert(beat, added);
    std::ofstream(file, std::ios::binary) << text;

    std::vector<ManifestFault> manifest_faults;
    const AssetCatalog assets = AssetCatalog::load(DirectoryFileSource(SUMMER_ASSETS_DIR), manifest_faults);
    FixedWidthMeasure measure(1, 24);
    std::vector<ScriptFault> faults;
    ChapterLibrary copy = load_chapter_library(DirectoryFileSource(folder.path()), "chapters", assets, measure, faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault.to_string();
    auto changed = copy.scripts.at(5);
    auto shipped = testing::real_chapter(5);
    ASSERT_TRUE(changed && shipped);
    ASSERT_EQ(changed->beats.size(), shipped->beats.size() + 1);
    EXPECT_EQ(changed->leave_frame(), shipped->leave_frame() + 1);
    const Beat* first_choice = nullptr;
    for (const Beat& b : changed->beats) {
        if (!first_choice && b.kind == BeatKind::choice) first_choice = &b;
    }
    ASSERT_TRUE(first_choice);
    EXPECT_EQ(changed->tap_beat(first_choice->frame - 1)->body.fields.line, "One more thing before we pick.");
    play_every_path(changed);
}

}  // namespace
}  // namespace summer
