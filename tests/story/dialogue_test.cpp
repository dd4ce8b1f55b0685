// What the player sees of a chapter: the dialogue box, the speaker's portrait and name, and the
// start card, read from the headless renderer's draw calls.
#include "story/dialogue.h"

#include <gtest/gtest.h>

#include "story/speakers.h"
#include "story/legible_text.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

using testing::ChapterRun;
using testing::fixture_script;

// Returns the first match in draw order, or null when there is none. An empty text matches on kind
// alone; otherwise it may equal the call's text or its name, so one helper finds both lines and
// sprites. The pointer goes into the vector passed in, so it holds only while that vector keeps
// its contents.
const DrawCall* find_call(const std::vector<DrawCall>& frame, DrawCall::Kind kind, const std::string& text = {}) {
    for (const DrawCall& call : frame) {
        if (call.kind == kind && (text.empty() || call.text == text || call.name == text)) return &call;
    }
    return nullptr;
}

constexpr Corners white_silver{colors::white, colors::silver, colors::white, colors::silver};

TEST(Dialogue, TheBoxTheLineAndTheSpeakerStandWhereTheyBelong) {
    ChapterRun run(fixture_script("branches.toml"));
    run.tap_blank();
    run.tap_blank();  // Chandra
    const auto& frame = run.headless.renderer.frame();
    // The blue panel, over the deep shade that keeps the line readable over a bright sky.
    const DrawCall* underlay = find_call(frame, DrawCall::Kind::fill_round_rect);
    ASSERT_NE(underlay, nullptr);
    // Takes the very next call, so the test also fixes the order: a draw slipped in between shade
    // and panel fails here. The null check above must come first, as this is pointer arithmetic on
    // the match.
    const DrawCall* panel = underlay + 1;
    ASSERT_EQ(panel->kind, DrawCall::Kind::fill_round_rect);
    EXPECT_EQ(std::vector<double>({underlay->x, underlay->y, underlay->x2, underlay->y2}),
              std::vector<double>({1, 1, 799, 124}));
    EXPECT_EQ(std::vector<double>({panel->x, panel->y, panel->x2, panel->y2}), std::vector<double>({1, 1, 799, 124}));
    EXPECT_EQ(panel->color, colors::blue);
    EXPECT_DOUBLE_EQ(panel->alpha, 0.65);
    const DrawCall* outline = find_call(frame, DrawCall::Kind::outline_round_rect);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->color, colors::silver);
    EXPECT_DOUBLE_EQ(outline->alpha, 1);
    const DrawCall* line = find_call(frame, DrawCall::Kind::text, "Lily has not come home.");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 16);
    EXPECT_EQ(line->y, 24);
    EXPECT_EQ(line->font, "font_dialogue");
    EXPECT_TRUE(line->wrapped);
    EXPECT_EQ(line->line_separation, 24);
    EXPECT_EQ(line->wrap_width, 775);
    EXPECT_EQ(line->corners, white_silver);
    const DrawCall* portrait = find_call(frame, DrawCall::Kind::sprite, "spr_npc_chandra");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->x, 664);
    EXPECT_EQ(portrait->y, 336);
    EXPECT_EQ(portrait->frame, 0);
    const DrawCall* name = find_call(frame, DrawCall::Kind::text, "Chandra");
    ASSERT_NE(name, nullptr);
    // Over its plate in a deep shade of magenta and inside its contrast outline.
    const DrawCall* ring = find_call(frame, DrawCall::Kind::text_outline, "Chandra");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(std::pair(ring->x, ring->y), std::pair(16.0, 2.0));
    // Both pointers lie in the same frame, so the smaller one was drawn earlier: the outline has
    // to be under the letters.
    EXPECT_LT(ring, name);
    // The plate is found by its distance from the name, three calls back, which leaves two calls
    // between them. Adding or removing a draw in that stretch means changing this offset.
    EXPECT_EQ((name - 3)->kind, DrawCall::Kind::fill_round_rect);
    EXPECT_EQ((name - 3)->color, name_plate_colour(colors::magenta));
    EXPECT_EQ(name->x, 16);
    EXPECT_EQ(name->y, 2);
    EXPECT_FALSE(name->wrapped);
    EXPECT_EQ(name->font, "font_dialogue");  // the box left it set
    EXPECT_EQ(name->corners, (Corners{colors::magenta, colors::silver, colors::magenta, colors::silver}));
}

TEST(Dialogue, AHashStartsANewRow) {
    ChapterRun run(fixture_script("branches.toml"));
    run.tap_blank();
    // The call keeps the whole line with its hash in text, which is what the search matches; the
    // split shows only in rows.
    const DrawCall* line = find_call(run.headless.renderer.frame(), DrawCall::Kind::text, "The woods are quiet.#Too quiet.");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rows, (std::vector<std::string>{"The woods are quiet.", "Too quiet."}));
}

// One speaker key and what it should draw. An empty sprite stands for a key that draws neither
// portrait nor name, and then name, x and color are not looked at.
struct SpeakerCase {
    std::string key;
    std::string sprite;  // empty: no portrait
    std::string name;    // empty: no name
    double x;
    Color color;
};

class Speakers : public ::testing::TestWithParam<SpeakerCase> {};

