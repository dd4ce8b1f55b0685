// The game's scenes and persistent entities, registered on the engine.
#include "app/game.h"

#include <memory>

#include "content/chapter_library.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "menus/menu_scenes.h"
#include "platform/file_source.h"
#include "state/store.h"
#include "story/story_assets.h"

namespace summer {

struct GameData {
    ChapterLibrary chapters;
};

std::shared_ptr<const GameData> load_game_data(const FileSource& assets_folder,
                                               const AssetCatalog& assets, TextMeasure& measure,
                                               std::vector<std::string>& faults) {
    auto data = std::make_shared<GameData>();
    std::vector<ScriptFault> chapter_faults;
    data->chapters = load_chapter_library(assets_folder, "chapters", assets, measure, chapter_faults);
    for (const auto& fault : chapter_faults) faults.push_back(fault.to_string());
    for (auto& missing : missing_story_assets(assets)) faults.push_back(std::move(missing));
    return data;
}

std::vector<std::string> lint_content_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure) {
    std::vector<std::string> faults;
    for (const auto& fault : lint_chapter_folder(folder, assets, measure)) faults.push_back(fault.to_string());
    return faults;
}

void assemble_game(Engine& engine, std::shared_ptr<const GameData> data) {
    engine.add_persistent([] { return std::make_unique<Store>(); });
    // Without data (tests of other parts) every chapter is its stand-in.
    add_chapter_scenes(engine, data ? data->chapters : stand_in_library());
    register_menu_scenes(engine);
}

}  // namespace summer
