// Chapters 2 to 18 played from the start card to the leave beat on the headless backend, for every
// combination of their choices and for love scores of 0 and 1 wherever a beat reads one. The
// tables below hold what the game's rules fix for each chapter: the choice frames, the effects of
// each option, who speaks each response, which speaker each branch or gated variant has for which
// code or score, the follower gains and every staging cue. The lines shown are held against the
// chapter file itself: the line of the variant that the rules pick for the moment of the tap. Taps
// reach a choice button before the controller, as in the game, so at a response frame that also
// holds a tap beat the pick's tap runs that beat and the response line is never shown.
#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sstream>

#include <gtest/gtest.h>

#include "content/chapter_catalogue.h"
#include "content/chapter_library.h"
#include "platform/atomic_file.h"
#include "platform/ini_document.h"
#include "tests/story/story_fixture.h"

namespace summer {
namespace {

// One option of a choice: the score it changes and the popup it raises; no field is no change.
struct Option {
    std::string field;
    int delta = 0;
    std::string text;
};
Option no_change() { return Option{"", 0, ""}; }
Option raise(const std::string& field, int delta, const std::string& text) { return Option{field, delta, text}; }

struct Choice {
    int frame = 0;
    std::vector<Option> options;  // two or three, option A first
    std::string response_speaker;
    // A response frame that also holds a tap beat: the pick's own tap runs that beat (the button
    // acts first), so the response line is never shown.
    std::string shared_tap_speaker;
};

enum class Insert { none, name, followers };

// The speaker a variant shows, possibly gated by a love score (`zero` at 0, `more` above 0).
struct Form {
    std::string speaker;
    Insert insert = Insert::none;
    std::string score;  // empty: not gated
    std::string speaker_more;  // its `more` form inserts nothing
    std::string switch_unless;  // at this score's 0 or below the code becomes 0 (chapter 18)
};
Form says(const std::string& speaker, Insert insert = Insert::none) { return Form{speaker, insert, "", "", ""}; }
Form gate(const std::string& score, const std::string& zero, const std::string& more, Insert insert_zero = Insert::none) {
    return Form{zero, insert_zero, score, more, ""};
}

// A frame that is not a plain beat: one form for every code, or one form per choice code.
struct Special {
    int frame = 0;
    bool by_choice = false;
    std::vector<Form> forms;
};
Special one(int frame, Form form) { return Special{frame, false, {std::move(form)}}; }
Special branch(int frame, std::vector<Form> forms) { return Special{frame, true, std::move(forms)}; }
Special same(int frame, const std::string& speaker, int codes) {
    return Special{frame, true, std::vector<Form>(static_cast<std::size_t>(codes), says(speaker))};
}

struct Cue {
    int frame = 0;
    Background background;
};

struct MusicCue {
    int frame = 0;
    std::string track;
    bool loop = true;
};

struct ChapterFacts {
    int number = 0;
    int end_frame = 0;
    std::string next_scene;
    std::vector<Choice> choices;
    std::vector<Special> specials;
    std::vector<int> follower_gains;
};

// The staging of a chapter: its opening music and every background, music and sound cue.
struct Staging {
    std::string opening;
    std::vector<Cue> backgrounds;
    std::vector<MusicCue> music;
    std::vector<std::pair<int, std::string>> sounds;
};

Background bg(int index) { return Background::numbered(index); }

const std::vector<ChapterFacts>& chapters() {
    static const std::vector<ChapterFacts> all = [] {
        std::vector<ChapterFacts> c;
        c.push_back({2, 57, "myroom_chapter_03",
                     {{11, {raise("chris_friend", 1, "Chris Friend +1"), raise("chris_friend", -1, "Chris Friend -1"),
                            raise("chris_love", 1, "Chris Love +1")}, "player", ""},
                      {23, {no_change(), no_change(), no_change()}, "story", ""}},
                     {one(1, says("Sophia", Insert::name)), same(13, "Chris", 3),
                      one(31, says("Sophia", Insert::followers))},
                     {}});
        c.push_back({3, 61, "myroom_chapter_04",
                     {{21, {no_change(), no_change(), no_change()}, "player", ""}},
                     {one(20, says("Adam", Insert::name))},
                     {}});
        c.push_back({4, 57, "myroom_chapter_05",
                     {{14, {raise("popularity", 3, "Popularity +3"), raise("popularity", 2, "Popularity +2"),
                            raise("popularity", 2, "Popularity +2")}, "story", "story"}},
                     {},
                     {15}});
        c.push_back({5, 58, "myroom_chapter_06",
                     {{18, {raise("popularity", 1, "Popularity +1"), raise("popularity", 1, "Popularity +1"),
                            raise("popularity", 1, "Popularity +1")}, "player", ""},
                      {25, {raise("chris_friend", 1, "Chris Friend +1"), raise("jacob_friend", 1, "Jacob Friend +1"),
                            raise("sophia_friend", 1, "Sophia Friend +1")}, "player", ""}},
                     {one(17, says("Chris", Insert::name)), branch(27, {says("Chris"), says("Jacob"), says("Sophia")}),
                      same(28, "player", 3), same(29, "story", 3), same(30, "story", 3)},
                     {3}});
        c.push_back({6, 56, "myroom_chapter_07",
                     {{8, {no_change(), no_change()}, "player", ""},
                      {42, {raise("chris_friend", 1, "Chris Friend +1"), raise("chris_love", 1, "Chris Love +1")}, "player", ""}},
                     {same(10, "Chandra", 2), same(44, "Chris", 2), same(45, "story", 2),
                      one(50, gate("chris_love", "Chris", "story"))},
                     {}});
        c.push_back({7, 56, "myroom_chapter_08",
                     {{6, {raise("chris_friend", 1, "Chris Friend +1"), no_change()}, "player", ""},
                      {26, {no_change(), no_change(), raise("popularity", 1, "Popularity +1")}, "player", "story"}},
                     {one(5, says("Chris", Insert::name)), same(8, "Chris", 2), same(9, "story", 2), same(10, "story", 2),
                      one(19, says("player"))},
                     {19}});
        c.push_back({8, 53, "myroom_chapter_09",
                     {{10, {no_change(), no_change(), no_change()}, "player", ""}},
                     {one(12, says("Cory", Insert::name)), one(34, gate("sophia_love", "Sophia", "Sophia")),
                      one(35, gate("sophia_love", "player", "player")), one(36, gate("sophia_love", "Sophia", "Sophia")),
                      one(40, says("Sophia"))},
                     {40}});
        const Form anna = says("Anna"), adam = says("Adam");
        c.push_back({9, 51, "myroom_chapter_10",
                     {{18, {raise("sophia_friend", 1, "Sophia friend +1"), raise("sophia_friend", 1, "Sophia Friend +1")}, "player", ""},
                      {33, {no_change(), no_change()}, "story", ""}},
                     {one(3, says("story")), same(20, "Sophia", 2), same(21, "story", 2),
                      branch(35, {says("Anna", Insert::name), says("Adam", Insert::name)}), same(36, "story", 2),
                      same(37, "story", 2), branch(38, {anna, adam}), same(39, "story", 2), same(40, "story", 2),
                      same(41, "Peter", 2), same(42, "story", 2), same(43, "player", 2),
                      branch(44, {says("story", Insert::name), says("story", Insert::name)}),
                      one(45, says("Sophia", Insert::name)), one(46, says("Sophia", Insert::name))},
                     {3}});
        c.push_back({10, 61, "myroom_chapter_11",
                     {{8, {no_change(), no_change()}, "Sophia", ""}},
                     {one(3, says("story")), one(23, says("Beth", Insert::name))},
                     {3}});
        c.push_back({11, 66, "myroom_chapter_12",
                     {{7, {raise("jacob_friend", 1, "Jacob Friend +1"), raise("jacob_love", 1, "Jacob Love +1")}, "story", ""},
                      {27, {no_change(), no_change()}, "player", ""}},
                     {same(9, "Jacob", 2), same(29, "player", 2), same(30, "Lily", 2), same(31, "story", 2),
                      same(32, "Lily", 2), one(62, says("story"))},
                     {62}});
        {
            // Frames 28 to 43 with Jacob (code 0) or Sophia (code 1); frame 42 is gated by the
            // love score of the companion.
            const char* pattern[16] = {"Chandra", "Chandra", "story", "*", "story", "player", "*", "*",
                                       "story", "player", "*", "story", "story", "player", "", "story"};
            std::vector<Special> specials = {branch(5, {says("Sophia"), says("Sophia"), says("Sophia", Insert::name)})};
            for (int i = 0; i < 16; ++i) {
                const int frame = 28 + i;
                if (frame == 42) {
                    specials.push_back(branch(42, {gate("jacob_love", "Jacob", "story"), gate("sophia_love", "Sophia", "story")}));
                    continue;
                }
                const std::string p = pattern[i];
                specials.push_back(branch(frame, {says(p == "*" ? "Jacob" : p), says(p == "*" ? "Sophia" : p)}));
            }
            c.push_back({12, 48, "myroom_chapter_13",
                         {{3, {raise("popularity", 2, "Popularity +2"), no_change(), no_change()}, "Chandra", ""},
                          {26, {raise("jacob_friend", 1, "Jacob Friend +1"), raise("sophia_friend", 1, "Sophia Friend +1")}, "player", ""}},
                         specials,
                         {}});
        }
        c.push_back({13, 57, "myroom_chapter_14",
                     {{11, {raise("popularity", 2, "Popularity +2"), no_change()}, "player", ""}},
                     {same(13, "Chandra", 2), branch(14, {says("story"), says("Sophia")}), same(15, "Isaac", 2),
                      branch(16, {says("Sophia"), says("Jacob")}), same(17, "story", 2), same(18, "Chandra", 2),
                      one(29, says("story")), one(32, says("Lily", Insert::name))},
                     {29}});
        c.push_back({14, 52, "myroom_chapter_15",
                     {{35, {raise("alyssa_friend", 1, "Alyssa Friend +1"), raise("alyssa_friend", 1, "Alyssa Friend +1")}, "player", ""}},
                     {one(9, says("story")), one(18, says("Chandra", Insert::name)), same(37, "Alyssa", 2),
                      one(40, says("Chris", Insert::name))},
                     {9}});
        c.push_back({15, 65, "myroom_chapter_16",
                     {{3, {raise("popularity", -1, "Popularity -1"), raise("popularity", 1, "Popularity +1")}, "story", ""}},
                     {one(0, says("player")), one(2, says("story")), one(20, says("Beth", Insert::name)),
                      one(33, says("Alyssa", Insert::name))},
                     {2}});
        c.push_back({16, 54, "myroom_chapter_17",
                     {{12, {no_change(), raise("adam_friend", 1, "Adam Friend +1"), raise("adam_love", 1, "Adam Love +1")}, "player", ""},
                      {37, {no_change(), no_change(), no_change()}, "story", ""}},
                     {one(5, gate("sophia_love", "Sophia", "Sophia")), same(14, "Adam", 3), same(15, "player", 3),
                      one(16, says("story")),
                      branch(39, {gate("chris_love", "Chris", "Chris", Insert::name),
                                  gate("sophia_love", "Sophia", "Sophia", Insert::name), says("story")}),
                      branch(40, {gate("chris_love", "player", "story"), gate("sophia_love", "player", "story"),
                                  says("story")})},
                     {16}});
        c.push_back({17, 59, "myroom_staytuned",
                     {{41, {no_change(), no_change()}, "player", ""}},
                     {one(23, says("Sophia", Insert::followers)), one(40, says("Adam", Insert::name)), same(43, "Adam", 2),
                      same(44, "story", 2), one(48, gate("sophia_love", "story", "story")),
                      one(52, gate("chris_love", "story", "story"))},
                     {}});
        {
            Form held = says("Sophia");
            held.switch_unless = "sophia_love";
            c.push_back({18, 64, "myroom_chapter_19",
                         {{21, {no_change(), no_change()}, "player", ""},
                          {26, {no_change(), no_change()}, "story", ""},
                          {45, {no_change(), no_change()}, "story", ""}},
                         {same(23, "Sophia", 2), branch(47, {says("story"), held}), branch(48, {says("story"), says("story")}),
                          branch(49, {says("Sophia"), says("story")}), branch(50, {says("story"), says("story")})},
                         {}});
        }
        return c;
    }();
    return all;
}

// Every staging cue of chapters 2 to 18; a music cue whose loop is false plays its track once.
const Staging& staging_of(int chapter) {
    static const std::map<int, Staging> all = {
        {2, {"bgm_possible", {{0, bg(7)}, {17, bg(5)}, {21, bg(10)}, {27, bg(1)}, {36, bg(26)}, {55, bg(29)}, {57, bg(19)}},
              {{6, "bgm_calm_night", true}, {36, "bgm_possible", true}},
              {{3, "sfx_thud"}}}},
        {3, {"bgm_calm_night", {{0, bg(29)}, {2, bg(26)}, {8, bg(27)}, {27, bg(25)}, {38, bg(9)}, {43, bg(12)}, {46, bg(25)}, {49, bg(12)}, {53, bg(25)}, {61, bg(19)}},
              {{34, "bgm_beautiful_mystery", true}},
              {}}},
        {4, {"bgm_beautiful_mystery", {{0, bg(27)}, {12, bg(25)}, {16, bg(26)}, {47, bg(1)}, {53, bg(10)}, {57, bg(19)}},
              {{3, "bgm_calm_night", true}, {16, "bgm_possible", true}},
              {}}},
        {5, {"bgm_calm_night", {{0, bg(7)}, {11, bg(16)}, {23, bg(11)}, {34, bg(16)}, {58, bg(19)}},
              {{11, "bgm_possible", true}},
              {}}},
        {6, {"bgm_calm_night", {{0, bg(7)}, {2, bg(6)}, {6, bg(8)}, {25, bg(5)}, {33, bg(10)}, {46, bg(16)}, {56, bg(19)}},
              {{33, "bgm_possible", true}},
              {}}},
        {7, {"bgm_possible", {{0, bg(16)}, {11, bg(12)}, {13, bg(6)}, {18, bg(3)}, {20, bg(12)}, {24, bg(13)}, {56, bg(19)}},
              {{11, "bgm_calm_night", true}, {24, "bgm_party", true}},
              {}}},
        {8, {"bgm_calm_night", {{0, bg(16)}, {3, bg(14)}, {33, bg(1)}, {46, bg(0)}, {53, bg(19)}},
              {{33, "bgm_possible", true}, {46, "bgm_calm_night", true}},
              {}}},
        {9, {"bgm_possible", {{0, bg(0)}, {4, bg(1)}, {28, bg(13)}, {37, bg(15)}, {40, bg(25)}, {46, bg(10)}, {51, bg(19)}},
              {{28, "bgm_beautiful_mystery", true}, {46, "bgm_calm_night", true}},
              {}}},
        {10, {"bgm_calm_night", {{0, bg(3)}, {4, bg(7)}, {22, bg(2)}, {37, bg(17)}, {61, bg(19)}},
              {{37, "bgm_possible", true}},
              {}}},
        {11, {"bgm_possible", {{0, bg(17)}, {12, bg(28)}, {33, bg(15)}, {59, bg(28)}, {66, bg(19)}},
              {{12, "bgm_calm_night", true}},
              {}}},
        {12, {"bgm_calm_night", {{0, bg(28)}, {14, bg(10)}, {21, bg(29)}, {48, bg(19)}},
              {{16, "bgm_rapbeat", true}, {21, "bgm_calm_night", true}},
              {}}},
        {13, {"bgm_drama", {{0, bg(29)}, {20, bg(10)}, {24, bg(5)}, {27, bg(7)}, {31, bg(18)}, {52, bg(7)}, {57, bg(19)}},
              {{19, "bgm_rapbeat", true}, {24, "bgm_calm_night", true}, {31, "bgm_beautiful_mystery", true}, {52, "bgm_calm_night", true}},
              {}}},
        {14, {"bgm_possible", {{0, bg(16)}, {12, bg(12)}, {15, bg(5)}, {29, bg(8)}, {52, bg(19)}},
              {{12, "bgm_calm_night", true}},
              {}}},
        {15, {"bgm_calm_night", {{0, bg(7)}, {6, bg(16)}, {45, bg(14)}, {65, bg(19)}},
              {{6, "bgm_possible", false}, {45, "bgm_calm_night", false}},
              {}}},
        {16, {"bgm_calm_night", {{0, bg(8)}, {2, bg(7)}, {6, bg(8)}, {16, bg(3)}, {20, bg(12)}, {24, bg(18)}, {54, bg(19)}},
              {{24, "bgm_possible", false}, {51, "bgm_rapbeat", true}},
              {}}},
        {17, {"bgm_calm_night", {{0, bg(4)}, {1, bg(16)}, {2, bg(14)}, {3, bg(15)}, {4, bg(8)}, {22, bg(5)}, {25, bg(10)}, {28, bg(17)}, {45, bg(28)}, {59, bg(19)}},
              {{25, "bgm_possible", true}, {45, "bgm_calm_night", true}},
              {}}},
        {18, {"bgm_possible", {{0, bg(7)}, {1, bg(6)}, {3, bg(5)}, {7, Background::named("bg_road_snowy")}, {41, bg(25)}, {54, Background::named("bg_road_snowy")}, {60, bg(0)}, {64, bg(19)}},
              {{18, "bgm_beautiful_mystery", true}, {51, "bgm_calm_night", true}},
              {}}},
    };
    return all.at(chapter);
}

const ChapterFacts& facts_of(int chapter) {
    for (const ChapterFacts& f : chapters()) {
        if (f.number == chapter) return f;
    }
    throw std::logic_error("no facts for chapter " + std::to_string(chapter));
}

// The love scores a chapter's beats read, in a fixed order.
std::vector<std::string> scores_read(const ChapterFacts& facts) {
    std::vector<std::string> scores;
    for (const Special& s : facts.specials) {
        for (const Form& f : s.forms) {
            for (const std::string& score : {f.score, f.switch_unless}) {
                if (!score.empty() && std::find(scores.begin(), scores.end(), score) == scores.end()) {
                    scores.push_back(score);
                }
            }
        }
    }
    return scores;
}

struct Path {
    int chapter = 0;
    std::vector<int> picks;         // the option picked at each choice, in order
    std::map<std::string, double> love;  // the starting value of each score the chapter reads
    std::string name;
};

std::vector<Path> every_path() {
    std::vector<Path> paths;
    for (const ChapterFacts& facts : chapters()) {
        std::vector<std::vector<int>> picks = {{}};
        for (const Choice& choice : facts.choices) {
            std::vector<std::vector<int>> longer;
            for (const auto& p : picks) {
                for (int option = 0; option < static_cast<int>(choice.options.size()); ++option) {
                    longer.push_back(p);
                    longer.back().push_back(option);
                }
            }
            picks = longer;
        }
        const std::vector<std::string> scores = scores_read(facts);
        // A name with blanks, inserted as stored; an empty name too, on every path of chapter 9
        // (whose frames 44 and 45 are the name alone) and on the first path of the others.
        for (const auto& p : picks) {
            for (unsigned bits = 0; bits < (1u << scores.size()); ++bits) {
                std::map<std::string, double> love;
                for (std::size_t i = 0; i < scores.size(); ++i) love[scores[i]] = (bits >> i) & 1u;
                paths.push_back({facts.number, p, love, " Zoë  Ann"});
                if (facts.number == 9 || (&p == &picks.front() && bits == 0)) paths.push_back({facts.number, p, love, ""});
            }
        }
    }
    return paths;
}

std::string path_name(const Path& p) {
    std::string name = "chapter_" + two_digits(p.chapter) + "_";
    for (int option : p.picks) name += static_cast<char>('a' + option);
    for (const auto& [score, value] : p.love) name += "_" + score.substr(0, score.find('_')) + (value > 0 ? "1" : "0");
    if (p.name.empty()) name += "_no_name";
    return name;
}

// Every field a pick or a gain may change: a path that moves one the rules do not name fails.
const std::vector<std::string>& tracked_fields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all = {"popularity", "followers"};
        for (const char* who : {"sophia", "chris", "chandra", "isaac", "alyssa", "anna", "lily", "jacob", "adam"}) {
            all.push_back(std::string(who) + "_friend");
            all.push_back(std::string(who) + "_love");
        }
        return all;
    }();
    return fields;
}

