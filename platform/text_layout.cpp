// Row breaking shared by every backend and by the lint, so that what the lint accepts is what
// the player sees.
#include "platform/text_layout.h"

namespace summer {

std::size_t utf8_sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

namespace {

// Breaks one word that is wider than the row between characters, never inside a UTF-8 sequence.
void break_long_word(std::string_view word, double wrap_width, const MeasureRow& measure,
                     std::string& row, std::vector<std::string>& rows) {
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t step = std::min(utf8_sequence_length(static_cast<unsigned char>(word[i])),
                                    word.size() - i);
        std::string candidate = row + std::string(word.substr(i, step));
        if (!row.empty() && measure(candidate) > wrap_width) {
            rows.push_back(row);
            row.clear();
            continue;
        }
        row = std::move(candidate);
        i += step;
    }
}

void wrap_paragraph(std::string_view paragraph, double wrap_width, const MeasureRow& measure,
                    std::vector<std::string>& rows) {
    std::string row;
    std::size_t pos = 0;
    bool first_word = true;
    while (pos <= paragraph.size()) {
        std::size_t blank = paragraph.find(' ', pos);
        if (blank == std::string_view::npos) blank = paragraph.size();
        std::string_view word = paragraph.substr(pos, blank - pos);
        std::string candidate = first_word ? std::string(word) : row + " " + std::string(word);
        if (first_word || measure(candidate) <= wrap_width) {
            row = std::move(candidate);
        } else {
            rows.push_back(row);
            row = std::string(word);
        }
        first_word = false;
        if (measure(row) > wrap_width) {
            std::string long_word = std::move(row);
            row.clear();
            break_long_word(long_word, wrap_width, measure, row, rows);
        }
        pos = blank + 1;
    }
    rows.push_back(row);
}

}  // namespace

std::vector<std::string> layout_rows(std::string_view text, double wrap_width,
                                     const MeasureRow& measure) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (true) {
        std::size_t hash = text.find('#', start);
        std::string_view paragraph =
            text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
        if (wrap_width > 0) {
            wrap_paragraph(paragraph, wrap_width, measure, rows);
        } else {
            rows.emplace_back(paragraph);
        }
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return rows;
}

}  // namespace summer
