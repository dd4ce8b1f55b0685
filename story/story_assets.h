// The assets the story engine itself draws, whatever the chapters say: the choice and Confirm buttons, the look chooser, the heads, the start card's backdrop and
// the fonts. Without one of them a chapter cannot be played through (a button without its sprite
// cannot be tapped), so the game refuses to start and names what is missing.
#pragma once

#include <string>
#include <vector>

namespace summer {

class AssetCatalog;
struct Cast;

// One message per missing asset, naming it and what needs it. With the cast, the player's portrait
// must have a frame for every look.
std::vector<std::string> missing_story_assets(const AssetCatalog& assets, const Cast* cast = nullptr);

}  // namespace summer
