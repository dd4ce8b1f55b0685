// Fuzzing the save file: any bytes load without harm, and what the game then writes reads back as
// the same state.
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/save_file.h"
#include "state/store.h"
#include "tests/fuzz/fuzz_entries.h"

namespace summer::fuzz {

namespace {

bool same_saved_fields(Store& a, Store& b) {
    if (a.player_name != b.player_name || a.dating != b.dating) return false;
    for (const char* name : {"player_look", "followers", "fitness", "brains", "popularity", "gpa",
                             "current_chapter"}) {
        if (std::to_string(*a.number_field(name)) != std::to_string(*b.number_field(name))) return false;
    }
    for (auto name : relationship_score_names()) {
        if (std::to_string(*a.score(name)) != std::to_string(*b.score(name))) return false;
    }
    return true;
}

}  // namespace

void save_reader(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Store loaded;
    load_store_text(loaded, bytes);
    const std::string written = save_store_text(loaded, bytes);
    Store reloaded;
    reloaded.player_name = "different";
    reloaded.dating = "different";
    load_store_text(reloaded, written);
    if (!same_saved_fields(loaded, reloaded)) std::abort();
}

}  // namespace summer::fuzz
