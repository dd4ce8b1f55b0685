// Every text of the story screen reads at 4.5:1 or better over every background it can appear
// over, measured from the pixels the game's own renderer draws: each glyph pixel that the text
// covers fully against the pixel that is there when the text itself is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "platform/contrast.h"
#include "platform/file_source.h"
#include "platform/sdl/name_dialog.h"
#include "platform/sdl/rgb_image.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/ttf_text_measure.h"
#include "story/choice_button.h"
#include "story/dialogue.h"
#include "story/legible_text.h"
#include "story/speakers.h"
#include "tests/support/game_cast.h"

namespace summer {
namespace {

// Passes every call on, except the texts it is told to leave out or to draw alone in white: the
// three pictures the measure compares.
class Sieve : public Renderer {
public:
    // Each mode yields one picture: the full drawing, the same drawing with the target's glyphs
    // gone, and a mask whose white pixels mark where those glyphs are.
    enum class Mode { everything, without_target, target_alone };
    Sieve(Renderer& out, std::string target) : m_out(out), m_target(std::move(target)) {}
    Mode mode = Mode::everything;

    void begin_frame() override { m_out.begin_frame(); }
    void end_frame() override { m_out.end_frame(); }
    // Nothing but the target may leave a mark in the mask, since any other white pixel there would
    // be counted as part of a glyph.
    void draw_background(const Background& b) override {
        if (mode != Mode::target_alone) m_out.draw_background(b);
    }
    void fade_in_background(const Background& b, double a) override {
        if (mode != Mode::target_alone) m_out.fade_in_background(b, a);
    }
    void draw_sprite(const std::string& s, int f, double x, double y, double sx, double sy, double a) override {
        if (mode != Mode::target_alone) m_out.draw_sprite(s, f, x, y, sx, sy, a);
    }
    void fill_round_rect(double x1, double y1, double x2, double y2, Color c, double a) override {
        if (mode != Mode::target_alone) m_out.fill_round_rect(x1, y1, x2, y2, c, a);
    }
    void outline_round_rect(double x1, double y1, double x2, double y2, Color c, double a) override {
        if (mode != Mode::target_alone) m_out.outline_round_rect(x1, y1, x2, y2, c, a);
    }
    // The font passes through in every mode: the mask needs the target's glyphs in the same font
    // as the full drawing, or its white pixels would not line up with them.
    void set_font(const std::string& font) override { m_out.set_font(font); }
    const std::string& current_font() const override { return m_out.current_font(); }
    void draw_text(double x, double y, const std::string& t, const Corners& c, double a) override {
        if (pass(t, c)) m_out.draw_text(x, y, t, shown(c), a);
    }
    void draw_text_wrapped(double x, double y, const std::string& t, double ls, double ww, const Corners& c,
                           double a) override {
        if (pass(t, c)) m_out.draw_text_wrapped(x, y, t, ls, ww, shown(c), a);
    }
    // An outline counts as part of what is behind the text, so it stays in the picture without the
    // target even when its words are the target's.
    void draw_text_outline(double x, double y, const std::string& t, const Corners& c, double a) override {
        if (mode != Mode::target_alone) m_out.draw_text_outline(x, y, t, c, a);
    }

private:
    // The target is the text in its own colours; its black shadow belongs to what is behind it.
    bool is_target(const std::string& t, const Corners& c) const {
        // The whole string must match, so a target that is drawn in pieces is not found. Text that
        // is black at all four corners is not found either, and its pixel count stays 0.
        return t == m_target && c != Corners::all(colors::black);
    }
    bool pass(const std::string& t, const Corners& c) const {
        switch (mode) {
            case Mode::everything: return true;
            case Mode::without_target: return !is_target(t, c);
            case Mode::target_alone: return is_target(t, c);
        }
        // Reached only if mode holds a value outside the enum, as each of its three values returns
        // above.
        return false;
    }
    // One flat white replaces the gradient in the mask, so that a fully covered pixel has the same
    // known value whatever colours the text has.
    Corners shown(const Corners& c) const { return mode == Mode::target_alone ? Corners::all(colors::white) : c; }

    // Held by reference, so the wrapped renderer must outlive the sieve.
    Renderer& m_out;
    std::string m_target;
};

// Members are built in the order they are declared, and that order matters: loading the catalog
// reads files and fills faults, measure takes the catalog and files, and renderer takes the screen
// and all of these but faults.
struct Painter {
    DirectoryFileSource files{SUMMER_ASSETS_DIR};
    std::vector<ManifestFault> faults;
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    TtfTextMeasure measure{catalog, files};
    OffscreenScreen screen;
    SdlRenderer renderer{screen, catalog, files, measure};

    // Draws one whole frame through r, then reads it back from the screen that the renderer draws
    // to, so each call's image must be taken before the next call paints.
    RgbImage paint(Renderer& r, const std::function<void(Renderer&)>& how) {
        r.begin_frame();
        how(r);
        r.end_frame();
        return capture_image(screen).value_or(RgbImage{});
    }

    // The lowest contrast of a fully covered glyph pixel of the target text, and how many there are.
    std::pair<double, int> lowest_contrast(const std::string& target, const std::function<void(Renderer&)>& how) {
        // The callback runs three times, once for each mode, and must draw the same thing each
        // time, because the pictures are compared pixel by pixel.
        Sieve sieve(renderer, target);
        const RgbImage drawn = paint(sieve, how);
        sieve.mode = Sieve::Mode::without_target;
        const RgbImage behind = paint(sieve, how);
        sieve.mode = Sieve::Mode::target_alone;
        const RgbImage coverage = paint(sieve, how);
        // 21 is the highest ratio there is, black against white, so any pixel measured can only
        // lower it. With no pixel found the result is {21, 0}, which would pass a contrast check,
        // so callers check the count too.
        double lowest = 21;
        int pixels = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                // Pixels on a glyph's smoothed edge are only partly covered and come out grey in
                // the mask. They are skipped, because their colour is mixed with what is behind
                // and would give a low ratio even for text that reads well.
                if (coverage.at(x, y) != colors::white) continue;
                lowest = std::min(lowest, contrast_ratio(drawn.at(x, y), behind.at(x, y)));
                ++pixels;
            }
        }
        return {lowest, pixels};
    }

