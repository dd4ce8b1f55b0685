// The reading log's file: history.txt holds one history row a line, "line|picked|speaker|name|text"
// with the texts escaped, so that a hand edit or a cut-off write damages only its own lines. Each
// save adds the new rows at the end; the file is written whole again, with only the rows the
// history keeps, at the first save of a run and whenever it has grown to twice that.
#include "story/reading_log.h"

#include <algorithm>
#include <utility>

#include "platform/atomic_file.h"

namespace summer {

namespace {

constexpr std::size_t largest_history_file = std::size_t{1} << 20;
constexpr const char* history_header = "# Summer Story: the last lines read";
constexpr std::size_t most_rows_on_file = 2 * history_length;

// Backslash, bar and line breaks escaped, so a text stays one field of one line.
void escape_into(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const std::size_t plain = text.find_first_of("\\|\n\r");
        out.append(text.substr(0, plain));
        if (plain == std::string_view::npos) return;
        switch (text[plain]) {
            case '\\': out += "\\\\"; break;
            case '|': out += "\\p"; break;
            case '\n': out += "\\n"; break;
            default: out += "\\r"; break;
        }
        text.remove_prefix(plain + 1);
    }
}

void add_row(std::string& out, const HistoryEntry& entry) {
    out += entry.picked ? "picked|" : "line|";
    escape_into(out, entry.speaker);
    out += '|';
    escape_into(out, entry.name);
    out += '|';
    escape_into(out, entry.text);
    out += '\n';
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

// A last line without its line break is a row whose adding was cut off (the game was killed or
// the disk filled as it wrote): it is left out without a word.
template <class Each>
void for_each_line(std::string_view text, Each each) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && !line.starts_with("#")) each(line);
        start = end + 1;
    }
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

}  // namespace

void ReadingLog::add_line(HistoryEntry entry) {
    m_history.push_back(std::move(entry));
    ++m_lines_added;
    while (m_history.size() > history_length) m_history.pop_front();
    m_unsaved = std::min(m_unsaved + 1, m_history.size());
}

std::string ReadingLog::history_text() const {
    std::string text = std::string(history_header) + "\n";
    for (const HistoryEntry& entry : m_history) add_row(text, entry);
    return text;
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
    const std::filesystem::path file = folder / history_file_name;
    const FileRead read = read_file(file, largest_history_file);
    if (!read.exists()) return;
    int damaged = 0;
    if (read.ok()) read_history(read.contents, damaged);
    m_unsaved = 0;
    if (fault && !read.ok()) {
        *fault = file.string() + ": " + read.error + "; the history starts afresh";
    } else if (fault && damaged > 0) {
        *fault = file.string() + ": " + std::to_string(damaged) + " damaged line(s) left out of the history";
    }
}

bool ReadingLog::save(const std::filesystem::path& folder, std::string* error) {
    // Written after every line: a write lost in a power cut costs only a line or two of what was
    // read, never the save, so the file skips the flush to storage.
    if (m_unsaved == 0) return true;
    WriteOptions lightweight;
    lightweight.durable = false;
    const std::filesystem::path file = folder / history_file_name;
    const std::size_t added = std::exchange(m_unsaved, 0);
    if (file == m_file && m_rows_on_file + added <= most_rows_on_file) {
        std::string rows;
        for (auto entry = m_history.end() - static_cast<std::ptrdiff_t>(added); entry != m_history.end(); ++entry) {
            add_row(rows, *entry);
        }
        // An addition that fails may have left a torn row: the file is written whole instead.
        if (append_to_file(file, rows, nullptr, lightweight)) {
            m_rows_on_file += added;
            return true;
        }
    }
    m_file.clear();
    if (!write_file_atomically(file, history_text(), error, lightweight)) return false;
    m_file = file;
    m_rows_on_file = m_history.size();
    return true;
}

}  // namespace summer
