// The game's scenes and persistent entities, registered on the engine.
#include "app/game.h"

#include <iostream>
#include <memory>

#include "content/chapter_library.h"
#include "content/chapter_reload.h"
#include "content/story_coverage.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "menus/menu_scenes.h"
#include "platform/file_source.h"
#include "state/store.h"
#include "story/reading_comforts.h"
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
    // What must hold before play is checked here; how each line fits its box is checked when its
    // chapter first opens (the lint and the tests check every line), so that the start does not
    // measure the whole story.
    data->chapters = load_chapter_library(assets_folder, "chapters", assets, measure, chapter_faults,
                                          LintScope::structure);
    for (const auto& fault : chapter_faults) faults.push_back(fault.to_string());
    for (auto& missing : missing_story_assets(assets, data->chapters.cast.get())) faults.push_back(std::move(missing));
    return data;
}

std::vector<std::string> lint_content_folder(const std::filesystem::path& folder,
                                             const AssetCatalog& assets, TextMeasure& measure) {
    std::vector<std::string> faults;
    for (const auto& fault : lint_chapter_folder(folder, assets, measure)) faults.push_back(fault.to_string());
    return faults;
}

int coverage_content_folder(const std::filesystem::path& folder, const AssetCatalog& assets, TextMeasure& measure,
                            std::ostream& out) {
    const StoryCoverageReport report = cover_story_folder(folder, assets, measure);
    for (const auto& fault : report.faults) out << fault << '\n';
    if (!report.faults.empty()) return 2;
    for (const auto& line : report.lines) out << line << '\n';
    return report.unreached ? 1 : 0;
}

void assemble_game(Engine& engine, std::shared_ptr<const GameData> data) {
    engine.add_persistent([] { return std::make_unique<Store>(); });
    engine.add_persistent([] { return std::make_unique<Reading>(); });
    // Without data (tests of other parts) there are no chapter scenes.
    if (data) {
        const PlayedChapters played = add_chapter_scenes(engine, data->chapters, [](const std::vector<ScriptFault>& faults) {
            // Said as a start-up fault is; the chapter plays on, a long line running below the box.
            for (const auto& fault : faults) std::cerr << "summerstory: " << fault.to_string() << '\n';
            std::cerr << "summerstory: " << faults.size() << (faults.size() == 1 ? " problem" : " problems")
                      << " found in " << faults.front().file << "; the chapter plays as written\n";
        });
        add_chapter_reload(engine, data->chapters, played);
    }
    register_menu_scenes(engine, data ? played_chapters(data->chapters) : std::vector<int>{});
}

}  // namespace summer