    // Takes all the numbered backgrounds, but a named one only if its file lies under a story
    // folder. The slashes on both sides count: "art/story/a.svg" matches, "story/a.svg" does not.
    std::vector<Background> story_backgrounds() const {
        std::vector<Background> all;
        for (const auto& [index, file] : catalog.numbered_backgrounds()) all.push_back(Background::numbered(index));
        for (const auto& [name, file] : catalog.named_backgrounds()) {
            if (file.find("/story/") != std::string::npos) all.push_back(Background::named(name));
        }
        return all;
    }
};

std::string describe(const Background& b) { return b.index ? std::to_string(*b.index) : b.name; }

TEST(TextContrast, EverySpeakersNameReadsOverEveryBackgroundWithAndWithoutTheBox) {
    Painter p;
    ASSERT_TRUE(p.faults.empty());
    const auto backgrounds = p.story_backgrounds();
    // Guards against a loop over too few pictures. The manifest test expects numbers 0 to 19 and
    // 25 to 29, which is 25, so 26 needs at least one named story background as well.
    ASSERT_GE(backgrounds.size(), 26u);
    for (const Speaker& speaker : testing::game_cast().speakers) {
        const std::string name = speaker.player ? "Player" : speaker.name;
        // The name shades between the speaker's colour and silver, so its contrast varies from
        // pixel to pixel and the worst one decides.
        const Corners corners{speaker.color, colors::silver, speaker.color, colors::silver};
        for (const Background& background : backgrounds) {
            for (const bool box : {true, false}) {
                const auto [lowest, pixels] = p.lowest_contrast(name, [&](Renderer& r) {
                    r.draw_background(background);
                    draw_dialogue(r, box ? "A line under the name." : "");
                    // Set after draw_dialogue, so that the name gets this font whatever that call
                    // left set.
                    r.set_font(DialogueBox::font);
                    draw_name_on_plate(r, p.measure, 16, 2, name, corners);
                });
                EXPECT_GT(pixels, 20) << name;
                EXPECT_GE(lowest, readable_contrast)
                    << name << " over background " << describe(background) << (box ? " in the box" : " alone");
            }
        }
    }
}

TEST(TextContrast, PopupsReadOverEveryBackgroundAlongTheirCourse) {
    Painter p;
    // The same string is both the target and the text drawn. If the popup drew other words, no
    // pixel would match and the count check below would fail.
    const std::string message = "Gained Followers +7";
    for (const Background& background : p.story_backgrounds()) {
        // The start, a row lower (a second popup), and the top of the opaque part of the course.
        for (const double y : {500.0, 524.0, 400.0}) {
            const auto [lowest, pixels] = p.lowest_contrast(message, [&](Renderer& r) {
                r.draw_background(background);
                r.set_font(DialogueBox::font);
                draw_popup_message(r, p.measure, 300, y, message, 1);
            });
            EXPECT_GT(pixels, 50);
            EXPECT_GE(lowest, readable_contrast) << "background " << describe(background) << " at y " << y;
        }
    }
}

TEST(TextContrast, ChoiceCaptionsTheMenuNameLabelAndThePromptButtonsRead) {
    Painter p;
    // The text must be exactly the string that how draws, since the sieve finds it by comparison;
    // what only labels a failure.
    struct Case {
        std::string what;
        std::string text;
        std::function<void(Renderer&)> how;
    };
    const std::vector<Case> cases{
        {"a choice caption", "Sure, why not?",
         [](Renderer& r) {
             r.draw_background(Background::numbered(1));
             r.set_font(DialogueBox::font);
             r.draw_sprite("spr_button_choice", 0, 370, 200, 1, 1, 1);
             draw_button_caption(r, 370, 200, "Sure, why not?");
         }},
        {"the menu name label", "Player",
         [&](Renderer& r) {
             r.draw_background(Background::named("bg_mainmenu"));
             r.draw_sprite("spr_head_player_menu", 0, 140, 330, 1, 1, 1);
             r.set_font("font_default");
             draw_name_on_plate(r, p.measure, 112, 390, "Player",
                                Corners{colors::magenta, colors::silver, colors::magenta, colors::silver}, 150);
         }},
        {"the prompt's OK", "OK",
         [&](Renderer& r) {
             // Both prompt cases draw the same dialog and differ only in their target, so each
             // button's caption is measured with the other one still in place.
             r.draw_background(Background::numbered(8));
             NameDialog("Enter your name.", "Player").draw(r, p.measure, 0);
         }},
        {"the prompt's Cancel", "Cancel",
         [&](Renderer& r) {
             r.draw_background(Background::numbered(8));
             NameDialog("Enter your name.", "Player").draw(r, p.measure, 0);
         }},
    };
    for (const Case& c : cases) {
        const auto [lowest, pixels] = p.lowest_contrast(c.text, c.how);
        // A caption that was never drawn fails here, before its untouched starting ratio of 21
        // could pass as readable.
        EXPECT_GT(pixels, 10) << c.what;
        EXPECT_GE(lowest, readable_contrast) << c.what;
    }
}

}  // namespace
}  // namespace summer