void PrintTo(const Path& p, std::ostream* os) { *os << path_name(p); }

std::string digits(double value) {
    std::ostringstream out;
    out << static_cast<long long>(value);
    return out.str();
}

// A line as the player sees it: {name} and {followers} replaced in one pass.
std::string shown_text(const std::string& line, const std::string& name, double followers) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, 6, "{name}") == 0) {
            out += name;
            i += 6;
        } else if (line.compare(i, 11, "{followers}") == 0) {
            out += digits(followers);
            i += 11;
        } else {
            out += line[i++];
        }
    }
    return out;
}

void take(BeatFields& into, const BeatFields& from) {
    if (from.speaker) into.speaker = from.speaker;
    if (from.line) into.line = from.line;
    if (from.background) into.background = from.background;
    if (from.follower_gain) into.follower_gain = from.follower_gain;
    if (from.switch_unless) into.switch_unless = from.switch_unless;
}

class ChapterPath : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        const Path& p = GetParam();
        std::ifstream in(std::string(SUMMER_SOURCE_DIR) + "/content/chapters/" + chapter_file_name(p.chapter),
                         std::ios::binary);
        ASSERT_TRUE(in) << chapter_file_name(p.chapter);
        script = testing::script_from_text(std::string(std::istreambuf_iterator<char>(in), {}));
        ASSERT_TRUE(script);
        run = std::make_unique<testing::ChapterRun>(script);
        Store& store = run->store();
        store.player_name = p.name;
        store.popularity = 2;
        store.followers = 12345;
        // The rest of the profile, which no beat of these chapters touches: the save carries it.
        store.player_look = 5;
        store.fitness = 2;
        store.brains = 3;
        store.gpa = 3.25;
        store.dating = "It's complicated";
        model = {{"popularity", 2}, {"followers", 12345}};
        for (const auto& [score, value] : p.love) {
            *store.score(score) = value;
            model[score] = value;
        }
    }

    const Special* special(int frame) const {
        for (const Special& s : facts().specials) {
            if (s.frame == frame) return &s;
        }
        return nullptr;
    }
    const ChapterFacts& facts() const { return facts_of(GetParam().chapter); }
    double modelled(const std::string& field) const {
        auto it = model.find(field);
        return it == model.end() ? 0 : it->second;
    }

    // What the file gives for a beat at the current code and modelled scores; fails where the
    // file's variants are not those the chapter's rules give the frame.
    BeatFields from_file(const Beat& beat, const Special* s) {
        BeatFields fields = beat.body.fields;
        const BeatNode* node = &beat.body;
        const bool response = beat.kind == BeatKind::response;
        EXPECT_EQ(node->by_choice.has_value(), response || (s && s->by_choice))
            << "frame " << beat.frame << (node->by_choice ? " has variants by choice code" : " has no variants by choice code");
        const Form* form = s ? &s->forms[s->by_choice ? static_cast<std::size_t>(code) : 0] : nullptr;
        if (node->by_choice) {
            const auto& entry = (*node->by_choice)[static_cast<std::size_t>(code)];
            if (!entry) {
                ADD_FAILURE() << "frame " << beat.frame << " has no entry for code " << code;
                return fields;
            }
            take(fields, entry->fields);
            node = entry.get();
        }
        const std::string gated_by = form ? form->score : "";
        EXPECT_EQ(node->by_love ? node->by_love->score : "", gated_by) << "frame " << beat.frame << " code " << code;
        if (node->by_love) {
            const bool zero = modelled(node->by_love->score) <= 0;
            const auto& chosen = zero ? node->by_love->zero : node->by_love->more;
            if (chosen) take(fields, chosen->fields);
        }
        return fields;
    }

    Insert expected_insert(const Form& f) const {
        return f.score.empty() || modelled(f.score) <= 0 ? f.insert : Insert::none;
    }

    void expect_inserted(Insert insert, int frame) {
        const std::string& shown = run->controller().dialogue;
        if (insert == Insert::name && !GetParam().name.empty()) {
            EXPECT_NE(shown.find(GetParam().name), std::string::npos) << "frame " << frame << ": " << shown;
        }
        if (insert == Insert::followers) {
            EXPECT_NE(shown.find(digits(modelled("followers"))), std::string::npos)
                << "frame " << frame << ": " << shown;
        }
    }

    // A tap at a frame that is not a choice: the beat of the variant the rules pick runs.
    void play_frame(int frame) {
        const Beat* beat = script->tap_beat(frame);
        ASSERT_NE(beat, nullptr) << "no tap beat at frame " << frame;
        const Special* s = special(frame);
        const BeatFields file = from_file(*beat, s);
        const bool gain = std::find(facts().follower_gains.begin(), facts().follower_gains.end(), frame) !=
                          facts().follower_gains.end();
        EXPECT_EQ(file.follower_gain.value_or(false), gain) << "frame " << frame;
        const int draw = 1 + frame % 5;  // the rounded random part of a gain
        if (gain) {
            run->headless.random.push(draw == 5 ? 4.6 : draw + 0.4);
            model["followers"] += draw + modelled("popularity");
        }
        const int popups = run->engine->count("notification");
        const std::size_t audio_before = run->headless.audio.calls().size();
        const std::string before = run->controller().character;
        const Background background_before = run->engine->background();

        run->tap_blank();

        ASSERT_EQ(run->store().current_frame, frame + 1) << "the tap at frame " << frame << " did not advance";
        const ChapterController& controller = run->controller();
        std::string speaker = file.speaker.value_or(before);  // a beat without a speaker keeps the last
        if (frame == facts().end_frame) speaker = "story";
        const Form* form_p = s ? &s->forms[s->by_choice ? static_cast<std::size_t>(code) : 0] : nullptr;
        EXPECT_EQ(file.switch_unless.value_or(""), form_p ? form_p->switch_unless : "") << "frame " << frame;
        if (s) {
            const Form& form = *form_p;
            speaker = form.score.empty() || modelled(form.score) <= 0 ? form.speaker : form.speaker_more;
            expect_inserted(expected_insert(form), frame);
            if (!form.switch_unless.empty() && modelled(form.switch_unless) <= 0) code = 0;
        }
        EXPECT_EQ(controller.character, speaker) << "frame " << frame << " code " << code;
        if (frame == facts().end_frame) {
            EXPECT_EQ(controller.character, "story");
            EXPECT_EQ(controller.dialogue, "");
            EXPECT_EQ(run->engine->background(), bg(19));
        } else {
            EXPECT_EQ(controller.dialogue, shown_text(file.line.value_or(""), GetParam().name, modelled("followers")))
                << "frame " << frame << " code " << code;
        }
        EXPECT_EQ(run->store().temp_choice, code) << "frame " << frame;
        for (const std::string& field : tracked_fields()) {
            EXPECT_EQ(*run->store().number_field(field), modelled(field)) << field << " at frame " << frame;
        }
        EXPECT_EQ(run->engine->count("notification"), popups + (gain ? 1 : 0)) << "frame " << frame;
        if (gain) {
            EXPECT_EQ(run->store().notification_message,
                      "Gained Followers +" + digits(draw + modelled("popularity")));
        }
        follow_staging(frame, background_before, audio_before);
    }

    // Every cue of the frame and nothing else: the background changes only at a background cue; a
    // music cue stops all sounds and starts its track, looped or once; a sound effect stops
    // nothing. A looped track plays on until the next cue; a track played once is let run out
    // here, and no music starts again before the next cue.
    void follow_staging(int frame, const Background& background_before, std::size_t audio_before) {
        const Staging& staging = staging_of(GetParam().chapter);
        Background background = background_before;
        for (const Cue& cue : staging.backgrounds) {
            if (cue.frame == frame) background = cue.background;
        }
        EXPECT_EQ(run->engine->background(), background) << "frame " << frame;

        std::vector<std::string> expected;
        for (const MusicCue& cue : staging.music) {
            if (cue.frame != frame) continue;
            expected = {"stop_all ", (cue.loop ? "music " : "music_once ") + cue.track};
            track = cue.track;
            looped = cue.loop;
        }
        for (const auto& [at, sound] : staging.sounds) {
            if (at == frame) expected.push_back("sound " + sound);
        }
        const auto& calls = run->headless.audio.calls();
        std::vector<std::string> made;
        for (std::size_t i = audio_before; i < calls.size(); ++i) {
            if (calls[i].action != "gain") made.push_back(calls[i].action + " " + calls[i].name);
        }
        EXPECT_EQ(made, expected) << "frame " << frame;
        if (looped) {
            EXPECT_TRUE(run->headless.audio.is_playing(track)) << track << " at frame " << frame;
        } else {
            run->headless.audio.finish(track);  // a no-op once it has run out
        }
    }

    // The choice at `choice.frame`, option `option`: the question, the buttons, the effects, and
    // the response line or the tap beat of a shared response frame.
    void play_choice(const Choice& choice, int option) {
        const Beat* beat = script->tap_beat(choice.frame);
        ASSERT_NE(beat, nullptr);
        ASSERT_EQ(beat->kind, BeatKind::choice) << "frame " << choice.frame;
        const int options = static_cast<int>(choice.options.size());
        ASSERT_EQ(static_cast<int>(beat->options.size()), options) << "frame " << choice.frame;
        run->tap_blank();
        ASSERT_EQ(run->store().current_frame, choice.frame);
        EXPECT_EQ(run->controller().character, "story");
        const std::string question = shown_text(beat->body.fields.line.value_or(""), GetParam().name, modelled("followers"));
        EXPECT_EQ(run->controller().dialogue, question);
        EXPECT_EQ(run->engine->count("button_choice_a"), 1);
        EXPECT_EQ(run->engine->count("button_choice_b"), 1);
        EXPECT_EQ(run->engine->count("button_choice_c"), options == 3 ? 1 : 0);
        EXPECT_EQ(run->store().choice_a, beat->options[0]);
        EXPECT_EQ(run->store().choice_b, beat->options[1]);
        if (options == 3) { EXPECT_EQ(run->store().choice_c, beat->options[2]); }
        // A tap beside the buttons runs the choice beat again: a second set on top of the first,
        // the same question; the pick below must still run once.
        run->tap_blank();
        ASSERT_EQ(run->store().current_frame, choice.frame);
        EXPECT_EQ(run->controller().dialogue, question);
        EXPECT_EQ(run->engine->count("button_choice_a"), 2);
        EXPECT_EQ(run->engine->count("button_choice_c"), options == 3 ? 2 : 0);

        const Option& effect = choice.options[static_cast<std::size_t>(option)];
        const int popups = run->engine->count("notification");
        const char* buttons[3] = {"button_choice_a", "button_choice_b", "button_choice_c"};
        code = option;
        if (!effect.field.empty()) model[effect.field] += effect.delta;
        const bool shared = !choice.shared_tap_speaker.empty();
        const int gain_frame = choice.frame + 1;
        const bool gain = shared && std::find(facts().follower_gains.begin(), facts().follower_gains.end(), gain_frame) !=
                                        facts().follower_gains.end();
        const int draw = 1 + gain_frame % 5;
        if (gain) {
            run->headless.random.push(draw == 5 ? 4.6 : draw + 0.4);
            model["followers"] += draw + modelled("popularity");
        }

        ASSERT_TRUE(run->tap_entity(buttons[option]));

        EXPECT_EQ(run->store().temp_choice, option);
        EXPECT_EQ(run->engine->count("button_choice_a") + run->engine->count("button_choice_b") +
                      run->engine->count("button_choice_c"), 0);
        EXPECT_EQ(run->engine->count("notification"), popups + (effect.text.empty() ? 0 : 1) + (gain ? 1 : 0));
        if (!effect.text.empty() && !gain) { EXPECT_EQ(run->store().notification_message, effect.text); }
        for (const std::string& field : tracked_fields()) {
            EXPECT_EQ(*run->store().number_field(field), modelled(field)) << field << " after the pick at " << choice.frame;
        }
        if (shared) {
            // The button acted first, so the same tap ran the tap beat of the response frame.
            const Beat* tap_beat = script->tap_beat(choice.frame + 1);
            ASSERT_NE(tap_beat, nullptr);
            ASSERT_EQ(run->store().current_frame, choice.frame + 2);
            EXPECT_EQ(run->controller().character, choice.shared_tap_speaker);
            const std::string line = shown_text(tap_beat->body.fields.line.value_or(""), GetParam().name, modelled("followers"));
            EXPECT_EQ(run->controller().dialogue, line);
            if (gain) {
                EXPECT_EQ(run->store().notification_message, "Gained Followers +" + digits(draw + modelled("popularity")));
            }
            run->wait(12);
            EXPECT_EQ(run->store().current_frame, choice.frame + 2);
            EXPECT_EQ(run->controller().dialogue, line);
            return;
        }
        ASSERT_EQ(run->store().current_frame, choice.frame + 1);
        run->tap_blank();  // changes nothing while the response is awaited
        EXPECT_EQ(run->store().current_frame, choice.frame + 1);
        EXPECT_EQ(run->controller().dialogue, question);
        run->wait(10);
        ASSERT_EQ(run->store().current_frame, choice.frame + 2);
        const Beat* response = script->response_beat(choice.frame + 1);
        ASSERT_NE(response, nullptr);
        const BeatFields file = from_file(*response, nullptr);
        EXPECT_EQ(run->controller().character, choice.response_speaker);
        EXPECT_EQ(run->controller().dialogue, shown_text(file.line.value_or(""), GetParam().name, modelled("followers")))
            << "response at " << choice.frame + 1 << " code " << code;
        EXPECT_EQ(run->engine->count("notification"), popups + (effect.text.empty() ? 0 : 1))
            << "the popup of the pick is still on screen";
    }

    std::shared_ptr<const ChapterScript> script;
    std::unique_ptr<testing::ChapterRun> run;
    std::map<std::string, double> model;  // every score the path has touched, as the rules make it
    int code = 0;
    std::string track;   // the music of the chapter now: its opening music, then each cue's
    bool looped = true;
};

