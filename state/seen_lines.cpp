// The seen-lines file: a header line, then one 16-digit hexadecimal key a line, the keys of each
// beat read added at the end.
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
constexpr std::size_t key_digits = 16;

void add_key(std::string& text, std::uint64_t key) {
    char hex[key_digits + 1];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, key);
    text.append(hex, key_digits);
    text += '\n';
}

}  // namespace

std::uint64_t SeenLines::key(double chapter, double frame, std::string_view shown) {
    const std::int64_t place[2] = {static_cast<std::int64_t>(chapter), static_cast<std::int64_t>(frame)};
    return word_hash(shown.data(), shown.size(), word_hash(place, sizeof place));
}

bool SeenLines::mark(std::uint64_t key) {
    const bool added = m_keys.insert(key).second;
    if (added) m_unwritten.push_back(key);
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
    bool ends_whole = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        const bool last_cut_off = end == text.size();
        text.remove_prefix(std::min(end + 1, text.size()));
        if (last_cut_off) ends_whole = false;
        if (++line_number == 1 || line.empty()) continue;
        std::uint64_t key = 0;
        auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
        const bool digits_only = error == std::errc() && stop == line.data() + line.size();
        if (last_cut_off && digits_only && line.size() < key_digits) break;  // a key cut off as it was added
        if (!digits_only || line.size() != key_digits) {
            return damaged("line " + std::to_string(line_number) + " is not a key");
        }
        lines.m_keys.insert(key);
    }
    // Keys are added to a file that ends with a whole line; any other is written whole first.
    if (ends_whole) lines.m_file = file;
    return lines;
}

bool SeenLines::write(const std::filesystem::path& file, std::string* error) {
    // Written at every beat read, so not flushed: a write lost in a power cut costs only the
    // marks of a few lines, and the file is checked when it is read.
    WriteOptions options;
    options.durable = false;
    if (file == m_file && !m_unwritten.empty()) {
        std::string added;
        for (std::uint64_t key : m_unwritten) add_key(added, key);
        // An addition that fails may have left a torn line: the file is written whole instead.
        if (append_to_file(file, added, nullptr, options)) {
            m_unwritten.clear();
            m_changed = false;
            return true;
        }
    }
    m_file.clear();
    std::string text(header);
    text += '\n';
    for (std::uint64_t key : m_keys) add_key(text, key);
    if (!write_file_atomically(file, text, error, options)) return false;
    m_file = file;
    m_unwritten.clear();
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
