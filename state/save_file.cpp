// Writing and reading the save slot.
#include "state/save_file.h"

#include <optional>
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
    IniDocument document = IniDocument::parse(previous, save_section);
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
    // Read and written under one lock: a second copy of the game saving at the same moment
    // neither loses this save nor mixes its keys into it.
    return update_file_atomically(
        file, save_file_cap,
        [&store, &file](const FileRead& previous, std::string* why) -> std::optional<std::string> {
            // A save that is there but cannot be read may hold a player's whole summer: writing
            // over it would lose that for good, so it stays until the player sees to it.
            if (previous.status == FileRead::Status::refused) {
                if (why) *why = file.string() + " " + previous.error + " (it is kept, and this progress is not saved)";
                return std::nullopt;
            }
            return save_store_text(store, previous.contents);
        },
        error);
}

bool load_store(Store& store, const std::filesystem::path& file, std::string* error) {
    FileRead read = read_file(file, save_file_cap);
    if (read.status == FileRead::Status::refused) {
        if (error) *error = file.string() + " " + read.error;
        return false;
    }
    load_store_text(store, read.contents);
    return true;
}

void load_store_text(Store& store, std::string_view contents) {
    IniDocument document = IniDocument::parse(contents, save_section);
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
    store.save_stamp.reset();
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
    std::string error;
    if (!load_store(store, save_path(engine), &error)) {
        engine.trace().emit("load_failed", {TraceField::text("error", error)});
    }
    engine.trace().emit("load", {TraceField::number("chapter", store.current_chapter)});
}

}  // namespace summer
