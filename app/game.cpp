// The game's scenes and persistent entities, registered on the engine.
#include "app/game.h"

#include <memory>

#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/file_source.h"
#include "state/store.h"

namespace summer {

struct GameData {};

std::shared_ptr<const GameData> load_game_data(const FileSource&, const AssetCatalog&,
                                               TextMeasure&, std::vector<std::string>&) {
    return std::make_shared<const GameData>();
}

std::vector<std::string> lint_content_folder(const std::filesystem::path&, const AssetCatalog&,
                                             TextMeasure&) {
    return {};
}

void assemble_game(Engine& engine, std::shared_ptr<const GameData>) {
    engine.add_persistent([] { return std::make_unique<Store>(); });
    engine.add_scene("title", [](Engine&) {});
    engine.set_first_scene("title");
}

}  // namespace summer
