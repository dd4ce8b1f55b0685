// What is drawn behind and around the story's texts so that each reads at 4.5:1 or better over
// any background: a plate in a deep shade of a speaker's colour with a contrast outline for names,
// a dark pill for popups. Colours and places of the texts themselves stay as they are.
#pragma once

#include <string>

#include "platform/color.h"

namespace summer {

class Renderer;
class TextMeasure;

// The deep shade a name's plate takes from the name's colour: dark enough for the name (down to
// pure red) and for the silver it fades to.
Color name_plate_colour(Color name);

// A name drawn with its corner colours at (x, y) over a plate with a contrast outline, in the
// current font. A name wider than max_width (when given) is cut with an ellipsis.
void draw_name_on_plate(Renderer& renderer, TextMeasure& measure, double x, double y,
                        const std::string& name, const Corners& colors, double max_width = 0);

// A popup's message at (x, y) over its pill, with the black shadow and the white and silver
// text, all at the popup's alpha.
void draw_popup_message(Renderer& renderer, TextMeasure& measure, double x, double y,
                        const std::string& message, double alpha);

// The longest start of a text (whole characters) that, followed by an ellipsis, fits the width;
// the text itself if it fits.
std::string fit_with_ellipsis(TextMeasure& measure, const std::string& font, const std::string& text,
                              double max_width);

}  // namespace summer
