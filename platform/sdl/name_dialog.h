// The name prompt's state and drawing, free of SDL so that it can be driven by keys, a replay or a
// test alike: the message, the text (prefilled and selected at first, so typing replaces it), a
// caret, an IME preview, and OK and Cancel buttons. Cancel gives back the prefilled text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace summer {

class Renderer;
class TextMeasure;

class NameDialog {
public:
    NameDialog(std::string message, std::string prefilled);

    // The most characters the player can type: a name this long fits the name plates and the
    // field even in wide letters. A longer prefilled name (from an edited save) is kept as it is.
    static constexpr std::size_t most_characters = 16;

    // Replaces the text while it is all selected; characters past the most are not taken.
    void type(std::string_view utf8);
    void backspace();                  // removes one whole character (or the selection)
    void caret_left();
    void caret_right();
    void caret_home();
    void caret_end();
    void set_preview(std::string text) { m_preview = std::move(text); }  // IME composition
    void accept() { m_done = true; m_accepted = true; }
    void cancel() { m_done = true; m_accepted = false; }
    // A tap in logical coordinates: on OK or Cancel, or on the field (which drops the selection).
    void tap(double x, double y);

    bool done() const { return m_done; }
    bool accepted() const { return m_accepted; }
    // What the prompt returns: the text, or the prefilled text after a cancel.
    std::string result() const { return m_accepted ? m_text : m_prefilled; }

    const std::string& message() const { return m_message; }
    const std::string& text() const { return m_text; }
    bool selected() const { return m_selected; }
    std::size_t caret() const { return m_caret; }  // byte offset into the text

    // Draws over whatever is on the screen; leaves the renderer's current font as it was. The
    // caret blinks with the frame count (frames of 1/60 s).
    void draw(Renderer& renderer, TextMeasure& measure, std::uint64_t frame) const;

    // All that the drawing at a frame depends on: frames with the same look are the same picture.
    struct Look {
        std::string text;
        std::string preview;
        std::size_t caret = 0;
        bool selected = false;
        bool caret_shown = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look look(std::uint64_t frame) const;
    // Frames from `frame` until the caret next blinks on or off; 0 while no caret is shown at all.
    std::uint64_t frames_to_blink(std::uint64_t frame) const;

    struct Box {
        double x1, y1, x2, y2;
        bool contains(double x, double y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
    };
    static constexpr Box panel{140, 170, 660, 420};
    static constexpr Box field{170, 250, 630, 300};
    static constexpr Box ok_button{460, 340, 630, 395};
    static constexpr Box cancel_button{170, 340, 340, 395};

private:
    static constexpr std::uint64_t blink_frames = 30;  // the caret is on, then off, this long
    bool caret_shown(std::uint64_t frame) const { return !m_selected && (frame / blink_frames) % 2 == 0; }

    std::string m_message;
    std::string m_prefilled;
    std::string m_text;
    std::string m_preview;
    std::size_t m_caret = 0;
    bool m_selected = true;
    bool m_done = false;
    bool m_accepted = false;
};

}  // namespace summer