TEST_P(Speakers, EachKeyDrawsItsPortraitAndNameOrNothing) {
    const SpeakerCase& c = GetParam();
    ChapterRun run(fixture_script("branches.toml"));
    run.store().player_name = "Sam";
    run.store().player_look = 5;
    run.tap_blank();
    // Set by hand after the tap, so a key can be tried without a beat that uses it; the wait then
    // draws a frame with the new speaker.
    run.controller().character = c.key;
    run.wait(1);
    std::vector<const DrawCall*> sprites, names;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::sprite) sprites.push_back(&call);
        // Names are told from the dialogue line by their height: the name is drawn at y 2, the
        // line at y 24.
        if (call.kind == DrawCall::Kind::text && call.y == 2) names.push_back(&call);
    }
    if (c.sprite.empty()) {
        EXPECT_TRUE(sprites.empty());
        EXPECT_TRUE(names.empty());
        return;
    }
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->name, c.sprite);
    EXPECT_EQ(sprites[0]->x, c.x);
    // The player's portrait follows the stored look, here 5; the others stay on frame 0 although
    // the same look is set.
    EXPECT_EQ(sprites[0]->frame, c.key == "player" ? 5 : 0);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0]->text, c.name);
    EXPECT_EQ(names[0]->corners.top_left, c.color);
    EXPECT_EQ(names[0]->corners.top_right, colors::silver);
}

// Keys match by exact case: "Sophia" has a portrait, "sophia" draws nothing. The key need not be
// the name shown, as "Estella" appears as "Madam Estella". The lambda names the tests after their
// keys and puts "blank" for the empty one, since GoogleTest needs a name that is not empty.
INSTANTIATE_TEST_SUITE_P(
    Table, Speakers,
    ::testing::Values(SpeakerCase{"player", "spr_npc_player", "Sam", 136, colors::green},
                      SpeakerCase{"Sophia", "spr_npc_sophia", "Sophia", 664, colors::magenta},
                      SpeakerCase{"Jacob", "spr_npc_jacob", "Jacob", 664, colors::dark_grey},
                      SpeakerCase{"Estella", "spr_npc_estella", "Madam Estella", 664, colors::red},
                      SpeakerCase{"Anna", "spr_npc_anna", "Anna", 664, colors::yellow},
                      SpeakerCase{"sophia", "", "", 0, {}}, SpeakerCase{"story", "", "", 0, {}},
                      SpeakerCase{"", "", "", 0, {}}),
    [](const auto& info) { return info.param.key.empty() ? std::string("blank") : info.param.key; });

TEST(Dialogue, AnEmptyLineDrawsNoBoxButThePortraitAndAnEmptyNameDrawsNoName) {
    ChapterRun run(fixture_script("branches.toml"));
    run.store().player_name = "";
    run.tap_blank();
    run.controller().character = "player";
    run.controller().dialogue = "";
    run.wait(1);
    const auto& frame = run.headless.renderer.frame();
    EXPECT_EQ(find_call(frame, DrawCall::Kind::fill_round_rect), nullptr);
    EXPECT_EQ(find_call(frame, DrawCall::Kind::outline_round_rect), nullptr);
    EXPECT_NE(find_call(frame, DrawCall::Kind::sprite, "spr_npc_player"), nullptr);
    EXPECT_TRUE(run.drawn_texts().empty());
}

// A name from an edited save, longer than the prompt takes: its plate keeps to half the screen.
TEST(Dialogue, AVeryLongPlayerNameIsCutToHalfTheScreenWithAnEllipsis) {
    ChapterRun run(fixture_script("branches.toml"));
    run.store().player_name = std::string(10000, 'n');
    run.tap_blank();
    run.controller().character = "player";
    run.controller().dialogue = "Hello.";
    run.wait(1);
    bool cut = false;
    for (const DrawCall& call : run.headless.renderer.frame()) {
        if (call.kind == DrawCall::Kind::text && call.text.starts_with("nnn")) {
            // The escape is the ellipsis in UTF-8, three bytes, and size() counts bytes, so at
            // most 96 letters may stay of the 10000.
            cut = call.text.ends_with("\xE2\x80\xA6") && call.text.size() < 100;
        }
    }
    EXPECT_TRUE(cut);
}

TEST(Dialogue, TheStartCardUsesItsFontsAndRoundsTheLook) {
    ChapterRun run(fixture_script("switch.toml"));
    // A fraction tells rounding from cutting off: 2.6 has to become 3, not 2, and it is the
    // store's own value that changes. No tap is made, so the start card is still up.
    run.store().player_look = 2.6;
    run.wait(1);
    const auto& frame = run.headless.renderer.frame();
    const DrawCall* label = find_call(frame, DrawCall::Kind::text, "Chapter 10");
    const DrawCall* title = find_call(frame, DrawCall::Kind::text, "   Lusting");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::pair(label->x, label->y), std::pair(300.0, 130.0));
    EXPECT_EQ(label->font, "font_chapter");
    EXPECT_EQ(std::pair(title->x, title->y), std::pair(270.0, 230.0));
    EXPECT_EQ(title->font, "font_chapter_title");
    EXPECT_EQ(title->corners, white_silver);
    EXPECT_EQ(run.store().player_look, 3);
}

TEST(Dialogue, ALookBeyondThePortraitsFramesShowsTheLastLook) {
    // The second argument gives the portrait four looks, frames 0 to 3. A look of 9 then tells
    // holding at the end from wrapping round: wrapping would give 9 % 4 = 1, while the test wants
    // 3.
    ChapterRun run(fixture_script("branches.toml"), 4);
    run.tap_blank();
    run.store().player_look = 9;  // an edited save
    run.controller().character = "player";
    run.wait(1);
    const DrawCall* portrait = find_call(run.headless.renderer.frame(), DrawCall::Kind::sprite, "spr_npc_player");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->frame, 3);
}

}  // namespace
}  // namespace summer
