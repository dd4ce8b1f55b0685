// The run-wide game state: one persistent entity, `store`, whose plain fields every part of the
// game reads and writes by name. It also owns the keys that work in every scene.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/entity.h"

namespace summer {

class Engine;
struct ResumeRecord;
class SeenLines;

class Store : public Entity {
public:
    Store();

    void on_game_start() override;
    void on_key(Key key) override;
    int still_ticks() const override { return still_for_good; }  // changes only by what happens

    // Story progress inside the running chapter (not saved).
    double current_frame = 0;
    std::string choice_a;
    std::string choice_b;
    std::string choice_c;
    std::string notification_message;
    double temp_choice = 0;
    double master_volume = 1;

    // Friendship and love per character, in the order of the save file.
    double sophia_friend = 0, sophia_love = 0;
    double chris_friend = 0, chris_love = 0;
    double chandra_friend = 0, chandra_love = 0;
    double isaac_friend = 0, isaac_love = 0;
    double alyssa_friend = 0, alyssa_love = 0;
    double anna_friend = 0, anna_love = 0;
    double lily_friend = 0, lily_love = 0;
    double jacob_friend = 0, jacob_love = 0;
    double adam_friend = 0, adam_love = 0;

    // The player's profile and progress (saved).
    std::string player_name = "Player";
    double player_look = 0;
    double followers = 347;
    double fitness = 1;
    double brains = 1;
    double popularity = 1;
    double gpa = 3.5;
    std::string dating = "Single";
    double current_chapter = 1;

    // Visits every field with its name: the numbers in the order above, then the texts. For the
    // field lookups below and for dumps of the state.
    template <class Self, class Number, class Text>
    static void for_each_field(Self& s, Number&& number, Text&& text);

    // A score field by its name ("sophia_love"); nullptr for a name that is not a score.
    double* score(std::string_view name);
    // Any numeric field by name, for the effects of picks and for dumps.
    double* number_field(std::string_view name);
    const double* number_field(std::string_view name) const;
    // Any text field by name; nullptr for a name that is not one.
    std::string* text_field(std::string_view name);
    const std::string* text_field(std::string_view name) const;

    // Set when a save could not be written, until the game has told the player.
    bool save_failed = false;
    // The player is told once a run that the game cannot save, not at every chapter's end.
    bool told_save_failed = false;
    // Auto-advance (key A): each line waits a time that grows with its length, then the story
    // moves on as a tap would. A reading mode of this run, not saved.
    bool auto_advance = false;
    // Skip (key Tab): seen lines go by a few ticks each, every beat still running in order.
    bool skipping = false;
    // The lines seen in this and earlier runs, read from the save folder when first needed.
    std::shared_ptr<SeenLines> seen_lines;
    // Switches it, traced; the key, the story screen's quick bar and the history (which stops it) use it.
    void set_auto_advance(bool on);
    // Where Continue resumes inside the chapter it opens, until that chapter's controller takes it.
    std::shared_ptr<const ResumeRecord> pending_resume;
    // What the save file holds, as a resume record keeps it: read once, and again after a save.
    std::optional<std::string> save_stamp;
};

template <class Self, class Number, class Text>
void Store::for_each_field(Self& s, Number&& number, Text&& text) {
    number("current_frame", s.current_frame);
    number("temp_choice", s.temp_choice);
    number("master_volume", s.master_volume);
    number("sophia_friend", s.sophia_friend);
    number("sophia_love", s.sophia_love);
    number("chris_friend", s.chris_friend);
    number("chris_love", s.chris_love);
    number("chandra_friend", s.chandra_friend);
    number("chandra_love", s.chandra_love);
    number("isaac_friend", s.isaac_friend);
    number("isaac_love", s.isaac_love);
    number("alyssa_friend", s.alyssa_friend);
    number("alyssa_love", s.alyssa_love);
    number("anna_friend", s.anna_friend);
    number("anna_love", s.anna_love);
    number("lily_friend", s.lily_friend);
    number("lily_love", s.lily_love);
    number("jacob_friend", s.jacob_friend);
    number("jacob_love", s.jacob_love);
    number("adam_friend", s.adam_friend);
    number("adam_love", s.adam_love);
    number("player_look", s.player_look);
    number("followers", s.followers);
    number("fitness", s.fitness);
    number("brains", s.brains);
    number("popularity", s.popularity);
    number("gpa", s.gpa);
    number("current_chapter", s.current_chapter);
    text("choice_a", s.choice_a);
    text("choice_b", s.choice_b);
    text("choice_c", s.choice_c);
    text("notification_message", s.notification_message);
    text("player_name", s.player_name);
    text("dating", s.dating);
}

// The 18 relationship score names in the order of the save file.
const std::array<std::string_view, 18>& relationship_score_names();

// The store of a running game (it exists from game start on).
Store& store_of(Engine& engine);

// New Game: the saved fields go back to their game-start values, except `dating`.
void store_reset(Store& store);

}  // namespace summer
