// Puts the whole game together: reads and checks its data (the chapter scripts), then registers
// the store and every scene on an engine.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace summer {

class Engine;
class FileSource;
class AssetCatalog;
class TextMeasure;

// Everything the game reads from its assets folder besides the assets themselves.
struct GameData;

// Reads and checks the game's data from the assets folder (chapters/*.toml). Each fault is a line
// "file:line: message"; any fault means the game must not start.
std::shared_ptr<const GameData> load_game_data(const FileSource& assets_folder,
                                               const AssetCatalog& assets, TextMeasure& measure,
                                               std::vector<std::string>& faults);

// The lint of summerstory --lint: checks every chapter file of a folder.
std::vector<std::string> lint_content_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure);

// summerstory --coverage: plays every path of every chapter of a folder and prints what no path
// shows. Gives 0 when every text is shown or marked unreached, 1 when not, 2 when the story does
// not load (its faults printed).
int coverage_content_folder(const std::filesystem::path& folder, const AssetCatalog& assets, TextMeasure& measure,
                            std::ostream& out);

// Registers the store and every scene; the title scene opens first.
void assemble_game(Engine& engine, std::shared_ptr<const GameData> data);

}  // namespace summer
