// Game-start values, the New Game reset and the keys of every scene.
#include "state/store.h"

#include <utility>

#include "platform/engine.h"
#include "state/resume_file.h"
#include "state/save_file.h"
#include "state/seen_lines.h"

namespace summer {

namespace {

// Each name must be one that score() accepts and for_each_field visits: the result is dereferenced
// unchecked, so a listed name without a field would be a null dereference.
void reset_relationships(Store& s) {
    for (auto name : relationship_score_names()) *s.score(name) = 0;
}

}  // namespace

// The strings must match those in for_each_field letter for letter, since scores are found by
// comparing them. save_keys() appends them in this order after the nine profile keys, giving the
// 27 of the save file.
const std::array<std::string_view, 18>& relationship_score_names() {
    static constexpr std::array<std::string_view, 18> names{
        "sophia_friend", "sophia_love", "chris_friend", "chris_love", "chandra_friend",
        "chandra_love", "isaac_friend", "isaac_love", "alyssa_friend", "alyssa_love",
        "anna_friend", "anna_love", "lily_friend", "lily_love", "jacob_friend",
        "jacob_love", "adam_friend", "adam_love"};
    return names;
}

// store_of finds the entity by this same name, so the two strings must stay equal.
Store::Store() : Entity("store") { set_persistent(); }

namespace {

// A field by name, as a pointer of the store's constness.
template <class Self>
auto find_number(Self& s, std::string_view name) -> decltype(&s.current_frame) {
    // The type follows the constness of `s`: double* for a Store, const double* for a const Store.
    // It stays null when no number has the name.
    decltype(&s.current_frame) found = nullptr;
    Store::for_each_field(
        s, [&](std::string_view field, auto& value) { if (field == name) found = &value; },
        [](std::string_view, auto&) {});
    return found;
}

// Only the text visitor compares names, so a number's name such as "gpa" gives nullptr here, as
// "dating" does in find_number.
template <class Self>
auto find_text(Self& s, std::string_view name) -> decltype(&s.player_name) {
    decltype(&s.player_name) found = nullptr;
    Store::for_each_field(
        s, [](std::string_view, auto&) {},
        [&](std::string_view field, auto& value) { if (field == name) found = &value; });
    return found;
}

}  // namespace

double* Store::number_field(std::string_view name) { return find_number(*this, name); }
const double* Store::number_field(std::string_view name) const { return find_number(*this, name); }
std::string* Store::text_field(std::string_view name) { return find_text(*this, name); }
const std::string* Store::text_field(std::string_view name) const { return find_text(*this, name); }

// The list acts as a filter before the lookup: "sophia_love" gives its field, while "followers"
// gives nullptr although number_field would find it.
double* Store::score(std::string_view name) {
    for (auto score_name : relationship_score_names()) {
        if (score_name == name) return number_field(name);
    }
    return nullptr;
}

// Sets every field that for_each_field visits, so a field added there needs its start value here
// too. Reading modes, save flags and the seen lines are left as they are.
void Store::on_game_start() {
    engine().ads().initialise(engine().settings().ad_unit_id);
    current_frame = 0;
    choice_a.clear();
    choice_b.clear();
    choice_c.clear();
    notification_message.clear();
    temp_choice = 0;
    master_volume = 1;
    // The sound is on again after a restart, and the player must hear that it is.
    engine().audio().set_master_gain(1);
    reset_relationships(*this);
    player_name = "Player";
    player_look = 0;
    followers = 347;
    fitness = 1;
    brains = 1;
    popularity = 1;
    gpa = 3.5;
    dating = "Single";
    current_chapter = 1;
}

// Changes memory only: the save file keeps its old values until save_game runs. The frame, choice
// texts and volume are not touched either.
void store_reset(Store& s) {
    reset_relationships(s);
    s.player_name = "Player";
    s.player_look = 0;
    s.followers = 347;
    s.fitness = 1;
    s.brains = 1;
    s.popularity = 1;
    s.gpa = 3.5;
    s.current_chapter = 1;
}

void Store::on_key(Key key) {
    switch (key) {
        case Key::z:
            current_chapter -= 1;
            // Saving also drops the cached save_stamp, so the next use reads the stamp of the file
            // as it now is.
            save_game(engine());
            break;
        case Key::x:
            current_chapter += 1;
            save_game(engine());
            break;
        case Key::c:
            player_look = 0;
            break;
        case Key::escape:
            engine().end_game();
            break;
        case Key::back:
            // Back is the player leaving on purpose: Continue then starts the saved chapter afresh.
            clear_resume_record(engine());
            keep_seen_lines(engine());
            engine().ads().remove_banner();
            engine().restart();
            break;
        case Key::tab:
            skipping = !skipping;
            engine().trace().emit("skip", {TraceField::word("action", skipping ? "on" : "off")});
            break;
        case Key::a:
            set_auto_advance(!auto_advance);
            break;
        default:
            break;  // keyboard play, which the engine handles
    }
}

void Store::set_auto_advance(bool on) {
    // Setting the value it already has leaves no trace line, so callers may switch it off without
    // checking first.
    if (auto_advance == on) return;
    auto_advance = on;
    engine().trace().emit("auto", {TraceField::word("action", auto_advance ? "on" : "off")});
}

Store& store_of(Engine& engine) {
    auto* store = engine.find_as<Store>("store");
    // The store is created at game start, before any scene; every caller runs after that.
    return *store;
}

}  // namespace summer
