// The command line of summerstory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace summer {

struct CommandLine {
    std::optional<std::filesystem::path> save_dir;
    std::optional<std::filesystem::path> cache_dir;
    std::optional<std::filesystem::path> assets_dir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> replay;
    bool offscreen = false;
    // The offscreen window's size in pixels (default 800 x 600): a phone's shape, for screenshots.
    std::optional<std::pair<int, int>> window_size;
    std::optional<std::filesystem::path> shots_dir;
    bool trace = false;
    bool developer = false;  // the developer keys Z, X and C work
    bool help = false;
    bool version = false;
    bool lint = false;
    std::optional<std::filesystem::path> lint_folder;  // default: the assets' chapters folder
    // The writers' reports on the story of a folder (default: the assets' chapters folder): its
    // figures (--stats, --json for tools) or the flow of one chapter (--graph N).
    bool stats = false;
    bool json = false;
    std::optional<int> graph_chapter;
    std::optional<std::filesystem::path> report_folder;
    bool coverage = false;
    std::optional<std::filesystem::path> coverage_folder;  // default: the assets' chapters folder
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the command line is good
};

// The arguments after the program name.
CommandLineResult parse_command_line(std::span<const std::string> arguments);
std::string usage_text();

}  // namespace summer
