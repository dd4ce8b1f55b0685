// The reading log's files. seen.txt holds one beat a line, "chapter frame variant" with the
// variant in hex; history.txt one history row a line, "line|picked|speaker|name|text" with the
// texts escaped, so that a hand edit or a cut-off write damages only its own lines.
#include "story/reading_log.h"

#include <charconv>
#include <functional>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/word_hash.h"

namespace summer {

namespace {

// A few thousand beats make a seen file of tens of kilobytes; far beyond that is not one.
constexpr std::size_t largest_seen_file = std::size_t{4} << 20;
constexpr std::size_t largest_history_file = std::size_t{1} << 20;
constexpr std::size_t most_seen_beats = 200'000;
constexpr const char* seen_header = "# Summer Story: the beats read (chapter frame variant)";
constexpr const char* history_header = "# Summer Story: the last lines read";

template <class Number>
bool read_number(std::string_view text, Number& value, int base = 10) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// Backslash, bar and line breaks escaped, so a text stays one field of one line.
std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '|': out += "\\p"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'p': out += '|'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

template <class Each>
void for_each_line(std::string_view text, Each each) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && !line.starts_with("#")) each(line);
        start = end + 1;
    }
}

bool read_seen_line(std::string_view line, SeenBeat& beat) {
    const std::size_t a = line.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos) return false;
    return read_number(line.substr(0, a), beat.chapter) && read_number(line.substr(a + 1, b - a - 1), beat.frame) &&
           read_number(line.substr(b + 1), beat.variant, 16);
}

bool read_history_line(std::string_view line, HistoryEntry& entry) {
    std::string_view fields[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) return false;
        fields[i] = line.substr(0, bar);
        line.remove_prefix(bar + 1);
    }
    fields[3] = line;
    if (fields[0] != "line" && fields[0] != "picked") return false;
    entry.picked = fields[0] == "picked";
    return unescape(fields[1], entry.speaker) && unescape(fields[2], entry.name) && unescape(fields[3], entry.text);
}

void read_one(const std::filesystem::path& file, std::size_t cap, const char* what, std::string* fault,
              const std::function<void(std::string_view, int&)>& parse) {
    FileRead read = read_file(file, cap);
    if (!read.exists()) return;
    int damaged = 0;
    if (read.ok()) {
        parse(read.contents, damaged);
    } else {
        damaged = 1;
    }
    if (damaged > 0 && fault && fault->empty()) {
        *fault = file.string() + ": " + (read.ok() ? std::to_string(damaged) + " damaged line(s) left out of the " + what
                                                   : read.error + "; the " + what + " starts afresh");
    }
}

}  // namespace

SeenBeat seen_beat(int chapter, int frame, std::string_view line_as_written) {
    return {chapter, frame, word_hash(line_as_written.data(), line_as_written.size())};
}

void ReadingLog::add_line(HistoryEntry entry) {
    m_history.push_back(std::move(entry));
    ++m_lines_added;
    while (m_history.size() > history_length) m_history.pop_front();
    m_history_changed = true;
}

bool ReadingLog::mark_seen(const SeenBeat& beat) {
    if (m_seen.size() >= most_seen_beats) return false;
    const bool added = m_seen.insert(beat).second;
    m_seen_changed = m_seen_changed || added;
    return added;
}

std::string ReadingLog::seen_text() const {
    std::string text = std::string(seen_header) + "\n";
    char hex[17];
    for (const SeenBeat& beat : m_seen) {
        auto [end, error] = std::to_chars(hex, hex + sizeof hex, beat.variant, 16);
        (void)error;
        text += std::to_string(beat.chapter) + " " + std::to_string(beat.frame) + " " + std::string(hex, end) + "\n";
    }
    return text;
}

std::string ReadingLog::history_text() const {
    std::string text = std::string(history_header) + "\n";
    for (const HistoryEntry& entry : m_history) {
        text += std::string(entry.picked ? "picked" : "line") + "|" + escape(entry.speaker) + "|" + escape(entry.name) +
                "|" + escape(entry.text) + "\n";
    }
    return text;
}

void ReadingLog::read_seen(std::string_view text, int& damaged) {
    for_each_line(text, [&](std::string_view line) {
        SeenBeat beat;
        if (read_seen_line(line, beat)) {
            mark_seen(beat);
        } else {
            ++damaged;
        }
    });
}

void ReadingLog::read_history(std::string_view text, int& damaged) {
    for_each_line(text, [&](std::string_view line) {
        HistoryEntry entry;
        if (read_history_line(line, entry)) {
            add_line(std::move(entry));
        } else {
            ++damaged;
        }
    });
}

void ReadingLog::load(const std::filesystem::path& folder, std::string* fault) {
    read_one(folder / seen_beats_file_name, largest_seen_file, "beats read", fault,
             [this](std::string_view text, int& damaged) { read_seen(text, damaged); });
    read_one(folder / history_file_name, largest_history_file, "history", fault,
             [this](std::string_view text, int& damaged) { read_history(text, damaged); });
    m_seen_changed = false;
    m_history_changed = false;
}

bool ReadingLog::save(const std::filesystem::path& folder, std::string* error) {
    // Written after every beat: a write lost in a power cut costs only a line or two of what was
    // read, never the save, so the files skip the flush to storage.
    WriteOptions lightweight;
    lightweight.durable = false;
    bool ok = true;
    if (m_seen_changed) {
        ok = write_file_atomically(folder / seen_beats_file_name, seen_text(), error, lightweight) && ok;
        m_seen_changed = false;
    }
    if (m_history_changed) {
        ok = write_file_atomically(folder / history_file_name, history_text(), ok ? error : nullptr, lightweight) && ok;
        m_history_changed = false;
    }
    return ok;
}

}  // namespace summer
