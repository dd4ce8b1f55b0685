// The resume record's file: INI texts, each with a check line at its end, so that a record cut
// short or edited by hand is told apart from one the game wrote. Each beat's record is added after
// the ones before it; the last whole one is the place.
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

// Where the last check line that ends with a line break, before `before`, starts; npos if none
// does. A check line stands at the start of a line, and no value of a record holds a line break.
std::size_t last_check_line(std::string_view text, std::size_t before) {
    std::size_t at = before;
    while (at > 0) {
        at = text.rfind(check_key, at - 1);
        if (at == std::string_view::npos) return at;
        if ((at == 0 || text[at - 1] == '\n') && text.find('\n', at) < before) return at;
    }
    return std::string_view::npos;
}

std::filesystem::path resume_path(const Engine& engine) { return engine.save_dir() / resume_file_name; }

std::string stamp_of_save_file(const Engine& engine) {
    const FileRead save = read_file(engine.save_dir() / save_file_name, save_file_cap);
    if (save.status == FileRead::Status::missing) return "none";
    if (!save.ok()) return "unreadable";
    return hash_of(save.contents);
}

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

bool ResumeRecord::same_place(const ResumeRecord& other) const {
    ResumeRecord same_tick = other;
    same_tick.tick = tick;
    return *this == same_tick;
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
    IniWriter ini;
    ini.section(section);
    ini.text("game", game_name);
    ini.number("format", format_version);
    ini.number("chapter", r.chapter);
    ini.number("frame", r.frame);
    ini.number("tick", static_cast<double>(r.tick));
    ini.text("save", r.save_stamp);
    ini.text("moment", moment_name(r.moment));
    ini.text("speaker", r.speaker);
    ini.text("line", r.line);
    ini.text("background", background_text(r.background));
    ini.text("music", r.music);
    ini.number("music_loop", r.music_loop ? 1 : 0);
    ini.number("choice_sets", r.choice_sets);
    ini.number("choice_options", r.choice_options);
    ini.number("response_ticks", r.response_ticks);
    ini.section(store_section);
    for (const auto& [name, value] : r.numbers) ini.number(name, value);
    for (const auto& [name, value] : r.texts) ini.text(name, value);
    const std::string& text = ini.written();
    return text + std::string(check_key) + hash_of(text) + "\n";
}

std::optional<ResumeRecord> parse_resume_text(std::string_view text, std::string* fault) {
    auto damaged = [&](const std::string& why) -> std::optional<ResumeRecord> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    // The records follow one another, each closed by its check line. A record whose adding was
    // cut off after a whole one, in the middle of a line or at the end of one, is left out: the
    // one before it holds the place.
    const std::size_t closed = last_check_line(text, text.size());
    if (closed != std::string_view::npos) text = text.substr(0, text.find('\n', closed) + 1);
    const std::size_t check_at = text.rfind(check_key);
    if (check_at == std::string_view::npos || (check_at > 0 && text[check_at - 1] != '\n')) {
        return damaged("it has no check line");
    }
    const std::size_t previous = last_check_line(text, check_at);
    const std::size_t start = previous == std::string_view::npos ? 0 : text.find('\n', previous) + 1;
    std::string_view stated = text.substr(check_at + check_key.size());
    while (!stated.empty() && (stated.back() == '\n' || stated.back() == '\r')) stated.remove_suffix(1);
    const std::string_view record = text.substr(start, check_at - start);
    if (stated != hash_of(record)) return damaged("its check does not match what it holds");

    const IniDocument doc = IniDocument::parse(record);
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
    // Only the game's own save changes the file while it runs: every beat's record need not read it.
    Store& store = store_of(engine);
    if (!store.save_stamp) store.save_stamp = stamp_of_save_file(engine);
    return *store.save_stamp;
}

bool write_resume_record(Engine& engine, const ResumeRecord& record, RecordKeeping keeping) {
    std::string error;
    WriteOptions options;
    options.durable = keeping == RecordKeeping::flushed;
    if (write_file_atomically(resume_path(engine), resume_text(record), &error, options)) return true;
    engine.trace().emit("resume", {TraceField::word("action", "write_failed"), TraceField::text("error", error)});
    return false;
}

bool ResumeRecordFile::write(Engine& engine, const ResumeRecord& record, RecordKeeping keeping) {
    const std::string text = resume_text(record);
    if (keeping == RecordKeeping::cached && m_bytes > 0 && m_bytes + text.size() <= most_bytes) {
        WriteOptions cached;
        cached.durable = false;
        // An addition that fails (the file was removed, the disk is full) may have left a torn
        // record after the last whole one: the file is written whole instead.
        if (append_to_file(resume_path(engine), text, nullptr, cached)) {
            m_bytes += text.size();
            return true;
        }
    }
    m_bytes = 0;
    if (!write_resume_record(engine, record, keeping)) return false;
    m_bytes = text.size();
    return true;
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
    // The file as it is now: another copy of the game may have saved since this one read it.
    Store& store = store_of(engine);
    store.save_stamp = stamp_of_save_file(engine);
    if (record->chapter != store.current_chapter || record->save_stamp != *store.save_stamp) {
        report_unusable(engine, "stale", "the resume record belongs to another save");
        return std::nullopt;
    }
    return record;
}

}  // namespace summer
