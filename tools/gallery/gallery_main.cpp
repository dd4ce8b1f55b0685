// summerstory_gallery: the art gallery in the game's own window or offscreen, with the options of
// summerstory (--assets, --replay, --offscreen, --shots). Each tap shows the next page.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/session.h"
#include "tools/gallery/gallery_scene.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    summer::GameHooks hooks;
    hooks.window_title = "Summer Story art gallery";
    // The cast is read with the assets, beside the video's start, like the game's own data.
    auto cast = std::make_shared<std::shared_ptr<const summer::Cast>>();
    hooks.load_data = [cast](const summer::FileSource& files, const summer::AssetCatalog&, summer::TextMeasure&,
                             std::vector<std::string>& faults) -> std::shared_ptr<const summer::GameData> {
        *cast = summer::read_gallery_cast(files, faults);
        return nullptr;
    };
    hooks.assemble = [cast](summer::Engine& engine, auto) { summer::assemble_gallery(engine, *cast); };
    return summer::run_session(arguments, hooks, std::cout, std::cerr);
}
