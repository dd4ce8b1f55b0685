// An INI file held as its lines, so that the game can change its own keys and write the file back
// with every other section, key and comment as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace summer {

class IniDocument {
public:
    // Any line ending (LF, CRLF, a lone CR) and a UTF-8 byte-order mark, as text editors leave
    // them, read the same; each is written back as it was. Section and key names match whatever
    // their case. Keys that stand before any section header count as `leading_section`'s: a file
    // written by hand may leave the header out.
    static IniDocument parse(std::string_view text, std::string_view leading_section = {});
    std::string serialize() const;

    // The value of a key, with quoting and escapes undone; nothing if the key is missing.
    std::optional<std::string> text(std::string_view section, std::string_view key) const;
    // The value read as a number; nothing if missing or not a number.
    std::optional<double> number(std::string_view section, std::string_view key) const;

    // Text values are written in double quotes with backslash escapes, so that any text (blanks at
    // the ends, "=", ";", "#", quotes, line breaks, NUL) reads back exactly.
    void set_text(std::string_view section, std::string_view key, std::string_view value);
    // Numbers are written in the shortest form that reads back as the same value (347, 3.5).
    void set_number(std::string_view section, std::string_view key, double value);

private:
    struct Line {
        std::string raw;      // the line as it stands in the file, without its ending
        std::string ending;   // "\n", "\r\n", "\r", or empty for a last line with none
        std::string section;  // the section the line belongs to
        std::string key;      // empty for headers, comments and blank lines
        bool header = false;
    };
    const Line* find(std::string_view section, std::string_view key) const;
    void set_raw(std::string_view section, std::string_view key, std::string_view encoded);

    std::vector<Line> m_lines;
    bool m_byte_order_mark = false;
    std::string m_ending = "\n";  // for lines the game adds: the file's own first ending
};

// An INI text written from nothing in one pass, section after section and key after key, in the
// form IniDocument writes it: for records written at every beat, where building a document and
// looking for each key before it is added would cost more than the record. Each key once.
class IniWriter {
public:
    void section(std::string_view name);
    void text(std::string_view key, std::string_view value);
    void number(std::string_view key, double value);
    const std::string& written() const { return m_text; }

private:
    void key(std::string_view key);
    std::string m_text;
};

// Undoes the quoting of a stored value: "a \"b\"" gives a "b"; an unquoted value is taken as it is.
std::string decode_ini_value(std::string_view stored);

}  // namespace summer
