// The seen-lines file: a header line, then one 16-digit hexadecimal key a line.
#include "state/seen_lines.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "state/store.h"
#include "platform/word_hash.h"

namespace summer {

namespace {

constexpr std::string_view header = "# Summer Story: lines seen";
// Every line of the story, every variant, is some ten thousand keys at most: 170 KB.
constexpr std::size_t seen_file_cap = std::size_t{4} << 20;

}  // namespace

std::uint64_t SeenLines::key(double chapter, double frame, std::string_view shown) {
    const std::int64_t place[2] = {static_cast<std::int64_t>(chapter), static_cast<std::int64_t>(frame)};
    return word_hash(shown.data(), shown.size(), word_hash(place, sizeof place));
}

bool SeenLines::mark(std::uint64_t key) {
    const bool added = m_keys.insert(key).second;
    m_changed = m_changed || added;
    return added;
}

SeenLines SeenLines::read(const std::filesystem::path& file, std::string* fault) {
    if (fault) fault->clear();
    SeenLines lines;
    const FileRead read = read_file(file, seen_file_cap);
    if (read.status == FileRead::Status::missing) return lines;
    auto damaged = [&](const std::string& why) {
        if (fault) *fault = file.string() + ": " + why + "; every line counts as unseen";
        return SeenLines{};
    };
    if (!read.ok()) return damaged(read.error);
    std::string_view text = read.contents;
    if (!text.starts_with(header)) return damaged("is not a list of seen lines");
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (++line_number == 1 || line.empty()) continue;
        std::uint64_t key = 0;
        auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
        if (error != std::errc() || stop != line.data() + line.size() || line.size() != 16) {
            return damaged("line " + std::to_string(line_number) + " is not a key");
        }
        lines.m_keys.insert(key);
    }
    return lines;
}

bool SeenLines::write(const std::filesystem::path& file, std::string* error) {
    std::string text(header);
    text += '\n';
    char hex[17];
    for (std::uint64_t key : m_keys) {
        std::snprintf(hex, sizeof hex, "%016" PRIx64, key);
        text += hex;
        text += '\n';
    }
    // Written at every beat read, so not flushed: a write lost in a power cut costs only the
    // marks of a few lines, and the file is checked when it is read.
    WriteOptions options;
    options.durable = false;
    if (!write_file_atomically(file, text, error, options)) return false;
    m_changed = false;
    return true;
}

SeenLines& seen_lines(Engine& engine) {
    Store& store = store_of(engine);
    if (!store.seen_lines) {
        std::string fault;
        store.seen_lines = std::make_shared<SeenLines>(SeenLines::read(engine.save_dir() / seen_file_name, &fault));
        if (!fault.empty()) engine.warn(fault);
    }
    return *store.seen_lines;
}

void keep_seen_lines(Engine& engine) {
    Store& store = store_of(engine);
    if (!store.seen_lines || !store.seen_lines->changed()) return;
    std::string error;
    if (!store.seen_lines->write(engine.save_dir() / seen_file_name, &error)) {
        engine.trace().emit("seen_lines_failed", {TraceField::text("error", error)});
    }
}

}  // namespace summer
