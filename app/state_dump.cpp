// Writing the dump.
#include "app/state_dump.h"

#include <map>
#include <string_view>

#include "platform/engine.h"
#include "platform/trace.h"
#include "state/store.h"

namespace summer {

// Writes the engine's state as lines of text, from the tick and scene through the store's fields
// to a count of live entities by kind, closed by an end line.
std::string dump_state(const Engine& engine) {
    std::string out = "dump tick=" + std::to_string(engine.tick_count()) + "\n";
    out += "scene=" + engine.scene() + "\n";
    auto* store = engine.find_as<Store>("store");
    // Without a store, frame and store are still written, as none.
    if (!store) {
        out += "frame=none\nstore=none\n";
    } else {
        out += "frame=" + format_number(store->current_frame) + "\n";
        Store::for_each_field(
            *store,
            [&](std::string_view name, const double& value) {
                out += std::string(name) + "=" + format_number(value) + "\n";
            },
            [&](std::string_view name, const std::string& value) {
                out += std::string(name) + "=" + quote_text(value) + "\n";
            });
    }
    // The map sorts by kind, so the order of entities does not change the dump.
    std::map<std::string, int> kinds;
    for (const Entity* entity : engine.live_entities()) {
        // A kind's count starts at 0 when first met; furniture is left out.
        if (!entity->furniture) ++kinds[entity->kind()];
    }
    for (const auto& [kind, count] : kinds) out += "entity." + kind + "=" + std::to_string(count) + "\n";
    out += "end dump\n";
    return out;
}

}  // namespace summer
