// Writing and reading the save slot.
#include "state/save_file.h"

#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/ini_document.h"
#include "state/store.h"

namespace summer {

namespace {

// The 27 keys in file order: the profile and progress, then the 18 relationship scores. Each key
// has the name of the store field it mirrors.
struct SaveKey {
    std::string_view name;
    bool text;
};

const std::vector<SaveKey>& save_keys() {
    static const std::vector<SaveKey> keys = [] {
        std::vector<SaveKey> all{{"player_name", true}, {"player_look", false}, {"dating", true},
                                 {"followers", false},  {"fitness", false},     {"brains", false},
                                 {"popularity", false}, {"gpa", false},         {"current_chapter", false}};
        for (auto score : relationship_score_names()) all.push_back({score, false});
        return all;
    }();
    return keys;
}

std::filesystem::path save_path(const Engine& engine) { return engine.save_dir() / save_file_name; }

}  // namespace

std::string save_store_text(const Store& store, std::string_view previous) {
    IniDocument document = IniDocument::parse(previous);
    for (const SaveKey& key : save_keys()) {
        if (key.text) {
            document.set_text(save_section, key.name, *store.text_field(key.name));
        } else {
            document.set_number(save_section, key.name, *store.number_field(key.name));
        }
    }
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
    for (const SaveKey& key : save_keys()) {
        if (key.text) {
            if (auto value = document.text(save_section, key.name)) *store.text_field(key.name) = *value;
        } else if (auto value = document.number(save_section, key.name)) {
            *store.number_field(key.name) = *value;
        }
    }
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
