// Writing and reading the save slot.
#include "state/save_file.h"

#include <string>

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/ini_document.h"
#include "state/store.h"

namespace summer {

namespace {

// The 27 keys in file order: the text keys and the number keys, each with its store field.
struct SaveKeys {
    template <class StoreT, class Text, class Number>
    static void visit(StoreT& s, Text&& text, Number&& number) {
        text("player_name", s.player_name);
        number("player_look", s.player_look);
        text("dating", s.dating);
        number("followers", s.followers);
        number("fitness", s.fitness);
        number("brains", s.brains);
        number("popularity", s.popularity);
        number("gpa", s.gpa);
        number("current_chapter", s.current_chapter);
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
    }
};

std::filesystem::path save_path(const Engine& engine) { return engine.save_dir() / save_file_name; }

}  // namespace

std::string save_store_text(const Store& store, std::string_view previous) {
    IniDocument document = IniDocument::parse(previous);
    SaveKeys::visit(
        store,
        [&](const char* key, const std::string& value) { document.set_text(save_section, key, value); },
        [&](const char* key, double value) { document.set_number(save_section, key, value); });
    return document.serialize();
}

bool save_store(const Store& store, const std::filesystem::path& file, std::string* error) {
    return write_file_atomically(file, save_store_text(store, read_whole_file(file).value_or("")),
                                 error);
}

void load_store(Store& store, const std::filesystem::path& file) {
    if (auto contents = read_whole_file(file)) load_store_text(store, *contents);
}

void load_store_text(Store& store, std::string_view contents) {
    IniDocument document = IniDocument::parse(contents);
    SaveKeys::visit(
        store,
        [&](const char* key, std::string& field) {
            if (auto value = document.text(save_section, key)) field = *value;
        },
        [&](const char* key, double& field) {
            if (auto value = document.number(save_section, key)) field = *value;
        });
}

bool save_game(Engine& engine) {
    Store& store = store_of(engine);
    std::string error;
    bool saved = save_store(store, save_path(engine), &error);
    if (saved) {
        engine.trace().emit("save", {TraceField::number("chapter", store.current_chapter)});
    } else {
        store.save_failed = true;
        engine.trace().emit("save_failed", {TraceField::text("error", error)});
    }
    return saved;
}

void load_game(Engine& engine) {
    Store& store = store_of(engine);
    load_store(store, save_path(engine));
    engine.trace().emit("load", {TraceField::number("chapter", store.current_chapter)});
}

}  // namespace summer
