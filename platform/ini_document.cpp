// Parsing and writing the INI form of the save file.
#include "platform/ini_document.h"

#include "platform/decimal.h"
#include "platform/trace.h"

namespace summer {

namespace {

// Reads INI text into a list of lines, looks values up in it and writes it back with untouched
// lines as they were. parse stores each line's raw text beside its section and key; text and
// number decode the value from the raw text when asked, and the setters replace that raw text or
// insert a line. IniWriter shares none of this: it appends to a string in the order it is called,
// so a section must be written before its keys.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Changes ASCII letters only, whatever the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Section and key names are ASCII words; "[SAVE1]" is the save's section as much as "[save1]".
bool same_name(std::string_view a, std::string_view b) {
    // Equal sizes also keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// An unquoted value is returned trimmed, its backslashes untouched. A quoted one is unescaped up
// to the next bare quote, and what follows that is ignored: "a\"b" ; note gives a"b. If the
// closing quote is missing, the rest of the line is taken.
std::string decode_ini_value(std::string_view stored) {
    stored = trim(stored);
    if (stored.empty() || stored.front() != '"') return std::string(stored);
    std::string out;
    for (std::size_t i = 1; i < stored.size(); ++i) {
        char c = stored[i];
        if (c == '"') break;
        // A backslash at the very end has nothing to escape and is kept.
        if (c != '\\' || i + 1 >= stored.size()) {
            out += c;
            continue;
        }
        char e = stored[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // Two hex digits make one byte: \x41 is 4 * 16 + 1 = 65, the letter A.
                int high = i + 1 < stored.size() ? hex_digit(stored[i + 1]) : -1;
                int low = i + 2 < stored.size() ? hex_digit(stored[i + 2]) : -1;
                if (high >= 0 && low >= 0) {
                    out += static_cast<char>(high * 16 + low);
                    i += 2;
                } else {
                    // Without two digits only the x is kept and the rest is read as usual: \x4g
                    // gives x4g.
                    out += 'x';
                }
                break;
            }
            default: out += e;  // \" and \\ and anything else stand for themselves
        }
    }
    return out;
}

IniDocument IniDocument::parse(std::string_view text, std::string_view leading_section) {
    IniDocument document;
    // The mark would hide a '[' at the start of the first line. It is remembered so that serialize
    // can put it back.
    if (text.starts_with(byte_order_mark)) {
        document.m_byte_order_mark = true;
        text.remove_prefix(byte_order_mark.size());
    }
    std::string section(leading_section);
    bool first_ending = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        std::size_t ending_size = end < text.size() ? 1 : 0;
        // Taken as one ending; otherwise the "\n" would count as an empty line of its own.
        if (text.substr(end, 2) == "\r\n") ending_size = 2;
        std::string ending(text.substr(end, ending_size));
        start = end + ending_size;
        if (first_ending && !ending.empty()) {
            // The first ending found is the one that added lines will use.
            document.m_ending = ending;
            first_ending = false;
        }

        Line line{std::string(raw), std::move(ending), section, {}, false};
        std::string_view content = trim(raw);
        if (!content.empty() && content.front() == '[') {
            // A '[' without its ']' is neither header nor key, but the line is still kept and
            // written back.
            std::size_t close = content.find(']');
            if (close != std::string_view::npos) {
                section = std::string(trim(content.substr(1, close - 1)));
                line.section = section;
                line.header = true;
            }
        } else if (!content.empty() && content.front() != ';' && content.front() != '#') {
            std::size_t equals = content.find('=');
            if (equals != std::string_view::npos) line.key = std::string(trim(content.substr(0, equals)));
        }
        document.m_lines.push_back(std::move(line));
    }
    return document;
}

std::string IniDocument::serialize() const {
    std::string out;
    if (m_byte_order_mark) out += byte_order_mark;
    for (const auto& line : m_lines) {
        out += line.raw;
        // A last line without an ending gets one, or a line added after it would run on from it.
        out += line.ending.empty() ? m_ending : line.ending;
    }
    return out;
}

const IniDocument::Line* IniDocument::find(std::string_view section, std::string_view key) const {
    for (const auto& line : m_lines) {
        // The first match wins when a key is repeated; set_raw changes that same line, so a value
        // set is the value read.
        if (!line.header && same_name(line.section, section) && same_name(line.key, key)) return &line;
    }
    return nullptr;
}

std::optional<std::string> IniDocument::text(std::string_view section, std::string_view key) const {
    const Line* line = find(section, key);
    if (!line) return std::nullopt;
    std::string_view raw = line->raw;
    // The first '=' ends the key, so a=b=c has the value b=c.
    return decode_ini_value(raw.substr(raw.find('=') + 1));
}

std::optional<double> IniDocument::number(std::string_view section, std::string_view key) const {
    auto value = text(section, key);
    if (!value) return std::nullopt;
    std::string_view digits = trim(*value);
    // text has already taken off any quotes, so "+12" in quotes is parsed as 12 too.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    return parse_decimal(digits);
}

void IniDocument::set_raw(std::string_view section, std::string_view key, std::string_view encoded) {
    std::string raw(key);
    raw += '=';
    raw += encoded;
    for (auto& line : m_lines) {
        if (!line.header && same_name(line.section, section) && same_name(line.key, key)) {
            // The line keeps its place and ending; spacing or a note after the old value goes with
            // it.
            line.raw = std::move(raw);
            return;
        }
    }
    // A new key goes after the last line of its section; a new section goes at the end.
    std::size_t insert_at = m_lines.size();
    bool section_found = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Blank lines and comments do not count, so those before the next header stay below the
        // new key. With [a], x=1, a blank line and [b], a new key of a goes in at index 2.
        if (same_name(m_lines[i].section, section) && (m_lines[i].header || !m_lines[i].key.empty())) {
            section_found = true;
            insert_at = i + 1;
        }
    }
    if (!section_found) {
        m_lines.push_back({"[" + std::string(section) + "]", m_ending, std::string(section), {}, true});
        // The header has just been added, so the key must go behind it.
        insert_at = m_lines.size();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                   Line{std::move(raw), m_ending, std::string(section), std::string(key), false});
}

void IniDocument::set_text(std::string_view section, std::string_view key, std::string_view value) {
    set_raw(section, key, quote_text(value));
}

void IniDocument::set_number(std::string_view section, std::string_view key, double value) {
    set_raw(section, key, format_number(value));
}

void IniWriter::section(std::string_view name) {
    m_text += '[';
    m_text += name;
    m_text += "]\n";
}

void IniWriter::key(std::string_view key) {
    m_text += key;
    m_text += '=';
}

void IniWriter::text(std::string_view key, std::string_view value) {
    // The parameter hides the method key, hence this->. That call leaves the line open for the
    // value.
    this->key(key);
    m_text += quote_text(value);
    m_text += '\n';
}

void IniWriter::number(std::string_view key, double value) {
    this->key(key);
    m_text += format_number(value);
    m_text += '\n';
}

}  // namespace summer
