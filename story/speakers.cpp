// The speaker table.
#include "story/speakers.h"

#include <array>

namespace summer {

std::span<const Speaker> speaker_table() {
    using namespace colors;
    static constexpr std::array<Speaker, 14> table{{
        {"player", "spr_npc_player", true, 136, 336, "", green},
        {"Sophia", "spr_npc_sophia", false, 664, 336, "Sophia", magenta},
        {"Chris", "spr_npc_chris", false, 664, 336, "Chris", green},
        {"Alyssa", "spr_npc_alyssa", false, 664, 336, "Alyssa", cyan},
        {"Peter", "spr_npc_peter", false, 664, 336, "Peter", red},
        {"Jacob", "spr_npc_jacob", false, 664, 336, "Jacob", dark_grey},
        {"Chandra", "spr_npc_chandra", false, 664, 336, "Chandra", magenta},
        {"Anna", "spr_npc_anna", false, 664, 336, "Anna", yellow},
        {"Isaac", "spr_npc_isaac", false, 664, 336, "Isaac", cyan},
        {"Lily", "spr_npc_lily", false, 664, 336, "Lily", magenta},
        {"Cory", "spr_npc_cory", false, 664, 336, "Cory", magenta},
        {"Adam", "spr_npc_adam", false, 664, 336, "Adam", green},
        {"Estella", "spr_npc_estella", false, 664, 336, "Madam Estella", red},
        {"Beth", "spr_npc_beth", false, 664, 336, "Beth", red},
    }};
    return table;
}

const Speaker* find_speaker(std::string_view key) {
    for (const Speaker& speaker : speaker_table()) {
        if (speaker.key == key) return &speaker;
    }
    return nullptr;
}

bool is_speaker_key(std::string_view key) { return key == "story" || find_speaker(key) != nullptr; }

}  // namespace summer