TEST_P(ChapterPath, PlaysFromTheStartCardToTheLeaveBeat) {
    const Path& p = GetParam();
    const ChapterFacts& f = facts();
    ASSERT_EQ(run->store().current_chapter, p.chapter);
    ASSERT_EQ(run->store().current_frame, 0);
    track = staging_of(p.chapter).opening;
    std::vector<std::string> opening;  // what the controller's creation played
    for (const auto& call : run->headless.audio.calls()) {
        if (call.action != "gain") opening.push_back(call.action + " " + call.name);
    }
    EXPECT_EQ(opening, (std::vector<std::string>{"stop_all ", "music " + track}));
    std::size_t next_choice = 0;
    for (int frame = 0; frame <= f.end_frame; ++frame) {
        if (next_choice < f.choices.size() && f.choices[next_choice].frame == frame) {
            ASSERT_NO_FATAL_FAILURE(play_choice(f.choices[next_choice], p.picks[next_choice]));
            ++next_choice;
            ++frame;  // the response frame
            continue;
        }
        if (frame == f.end_frame) {
            ASSERT_EQ(std::count(run->headless.ads.calls().begin(), run->headless.ads.calls().end(), "show"), 0);
        }
        ASSERT_NO_FATAL_FAILURE(play_frame(frame));
        if (HasFailure()) return;  // one fault is reported once, not at every later frame
    }
    EXPECT_EQ(next_choice, f.choices.size());

    // After the end beat: the advert, the next chapter's number and the scores in the save file.
    EXPECT_EQ(run->headless.ads.calls().back(), "show");
    EXPECT_EQ(std::count(run->headless.ads.calls().begin(), run->headless.ads.calls().end(), "show"), 1);
    EXPECT_EQ(run->store().current_chapter, p.chapter + 1);
    const auto text = read_whole_file(run->save_file());
    ASSERT_TRUE(text) << "no save file after the end beat";
    const IniDocument saved = IniDocument::parse(*text);
    EXPECT_EQ(saved.number("save1", "current_chapter"), p.chapter + 1);
    EXPECT_EQ(saved.text("save1", "player_name"), p.name);
    EXPECT_EQ(saved.text("save1", "dating"), "It's complicated");
    EXPECT_EQ(saved.number("save1", "player_look"), 5);
    EXPECT_EQ(saved.number("save1", "fitness"), 2);
    EXPECT_EQ(saved.number("save1", "brains"), 3);
    EXPECT_EQ(saved.number("save1", "gpa"), 3.25);
    for (const std::string& field : tracked_fields()) EXPECT_EQ(saved.number("save1", field), modelled(field)) << field;

    const int leave = f.end_frame + 1;
    ASSERT_EQ(run->store().current_frame, leave);
    run->tap_blank();
    EXPECT_EQ(run->engine->scene(), f.next_scene);
    EXPECT_EQ(run->store().current_frame, leave);  // the leave beat does not advance
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterPath, ::testing::ValuesIn(every_path()),
                         [](const auto& info) { return path_name(info.param); });

}  // namespace
}  // namespace summer
