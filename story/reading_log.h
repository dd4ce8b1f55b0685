// What the player has read lately: the lines shown, the history screen's rows. Kept in the
// per-user folder so that they outlive the run; a damaged file gives what can still be read. (The
// beats ever seen, which skipping reads, are state/seen_lines'.)
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace summer {

struct HistoryEntry {
    std::string speaker;  // the speaker key as shown ("story", "player" or a cast name)
    std::string name;     // the name as shown then ("" for narration)
    std::string text;     // the line as shown, values inserted
    bool picked = false;  // an option the player picked, not a line
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

inline constexpr std::size_t history_length = 200;
inline constexpr const char* history_file_name = "history.txt";

class ReadingLog {
public:
    void add_line(HistoryEntry entry);
    const std::deque<HistoryEntry>& history() const { return m_history; }
    // Counts the lines added, so that a screen showing the history knows when to lay it out again.
    std::uint64_t lines_added() const { return m_lines_added; }

    // The file's text and reading it back: a line that cannot be read is left out and counted in
    // `damaged`.
    std::string history_text() const;
    void read_history(std::string_view text, int& damaged);

    // Reads the folder's file; a fault (a damaged file) is set to one line saying so.
    void load(const std::filesystem::path& folder, std::string* fault);
    // Keeps the lines added since the last save; false with `error` set if the file could not be
    // written.
    bool save(const std::filesystem::path& folder, std::string* error);
    bool unsaved() const { return m_unsaved > 0; }

private:
    std::deque<HistoryEntry> m_history;
    std::uint64_t m_lines_added = 0;
    std::size_t m_unsaved = 0;       // the last lines of the history, added since the last save
    std::filesystem::path m_file;    // the file this log last wrote whole, which it adds to
    std::size_t m_rows_on_file = 0;  // rows in that file, added ones included
};

}  // namespace summer
