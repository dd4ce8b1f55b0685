// The lines the player has seen, across runs: each beat by its chapter, its story frame and the
// text it showed (so that another variant of a frame is a line not yet seen). Skip reads on
// quickly through seen lines and stops at the first unseen one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace summer {

inline constexpr const char* seen_file_name = "seen-lines.txt";

class Engine;

class SeenLines {
public:
    static std::uint64_t key(double chapter, double frame, std::string_view shown);

    bool seen(std::uint64_t key) const { return m_keys.contains(key); }
    // True if the line was new.
    bool mark(std::uint64_t key);
    bool changed() const { return m_changed; }
    std::size_t size() const { return m_keys.size(); }

    // One key a line in hexadecimal, after a first line naming the file. A damaged file gives an
    // empty set and `fault` saying so; a missing one an empty set without a word. A last key
    // without its line break, cut off as it was added, is left out.
    static SeenLines read(const std::filesystem::path& file, std::string* fault);
    // Adds the lines marked since the last write at the end of the file this set was read from or
    // last wrote whole; writes the file whole where that cannot be done.
    bool write(const std::filesystem::path& file, std::string* error = nullptr);

private:
    std::set<std::uint64_t> m_keys;
    bool m_changed = false;
    std::vector<std::uint64_t> m_unwritten;  // marked since the last write, in order
    std::filesystem::path m_file;            // the file that holds every key but those
};

// The run's seen lines (read from the save folder the first time, with one line on standard error
// if the file is damaged), and writing them back when they changed.
SeenLines& seen_lines(Engine& engine);
void keep_seen_lines(Engine& engine);

}  // namespace summer
