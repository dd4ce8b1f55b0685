// The changed-frame renderer: what reaches the backend, and when.
#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_renderer.h"

namespace summer {
namespace {

// A backend whose last picture can be declared out of date.
class OutdatingRenderer : public HeadlessRenderer {
public:
    using HeadlessRenderer::HeadlessRenderer;
    bool last_frame_outdated() const override { return outdated; }
    bool shows_beyond_screen() const override { return margins; }
    bool outdated = false;
    bool margins = false;
};

struct Frames {
    FixedWidthMeasure measure;
    OutdatingRenderer backend{measure};
    ChangedFrameRenderer frames{backend};

    template <class Draw>
    void frame(Draw&& draw) {
        frames.begin_frame();
        draw(static_cast<Renderer&>(frames));
        frames.end_frame();
    }
};

void dialogue(Renderer& r, double alpha) {
    r.draw_background(Background::numbered(3));
    r.fill_round_rect(10, 400, 790, 590, Color{20, 20, 40}, alpha);
    r.set_font("font_dialogue");
    r.draw_text_wrapped(30, 420, "Hi! You must be new here.", 24, 740, Corners::all(colors::white), 1);
}

TEST(ChangedFrames, AFrameLikeTheLastReachesTheBackendOnlyWhenSomethingInItDiffers) {
    Frames f;
    f.frame([](Renderer& r) { dialogue(r, 0.8); });
    EXPECT_EQ(f.backend.frames_drawn(), 1);
    EXPECT_TRUE(f.frames.take_new_picture());
    EXPECT_FALSE(f.frames.take_new_picture()) << "taken once";

    f.frame([](Renderer& r) { dialogue(r, 0.8); });
    EXPECT_EQ(f.backend.frames_drawn(), 1) << "the same list again";
    EXPECT_FALSE(f.frames.take_new_picture());

    f.frame([](Renderer& r) { dialogue(r, 0.81); });  // a fade one tick on
    EXPECT_EQ(f.backend.frames_drawn(), 2);
    EXPECT_TRUE(f.frames.take_new_picture());

    f.frame([](Renderer& r) {
        dialogue(r, 0.81);
        r.draw_sprite("spr_head", 2, 100, 300, 1, 1, 1);
    });
    EXPECT_EQ(f.backend.frames_drawn(), 3) << "one more call";
    ASSERT_EQ(f.backend.frame().size(), 4u);
    EXPECT_EQ(f.backend.frame().back().name, "spr_head");

    f.frame([](Renderer& r) { dialogue(r, 0.81); });
    EXPECT_EQ(f.backend.frames_drawn(), 4) << "one call fewer";
    EXPECT_EQ(f.frames.frames(), 5u);
    EXPECT_EQ(f.frames.frames_drawn(), 4u);
}

TEST(ChangedFrames, ATextIsTheSameWhenDrawnInTheSameFontWhateverFontWasSetBefore) {
    Frames f;
    auto text_in = [&](const std::string& font) {
        f.frame([&](Renderer& r) {
            r.set_font(font);
            r.draw_text(0, 0, "One", Corners::all(colors::white), 1);
            r.set_font("font_default");
        });
    };
    text_in("font_chapter");
    text_in("font_chapter");
    EXPECT_EQ(f.backend.frames_drawn(), 1);
    ASSERT_EQ(f.backend.frame().size(), 1u);
    EXPECT_EQ(f.backend.frame().front().font, "font_chapter");
    EXPECT_EQ(f.backend.current_font(), "font_default") << "the font the frame left current";
    text_in("font_dialogue");
    EXPECT_EQ(f.backend.frames_drawn(), 2);
    EXPECT_EQ(f.backend.frame().front().font, "font_dialogue");
}

TEST(ChangedFrames, AnOutdatedPictureIsDrawnAgainThoughTheListIsTheSame) {
    Frames f;
    f.frame([](Renderer& r) { dialogue(r, 1); });
    f.backend.outdated = true;  // a stand-in was drawn, or a dialog drew over the canvas
    f.frame([](Renderer& r) { dialogue(r, 1); });
    EXPECT_EQ(f.backend.frames_drawn(), 2);
    EXPECT_TRUE(f.frames.take_new_picture());
    f.backend.outdated = false;
    f.frame([](Renderer& r) { dialogue(r, 1); });
    EXPECT_EQ(f.backend.frames_drawn(), 2);
}

// A background fading in under the advert that covers the screen.
void advert_over_fade(Renderer& r, double fade) {
    r.draw_background(Background::numbered(3));
    r.fade_in_background(Background::numbered(4), fade);
    r.cover_screen();
    r.draw_sprite("spr_house_advert", 1, 0, 0, 1, 1, 1);
}

TEST(ChangedFrames, WhatACoverOfTheScreenHidesIsLeftOutUnlessTheMarginsShowIt) {
    Frames f;
    f.frame([](Renderer& r) { advert_over_fade(r, 0.2); });
    ASSERT_EQ(f.backend.frame().size(), 1u) << "only the cover";
    EXPECT_EQ(f.backend.frame().front().name, "spr_house_advert");
    f.frame([](Renderer& r) { advert_over_fade(r, 0.3); });
    EXPECT_EQ(f.backend.frames_drawn(), 1) << "the fade goes on unseen";

    f.backend.margins = true;  // a wider window: the background goes on beside the screen
    f.frame([](Renderer& r) { advert_over_fade(r, 0.4); });
    EXPECT_EQ(f.backend.frames_drawn(), 2);
    EXPECT_EQ(f.backend.frame().size(), 3u) << "everything, as without a cover";
    f.frame([](Renderer& r) { advert_over_fade(r, 0.5); });
    EXPECT_EQ(f.backend.frames_drawn(), 3) << "the fade shows in the margins";

    f.backend.margins = false;
    f.frame([](Renderer& r) {
        advert_over_fade(r, 0.6);
        r.draw_text(0, 0, "over the cover", Corners::all(colors::white), 1);
    });
    ASSERT_EQ(f.backend.frame().size(), 2u) << "what comes after the cover stays";
    EXPECT_EQ(f.backend.frame().back().text, "over the cover");
    f.frame([](Renderer& r) { dialogue(r, 1); });
    EXPECT_EQ(f.backend.frame().size(), 3u) << "a frame without a cover keeps all its calls";
}

}  // namespace
}  // namespace summer
