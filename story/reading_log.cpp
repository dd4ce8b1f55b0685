// The reading log's file: history.txt holds one history row a line, "line|picked|speaker|name|text"
// with the texts escaped, so that a hand edit or a cut-off write damages only its own lines.
#include "story/reading_log.h"

#include "platform/atomic_file.h"

namespace summer {

namespace {

constexpr std::size_t largest_history_file = std::size_t{1} << 20;
constexpr const char* history_header = "# Summer Story: the last lines read";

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
    m_history_changed = true;
}

std::string ReadingLog::history_text() const {
    std::string text = std::string(history_header) + "\n";
    for (const HistoryEntry& entry : m_history) {
        text += std::string(entry.picked ? "picked" : "line") + "|" + escape(entry.speaker) + "|" + escape(entry.name) +
                "|" + escape(entry.text) + "\n";
    }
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
    m_history_changed = false;
    if (fault && !read.ok()) {
        *fault = file.string() + ": " + read.error + "; the history starts afresh";
    } else if (fault && damaged > 0) {
        *fault = file.string() + ": " + std::to_string(damaged) + " damaged line(s) left out of the history";
    }
}

bool ReadingLog::save(const std::filesystem::path& folder, std::string* error) {
    // Written after every line: a write lost in a power cut costs only a line or two of what was
    // read, never the save, so the file skips the flush to storage.
    if (!m_history_changed) return true;
    WriteOptions lightweight;
    lightweight.durable = false;
    m_history_changed = false;
    return write_file_atomically(folder / history_file_name, history_text(), error, lightweight);
}

}  // namespace summer
