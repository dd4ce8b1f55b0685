// Writing the dump.
#include "app/state_dump.h"

#include <map>
#include <string_view>

#include "platform/engine.h"
#include "platform/trace.h"
#include "state/store.h"

namespace summer {

namespace {

// The store's numeric fields in the order of the store; a name the store no longer has is
// skipped by number_field.
constexpr std::string_view number_fields[] = {
    "current_frame", "temp_choice", "master_volume", "sophia_friend", "sophia_love",
    "chris_friend", "chris_love", "chandra_friend", "chandra_love", "isaac_friend",
    "isaac_love", "alyssa_friend", "alyssa_love", "anna_friend", "anna_love",
    "lily_friend", "lily_love", "jacob_friend", "jacob_love", "adam_friend",
    "adam_love", "player_look", "followers", "fitness", "brains",
    "popularity", "gpa", "current_chapter",
};

}  // namespace

std::string dump_state(const Engine& engine) {
    std::string out = "dump tick=" + std::to_string(engine.tick_count()) + "\n";
    out += "scene=" + engine.scene() + "\n";
    auto* store = engine.find_as<Store>("store");
    if (!store) {
        out += "frame=none\nstore=none\n";
    } else {
        out += "frame=" + format_number(store->current_frame) + "\n";
        for (std::string_view name : number_fields) {
            if (const double* value = store->number_field(name)) {
                out += std::string(name) + "=" + format_number(*value) + "\n";
            }
        }
        const std::pair<const char*, const std::string*> texts[] = {
            {"choice_a", &store->choice_a},
            {"choice_b", &store->choice_b},
            {"choice_c", &store->choice_c},
            {"notification_message", &store->notification_message},
            {"player_name", &store->player_name},
            {"dating", &store->dating},
        };
        for (const auto& [name, value] : texts) out += std::string(name) + "=" + quote_text(*value) + "\n";
    }
    std::map<std::string, int> kinds;
    for (const Entity* entity : engine.live_entities()) ++kinds[entity->kind()];
    for (const auto& [kind, count] : kinds) out += "entity." + kind + "=" + std::to_string(count) + "\n";
    out += "end dump\n";
    return out;
}

}  // namespace summer
