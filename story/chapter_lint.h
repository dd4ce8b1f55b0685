// The checks every chapter file must pass before the game starts, and that `summerstory --lint`
// runs: the frames are complete, choices and responses pair up, every speaker, background, track
// and sound exists, every line fits the dialogue box and every label its button.
#pragma once

#include <vector>

#include "story/script_loader.h"

namespace summer {

class AssetCatalog;
class TextMeasure;

// Values used in place of {name} and {followers} when measuring a line: a long name, so that a
// line that fits here fits for nearly every name a player types.
inline constexpr const char* lint_sample_name = "Maximiliana";
inline constexpr double lint_sample_followers = 99999;

// What a lint checks: everything (the --lint option, the tests), what must hold before play
// (structure, references, placeholders: no text is measured), or only that every line fits its
// box and every label its button (the game checks that when a chapter opens).
enum class LintScope { everything, structure, fit };

std::vector<ScriptFault> lint_chapter(const ChapterScript& script, const AssetCatalog& assets,
                                      TextMeasure& measure, LintScope scope = LintScope::everything);

// The rows the dialogue box holds with the dialogue font's row height.
int dialogue_rows_that_fit(TextMeasure& measure);

}  // namespace summer
