// The faults of a chapter that a developer's reload found, drawn over the scene: the chapter plays
// on as it was, and the panel says what to mend, with the file and line of each fault.
#pragma once

#include <string>
#include <vector>

namespace summer {

class Renderer;
class TextMeasure;

// The panel stands on the quick bar and grows up from there as its faults need, up to the
// dialogue box: the line on show and the bar stay in view.
struct FaultPanel {
    static constexpr double left = 24, right = 776, bottom = 540, highest_top = 132;
    static constexpr double text_x = 40, padding = 10, title_height = 26, row_height = 22;
    static constexpr double wrap_width = 720;
    static constexpr const char* title = "Not reloaded: the chapter plays on as it was";
};

// Each fault a row or more, as many as the panel holds; then how many more there are.
void draw_fault_panel(Renderer& renderer, TextMeasure& measure, const std::vector<std::string>& faults);

}  // namespace summer
