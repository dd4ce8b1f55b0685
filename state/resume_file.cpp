// The resume record's file: an INI text with a check line at its end, so that a record cut short
// or edited by hand is told apart from one the game wrote.
#include "state/resume_file.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/ini_document.h"
#include "platform/word_hash.h"
#include "state/save_file.h"
#include "state/store.h"

namespace summer {

namespace {

constexpr const char* section = "resume";
constexpr const char* store_section = "store";
constexpr const char* game_name = "summerstory";
constexpr double format_version = 1;
constexpr std::string_view check_key = "check = ";

constexpr std::pair<ResumeRecord::Moment, std::string_view> moment_names[] = {
    {ResumeRecord::Moment::reading, "reading"},
    {ResumeRecord::Moment::choosing, "choosing"},
    {ResumeRecord::Moment::responding, "responding"},
    {ResumeRecord::Moment::looking, "looking"},
};

std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

std::string hash_of(std::string_view bytes) { return hex(word_hash(bytes.data(), bytes.size())); }

std::string background_text(const Background& background) {
    if (background.index) return "index " + format_number(*background.index);
    if (!background.name.empty()) return "name " + background.name;
    return "none";
}

std::optional<Background> background_from(std::string_view text) {
    if (text == "none") return Background{};
    if (text.starts_with("name ") && text.size() > 5) return Background::named(std::string(text.substr(5)));
    if (text.starts_with("index ")) {
        const std::string digits(text.substr(6));
        char* end = nullptr;
        const long index = std::strtol(digits.c_str(), &end, 10);
        if (!digits.empty() && end && *end == '\0' && index >= 0 && index < 1000) {
            return Background::numbered(static_cast<int>(index));
        }
    }
    return std::nullopt;
}

// A whole number within bounds, as the record's counts must be.
std::optional<int> count_in(const IniDocument& doc, std::string_view key, int low, int high) {
    auto value = doc.number(section, key);
    if (!value || !std::isfinite(*value) || *value != std::floor(*value) || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::filesystem::path resume_path(const Engine& engine) { return engine.save_dir() / resume_file_name; }

void report_unusable(Engine& engine, const std::string& reason, const std::string& detail) {
    engine.warn(resume_path(engine).string() + ": " + detail + "; starting the chapter from its beginning");
    engine.trace().emit("resume", {TraceField::word("action", "ignored"), TraceField::word("reason", reason),
                                   TraceField::text("detail", detail)});
    clear_resume_record(engine);
}

}  // namespace

std::string_view moment_name(ResumeRecord::Moment moment) {
    for (const auto& [m, name] : moment_names) {
        if (m == moment) return name;
    }
    return "reading";
}

void ResumeRecord::take_store(const Store& store) {
    numbers.clear();
    texts.clear();
    Store::for_each_field(
        store, [&](std::string_view name, double value) { numbers.emplace_back(name, value); },
        [&](std::string_view name, const std::string& value) { texts.emplace_back(name, value); });
}

void ResumeRecord::give_store(Store& store) const {
    for (const auto& [name, value] : numbers) {
        if (name == "master_volume") continue;  // the sound toggle is a mute for one run
        if (double* field = store.number_field(name)) *field = value;
    }
    for (const auto& [name, value] : texts) {
        if (std::string* field = store.text_field(name)) *field = value;
    }
}

std::string resume_text(const ResumeRecord& r) {
    IniDocument doc;
    doc.set_text(section, "game", game_name);
    doc.set_number(section, "format", format_version);
    doc.set_number(section, "chapter", r.chapter);
    doc.set_number(section, "frame", r.frame);
    doc.set_number(section, "tick", static_cast<double>(r.tick));
    doc.set_text(section, "save", r.save_stamp);
    doc.set_text(section, "moment", moment_name(r.moment));
    doc.set_text(section, "speaker", r.speaker);
    doc.set_text(section, "line", r.line);
    doc.set_text(section, "background", background_text(r.background));
    doc.set_text(section, "music", r.music);
    doc.set_number(section, "music_loop", r.music_loop ? 1 : 0);
    doc.set_number(section, "choice_sets", r.choice_sets);
    doc.set_number(section, "choice_options", r.choice_options);
    doc.set_number(section, "response_ticks", r.response_ticks);
    for (const auto& [name, value] : r.numbers) doc.set_number(store_section, name, value);
    for (const auto& [name, value] : r.texts) doc.set_text(store_section, name, value);
    std::string text = doc.serialize();
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + std::string(check_key) + hash_of(text) + "\n";
}

std::optional<ResumeRecord> parse_resume_text(std::string_view text, std::string* fault) {
    auto damaged = [&](const std::string& why) -> std::optional<ResumeRecord> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    const std::size_t check_at = text.rfind(check_key);
    if (check_at == std::string_view::npos || (check_at > 0 && text[check_at - 1] != '\n')) {
        return damaged("it has no check line");
    }
    std::string_view stated = text.substr(check_at + check_key.size());
    while (!stated.empty() && (stated.back() == '\n' || stated.back() == '\r')) stated.remove_suffix(1);
    if (stated != hash_of(text.substr(0, check_at))) return damaged("its check does not match what it holds");

    const IniDocument doc = IniDocument::parse(text.substr(0, check_at));
    if (doc.text(section, "game") != game_name) return damaged("it is not a resume record of this game");
    if (doc.number(section, "format") != format_version) return damaged("it is of another version of the game");

    ResumeRecord r;
    auto chapter = count_in(doc, "chapter", 1, 99);
    auto frame = count_in(doc, "frame", 0, 100000);
    auto tick = doc.number(section, "tick");
    auto stamp = doc.text(section, "save");
    auto moment = doc.text(section, "moment");
    auto speaker = doc.text(section, "speaker");
    auto line = doc.text(section, "line");
    auto background = doc.text(section, "background");
    auto music = doc.text(section, "music");
    auto loop = count_in(doc, "music_loop", 0, 1);
    auto sets = count_in(doc, "choice_sets", 0, 1000);
    auto options = count_in(doc, "choice_options", 0, 3);
    auto ticks = count_in(doc, "response_ticks", 0, 1000);
    if (!chapter || !frame || !tick || !std::isfinite(*tick) || !stamp || !moment || !speaker || !line ||
        !background || !music || !loop || !sets || !options || !ticks) {
        return damaged("a value of the record is missing or out of range");
    }
    r.chapter = *chapter;
    r.frame = *frame;
    r.tick = static_cast<std::int64_t>(*tick);
    r.save_stamp = *stamp;
    bool known_moment = false;
    for (const auto& [m, name] : moment_names) {
        if (name == *moment) {
            r.moment = m;
            known_moment = true;
        }
    }
    auto shown = background_from(*background);
    if (!known_moment || !shown) return damaged("a value of the record is missing or out of range");
    r.speaker = *speaker;
    r.line = *line;
    r.background = *shown;
    r.music = *music;
    r.music_loop = *loop == 1;
    r.choice_sets = *sets;
    r.choice_options = *options;
    r.response_ticks = *ticks;

    // Every store field must be there, as the game that wrote it had them.
    Store fields;
    bool whole = true;
    Store::for_each_field(
        fields,
        [&](std::string_view name, double&) {
            auto value = doc.number(store_section, name);
            if (!value || !std::isfinite(*value)) whole = false;
            else r.numbers.emplace_back(name, *value);
        },
        [&](std::string_view name, std::string&) {
            auto value = doc.text(store_section, name);
            if (!value) whole = false;
            else r.texts.emplace_back(name, *value);
        });
    if (!whole) return damaged("a store field is missing from the record");
    if (fault) fault->clear();
    return r;
}

std::string save_stamp(Engine& engine) {
    const FileRead save = read_file(engine.save_dir() / save_file_name, save_file_cap);
    if (save.status == FileRead::Status::missing) return "none";
    if (!save.ok()) return "unreadable";
    return hash_of(save.contents);
}

bool write_resume_record(Engine& engine, const ResumeRecord& record, RecordKeeping keeping) {
    std::string error;
    WriteOptions options;
    options.durable = keeping == RecordKeeping::flushed;
    if (write_file_atomically(resume_path(engine), resume_text(record), &error, options)) return true;
    engine.trace().emit("resume", {TraceField::word("action", "write_failed"), TraceField::text("error", error)});
    return false;
}

void clear_resume_record(Engine& engine) {
    std::error_code ignored;
    std::filesystem::remove(resume_path(engine), ignored);
}

std::optional<ResumeRecord> usable_resume_record(Engine& engine) {
    const FileRead read = read_file(resume_path(engine), resume_file_cap);
    if (read.status == FileRead::Status::missing) return std::nullopt;
    if (!read.ok()) {
        report_unusable(engine, "damaged", "the resume record " + read.error);
        return std::nullopt;
    }
    std::string fault;
    auto record = parse_resume_text(read.contents, &fault);
    if (!record) {
        report_unusable(engine, "damaged", "the resume record cannot be used: " + fault);
        return std::nullopt;
    }
    const Store& store = store_of(engine);
    if (record->chapter != store.current_chapter || record->save_stamp != save_stamp(engine)) {
        report_unusable(engine, "stale", "the resume record belongs to another save");
        return std::nullopt;
    }
    return record;
}

}  // namespace summer
