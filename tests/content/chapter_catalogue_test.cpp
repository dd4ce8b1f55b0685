// Every chapter file held against the catalogue: span, end and leave frames, next scene, choices
// and their options, responses and their codes, follower gains, the cast in order of first
// appearance and the number of plain beats. Chapters whose file is not written yet are skipped
// by name.
#include "content/chapter_catalogue.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "content/chapter_library.h"
#include "platform/engine.h"
#include "platform/headless/headless_platform.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/script_loader.h"

namespace summer {
namespace {

// Gives no value for a file that cannot be opened, which the catalogue test turns into a skip. An
// empty file still gives an empty string, so it goes on to the loader instead of passing for an
// unwritten chapter. Binary mode keeps the line ends as the file has them.
std::optional<std::string> chapter_text(int number) {
    std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/content/chapters/" + chapter_file_name(number),
                     std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Calls back on the node first, then on its choice variants in the order of their codes, then on
// the love variants with zero before more, and so on down the tree. cast_of rests on this order: a
// speaker in code 0 counts as appearing before one in code 1.
void visit(const BeatNode& node, const std::function<void(const BeatNode&)>& each) {
    each(node);
    if (node.by_choice) {
        for (const auto& entry : *node.by_choice) {
            if (entry) visit(*entry, each);
        }
    }
    if (node.by_love) {
        if (node.by_love->zero) visit(*node.by_love->zero, each);
        if (node.by_love->more) visit(*node.by_love->more, each);
    }
}

// Keeps each key at the place where it first turns up: the search before adding drops repeats, so
// the speakers story, Sophia, story give story, Sophia.
std::vector<std::string> cast_of(const ChapterScript& script) {
    std::vector<std::string> cast;
    auto add = [&](const std::string& key) {
        if (std::find(cast.begin(), cast.end(), key) == cast.end()) cast.push_back(key);
    };
    for (const Beat& beat : script.beats) {
        // These beats count as the story's whatever their bodies say, since the bodies are not
        // visited.
        if (beat.kind == BeatKind::end || beat.kind == BeatKind::look || beat.kind == BeatKind::name) {
            add("story");
            continue;
        }
        visit(beat.body, [&](const BeatNode& node) {
            // A node may leave its speaker out, as when its variants name their own; it then adds
            // nothing.
            if (node.fields.speaker) add(*node.fields.speaker);
        });
    }
    return cast;
}

// A frame whose only beat is a plain beat without variants, follower gain or inserted value.
bool plain_frame(const ChapterScript& script, int frame) {
    // Stays null when the frame has no beat, and a second beat on the frame ends the search, so a
    // tap beat and a response that share a frame never make it plain.
    const Beat* only = nullptr;
    for (const Beat& beat : script.beats) {
        if (beat.frame != frame) continue;
        if (only) return false;
        only = &beat;
    }
    if (!only || only->kind != BeatKind::plain) return false;
    const BeatNode& body = only->body;
    if (body.by_choice || body.by_love || body.fields.follower_gain.value_or(false) || body.fields.switch_unless) {
        return false;
    }
    const std::string line = body.fields.line.value_or("");
    return line.find("{name}") == std::string::npos && line.find("{followers}") == std::string::npos;
}

class ChapterFile : public ::testing::TestWithParam<int> {};

TEST_P(ChapterFile, MatchesTheCatalogue) {
    const int number = GetParam();
    const ChapterRecord& record = *find_chapter_record(number);
    auto text = chapter_text(number);
    if (!text) GTEST_SKIP() << chapter_file_name(number) << " is not written yet";
    ScriptLoad load = load_chapter_script(*text, chapter_file_name(number));
    // Reported before the assertion, so that a load without a script still tells its reasons.
    for (const auto& fault : load.faults) ADD_FAILURE() << fault.to_string();
    ASSERT_TRUE(load.script);
    const ChapterScript& script = *load.script;

    EXPECT_EQ(script.number, number);
    EXPECT_EQ(script.title, record.title);
    EXPECT_EQ(script.music, record.music);
    EXPECT_EQ(script.next_scene, record.next_scene);
    EXPECT_EQ(script.leave_frame(), record.leave_frame());
    const Beat* end = script.tap_beat(record.end_frame);
    ASSERT_NE(end, nullptr) << "no beat at the end frame " << record.end_frame;
    EXPECT_EQ(end->kind, BeatKind::end) << "frame " << record.end_frame;
    // Both ends count, from frame 0 to the leave frame, and a response alone is enough to fill a
    // frame.
    for (int frame = 0; frame <= record.leave_frame(); ++frame) {
        EXPECT_TRUE(script.tap_beat(frame) || script.response_beat(frame)) << "frame " << frame << " has no beat";
    }
    EXPECT_EQ(script.beats.back().frame, record.leave_frame()) << "the script goes past its leave beat";

    // Gathered in script order and compared whole, so a missing, extra or misplaced entry fails;
    // the catalogue has to list its entries in the same order.
    std::vector<std::pair<int, int>> choices, expected_choices;
    std::vector<std::tuple<int, int, bool>> responses, expected_responses;
    std::vector<int> gains;
    for (const Beat& beat : script.beats) {
        if (beat.kind == BeatKind::choice) choices.emplace_back(beat.frame, static_cast<int>(beat.options.size()));
        if (beat.kind == BeatKind::response && beat.body.by_choice) {
            // Counts the variants that exist, not the length of the list: entries for codes 0 and
            // 2 with a null between them make 2.
            int codes = 0;
            for (const auto& entry : *beat.body.by_choice) codes += entry ? 1 : 0;
            responses.emplace_back(beat.frame, codes, script.tap_beat(beat.frame) != nullptr);
        }
        bool gain = false;
        // One gaining variant anywhere in the beat is enough, and the frame is then noted once for
        // the beat, however many of its variants gain.
        visit(beat.body, [&](const BeatNode& node) { gain = gain || node.fields.follower_gain.value_or(false); });
        if (gain) gains.push_back(beat.frame);
    }
    for (const ChoiceIndex& c : record.choices) expected_choices.emplace_back(c.frame, c.options);
    for (const ResponseIndex& r : record.responses) expected_responses.emplace_back(r.frame, r.codes, r.shares_frame);
    EXPECT_EQ(choices, expected_choices) << "choice frames and option counts";
    EXPECT_EQ(responses, expected_responses) << "response frames, codes, and whether a tap beat shares the frame";
    EXPECT_EQ(gains, record.follower_gains) << "follower-gain frames";

    const std::vector<std::string> expected_cast(record.cast.begin(), record.cast.end());
    EXPECT_EQ(cast_of(script), expected_cast) << "cast in order of first appearance";
    int plain = 0;
    for (int frame = 0; frame <= record.leave_frame(); ++frame) plain += plain_frame(script, frame) ? 1 : 0;
    EXPECT_EQ(plain, record.plain_beats)
        << "plain beats (a frame of a branch run counts as none, even where every option reads alike)";
}

// The range leaves out its upper end, hence the + 1 to take in the last chapter.
INSTANTIATE_TEST_SUITE_P(Chapters, ChapterFile, ::testing::Range(1, chapter_count + 1),
                         [](const auto& info) { return "chapter_" + two_digits(info.param); });

TEST(ChapterCatalogue, HoldsEighteenChaptersWithTheirLabelsAndControllers) {
    ASSERT_EQ(chapter_catalogue().size(), 18u);
    for (const ChapterRecord& record : chapter_catalogue()) {
        auto script = stand_in_script(record.number);
        EXPECT_EQ(script->number_label(), "Chapter " + two_digits(record.number));
        EXPECT_EQ(script->controller_kind(), "chapter_" + two_digits(record.number));
        // Leading spaces belong to a title, as in chapter 15's below; trailing ones are refused.
        EXPECT_FALSE(record.title.ends_with(" ")) << record.number;
    }
    EXPECT_EQ(find_chapter_record(9)->title, "Sweet Dreams");
    EXPECT_EQ(find_chapter_record(15)->title, "    Flings");
}

TEST(ChapterCatalogue, ChaptersLeadOneToTheNextAndChapterEighteenLeadsOutOfTheChain) {
    // Ends at 16, whose next scene is chapter 17's; chapter 17 itself leaves the chain and is
    // checked below.
    for (int number = 1; number <= 16; ++number) {
        EXPECT_EQ(find_chapter_record(number)->next_scene, chapter_scene_name(number + 1));
    }
    EXPECT_EQ(find_chapter_record(17)->next_scene, "myroom_staytuned");
    EXPECT_EQ(find_chapter_record(18)->next_scene, "myroom_chapter_19");
    for (const ChapterRecord& record : chapter_catalogue()) {
        EXPECT_NE(record.next_scene, "myroom_chapter_18") << "nothing leads to chapter 18";
    }
}

TEST(ChapterCatalogue, EveryChapterSceneHoldsItsOwnControllerAndSceneNineteenHoldsNothing) {
    HeadlessPlatform headless;
    Engine engine(headless.platform());
    engine.add_persistent([] { return std::make_unique<Store>(); });
    add_chapter_scenes(engine, stand_in_library());
    engine.set_first_scene("myroom_chapter_19");
    engine.start();
    EXPECT_EQ(engine.live_entities().size(), 1u);  // the store alone
    for (int number = 1; number <= chapter_count; ++number) {
        engine.change_scene(chapter_scene_name(number));
        EXPECT_EQ(engine.count(chapter_controller_kind(number)), 1) << number;
        // Nothing in this test writes the store, so opening the scene must have set the number.
        EXPECT_EQ(store_of(engine).current_chapter, number);
        int controllers = 0;
        // Counts controllers of whatever kind, so one left over from the chapter before would
        // show, which the count by kind above would miss.
        for (Entity* entity : engine.live_entities()) controllers += dynamic_cast<ChapterController*>(entity) ? 1 : 0;
        EXPECT_EQ(controllers, 1);
    }
}

}  // namespace
}  // namespace summer
