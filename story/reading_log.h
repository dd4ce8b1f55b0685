// What the player has read: the lines shown lately (the history screen's rows), and every beat
// ever seen (chapter, frame and the variant shown), which skipping reads. Both are kept in the
// per-user folder so that they outlive the run; a damaged file gives what can still be read.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace summer {

struct HistoryEntry {
    std::string speaker;  // the speaker key as shown ("story", "player" or a cast name)
    std::string name;     // the name as shown then ("" for narration)
    std::string text;     // the line as shown, values inserted
    bool picked = false;  // an option the player picked, not a line
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// A beat as seen: its chapter, story frame, and the line of the variant shown, hashed.
struct SeenBeat {
    int chapter = 0;
    int frame = 0;
    std::uint64_t variant = 0;
    friend bool operator==(const SeenBeat&, const SeenBeat&) = default;
    friend bool operator<(const SeenBeat& a, const SeenBeat& b) {
        return std::tie(a.chapter, a.frame, a.variant) < std::tie(b.chapter, b.frame, b.variant);
    }
};
SeenBeat seen_beat(int chapter, int frame, std::string_view line_as_written);

inline constexpr std::size_t history_length = 200;
inline constexpr const char* seen_beats_file_name = "seen.txt";
inline constexpr const char* history_file_name = "history.txt";

class ReadingLog {
public:
    void add_line(HistoryEntry entry);
    const std::deque<HistoryEntry>& history() const { return m_history; }
    // Counts the lines added, so that a screen showing the history knows when to lay it out again.
    std::uint64_t lines_added() const { return m_lines_added; }

    // True if the beat was not seen before.
    bool mark_seen(const SeenBeat& beat);
    bool seen(const SeenBeat& beat) const { return m_seen.contains(beat); }
    std::size_t seen_count() const { return m_seen.size(); }

    // The files' texts and reading them back: a line that cannot be read is left out and
    // counted in `damaged`.
    std::string seen_text() const;
    std::string history_text() const;
    void read_seen(std::string_view text, int& damaged);
    void read_history(std::string_view text, int& damaged);

    // Reads both files of the folder; a fault (a damaged file) is set to one line saying so.
    void load(const std::filesystem::path& folder, std::string* fault);
    // Writes what changed since the last save; false with `error` set if a file could not be written.
    bool save(const std::filesystem::path& folder, std::string* error);
    bool unsaved() const { return m_seen_changed || m_history_changed; }

private:
    std::deque<HistoryEntry> m_history;
    std::set<SeenBeat> m_seen;
    std::uint64_t m_lines_added = 0;
    bool m_seen_changed = false;
    bool m_history_changed = false;
};

}  // namespace summer
