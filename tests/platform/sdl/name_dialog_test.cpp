// The name prompt's editing: prefilled and selected, typing, Backspace by whole characters,
// OK and Cancel, drawing that leaves the current font alone, and a look that says when the
// drawing changes.
#include <gtest/gtest.h>

#include <optional>

#include "platform/draw_list.h"
#include "platform/headless/headless_renderer.h"
#include "platform/sdl/name_dialog.h"

namespace summer {
namespace {

TEST(NameDialog, TypingReplacesTheSelectedPrefilledText) {
    NameDialog dialog("Enter your name.", "Player");
    EXPECT_TRUE(dialog.selected());
    dialog.type("Z");
    dialog.type("o\xC3\xAB");  // ë
    EXPECT_EQ(dialog.text(), "Zo\xC3\xAB");
    dialog.accept();
    EXPECT_EQ(dialog.result(), "Zo\xC3\xAB");
}

TEST(NameDialog, BackspaceRemovesAWholeCharacter) {
    NameDialog dialog("Enter your name.", "Player");
    dialog.caret_end();
    dialog.type("\xF0\x9F\x8C\x9E");  // a four-byte sun
    dialog.backspace();
    EXPECT_EQ(dialog.text(), "Player");
    dialog.backspace();
    EXPECT_EQ(dialog.text(), "Playe");
}

TEST(NameDialog, BackspaceOnTheSelectionEmptiesTheField) {
    NameDialog dialog("Enter your name.", "Player");
    dialog.backspace();
    EXPECT_EQ(dialog.text(), "");
    dialog.accept();
    EXPECT_EQ(dialog.result(), "");
}

TEST(NameDialog, CaretMovesByCharacters) {
    NameDialog dialog("m", "A\xC3\xABz");
    dialog.caret_end();
    dialog.caret_left();
    dialog.caret_left();
    EXPECT_EQ(dialog.caret(), 1u);
    dialog.type("-");
    EXPECT_EQ(dialog.text(), "A-\xC3\xABz");
}

TEST(NameDialog, ButtonsAcceptAndCancel) {
    struct Case {
        double x, y;
        bool done;
        std::string result;
    } cases[] = {
        {(NameDialog::ok_button.x1 + NameDialog::ok_button.x2) / 2, NameDialog::ok_button.y1 + 5, true, "Sam"},
        {NameDialog::cancel_button.x1 + 5, NameDialog::cancel_button.y2 - 5, true, "Player"},
        {20, 20, false, ""},
    };
    for (const auto& c : cases) {
        NameDialog dialog("Enter your name.", "Player");
        dialog.type("Sam");
        dialog.tap(c.x, c.y);
        EXPECT_EQ(dialog.done(), c.done) << c.x << "," << c.y;
        if (c.done) {
            EXPECT_EQ(dialog.result(), c.result);
        }
    }
}

TEST(NameDialog, EscapeOrCancelGivesBackThePrefilledText) {
    NameDialog dialog("Enter your name.", "Player");
    dialog.type("Someone else");
    dialog.cancel();
    EXPECT_FALSE(dialog.accepted());
    EXPECT_EQ(dialog.result(), "Player");
}

TEST(NameDialog, StopsTakingCharactersAtTheMostButKeepsALongerPrefilledName) {
    NameDialog dialog("Enter your name.", "Player");
    std::string ten;
    for (int i = 0; i < 10; ++i) {
        dialog.type("\xC3\xAB");  // ë, two bytes each
        ten += "\xC3\xAB";
    }
    dialog.type("abcdefghijklmnopqrstuvwxyz");  // one paste: only the whole characters that fit
    EXPECT_EQ(dialog.text(), ten + "abcdef");
    dialog.type("\xF0\x9F\x8C\x9E");
    EXPECT_EQ(dialog.text().size(), 26u) << "a seventeenth character was taken";
    dialog.backspace();
    dialog.type("\xF0\x9F\x8C\x9E");
    EXPECT_TRUE(dialog.text().ends_with("abcde\xF0\x9F\x8C\x9E"));

    // A name from an edited save, longer than the prompt would take: kept whole either way.
    const std::string long_name(10000, 'n');
    NameDialog edited("Enter your name.", long_name);
    edited.caret_end();
    edited.type("x");
    EXPECT_EQ(edited.text(), long_name);
    edited.cancel();
    EXPECT_EQ(edited.result(), long_name);
    NameDialog kept("Enter your name.", long_name);
    kept.accept();
    EXPECT_EQ(kept.result(), long_name);
}

// Counts what is measured: a long name must not be measured once for every character it has.
class CountingMeasure : public FixedWidthMeasure {
public:
    double text_width(const std::string& font, std::string_view text) override {
        ++calls;
        return FixedWidthMeasure::text_width(font, text);
    }
    int calls = 0;
};

TEST(NameDialog, ALongNameShowsTheEndThatFitsTheFieldMeasuredAFewTimes) {
    CountingMeasure measure;
    HeadlessRenderer renderer(measure);
    NameDialog dialog("Enter your name.", std::string(9990, 'n') + "0123456789");
    renderer.begin_frame();
    dialog.draw(renderer, measure, 0);
    renderer.end_frame();
    EXPECT_LT(measure.calls, 100);
    // 10 pixels a letter in a field with room for 436: the last 43 letters.
    bool shown = false;
    for (const DrawCall& call : renderer.frame()) {
        shown = shown || (call.kind == DrawCall::Kind::text && call.text == std::string(33, 'n') + "0123456789");
    }
    EXPECT_TRUE(shown);
}

TEST(NameDialog, DrawsMessageAndTextAndKeepsTheCurrentFont) {
    FixedWidthMeasure measure;
    HeadlessRenderer renderer(measure);
    renderer.set_font("font_dialogue");
    NameDialog dialog("Enter your name.", "Player");
    renderer.begin_frame();
    dialog.draw(renderer, measure, 0);
    renderer.end_frame();
    EXPECT_EQ(renderer.current_font(), "font_dialogue");
    bool message = false;
    bool text = false;
    for (const DrawCall& call : renderer.frame()) {
        if (call.kind != DrawCall::Kind::text) continue;
        message = message || call.text == "Enter your name.";
        text = text || call.text == "Player";
    }
    EXPECT_TRUE(message);
    EXPECT_TRUE(text);
}

// The prompt draws only when the look changes, and sleeps until the caret's next blink.
TEST(NameDialog, ItsLookChangesExactlyWhenItsDrawingDoesAndItsBlinkIsForeseen) {
    FixedWidthMeasure measure;
    HeadlessRenderer backend(measure);
    ChangedFrameRenderer frames(backend);
    NameDialog dialog("Enter your name.", "Player");
    std::optional<NameDialog::Look> last;
    std::uint64_t frame = 0;
    int changes = 0;
    auto show = [&](int count) {
        for (int i = 0; i < count; ++i, ++frame) {
            const auto drawn = frames.frames_drawn();
            frames.begin_frame();
            dialog.draw(frames, measure, frame);
            frames.end_frame();
            const NameDialog::Look look = dialog.look(frame);
            EXPECT_EQ(frames.frames_drawn() != drawn, look != last) << "frame " << frame;
            changes += look != last;
            last = look;
            const std::uint64_t blink = dialog.frames_to_blink(frame);
            if (blink == 0) continue;
            for (std::uint64_t k = 1; k < blink; ++k) EXPECT_EQ(dialog.look(frame + k), look) << frame << "+" << k;
            EXPECT_NE(dialog.look(frame + blink), look) << "frame " << frame;
        }
    };
    show(45);  // the prefilled name selected: no caret, one picture
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog.frames_to_blink(frame), 0u);
    dialog.type("Sam");
    show(100);  // typed, then the caret blinking on and off
    dialog.caret_left();
    show(3);
    dialog.set_preview("\xE3\x81\x8B");  // an IME composition
    show(3);
    EXPECT_GE(changes, 6);
}

}  // namespace
}  // namespace summer
