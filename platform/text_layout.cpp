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

char32_t code_point_at(std::string_view text, std::size_t offset) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = utf8_sequence_length(lead);
    if (length == 1) return lead < 0x80 ? lead : replacement;
    if (offset + length > text.size()) return replacement;
    constexpr unsigned char lead_bits[5] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & lead_bits[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80) return replacement;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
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

// How many of the words from `next` on join the row: a word joins while the row with it still
// fits. Widths only grow as words are added, so that is the longest run that fits. Measuring every
// candidate row would shape each row once per word (the chapter lint measures every line of the
// story at start); instead the widths of the words themselves give a guess, and two or three
// measures of whole rows confirm it, with the same result.
std::size_t words_that_fit(const std::string& row, const std::vector<std::string_view>& words,
                           std::size_t next, double wrap_width, const MeasureRow& measure) {
    const std::size_t left = words.size() - next;
    const double blank = measure(" ");
    double guess_width = measure(row);
    std::size_t guess = 0;
    while (guess < left) {
        const double wider = guess_width + blank + measure(words[next + guess]);
        if (wider > wrap_width) break;
        guess_width = wider;
        ++guess;
    }
    auto fits = [&](std::size_t count) {
        std::string candidate = row;
        for (std::size_t i = 0; i < count; ++i) {
            candidate += ' ';
            candidate += words[next + i];
        }
        return measure(candidate) <= wrap_width;
    };
    std::size_t count = guess;
    if (count > 0 && !fits(count)) {
        do {
            --count;
        } while (count > 0 && !fits(count));
        return count;
    }
    while (count < left && fits(count + 1)) ++count;
    return count;
}

void wrap_paragraph(std::string_view paragraph, double wrap_width, const MeasureRow& measure,
                    std::vector<std::string>& rows) {
    std::vector<std::string_view> words;  // between blanks; two blanks in a row give an empty word
    for (std::size_t pos = 0;;) {
        const std::size_t blank = paragraph.find(' ', pos);
        words.push_back(paragraph.substr(pos, blank == std::string_view::npos ? blank : blank - pos));
        if (blank == std::string_view::npos) break;
        pos = blank + 1;
    }
    std::string row;
    // A row starts with one word, broken between characters if it alone is too wide.
    auto start_row = [&](std::string_view word) {
        row = std::string(word);
        if (measure(row) > wrap_width) {
            std::string long_word = std::move(row);
            row.clear();
            break_long_word(long_word, wrap_width, measure, row, rows);
        }
    };
    start_row(words[0]);
    for (std::size_t next = 1; next < words.size();) {
        const std::size_t joining = words_that_fit(row, words, next, wrap_width, measure);
        for (std::size_t i = 0; i < joining; ++i) {
            row += ' ';
            row += words[next + i];
        }
        next += joining;
        if (next == words.size()) break;
        rows.push_back(row);
        start_row(words[next++]);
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
