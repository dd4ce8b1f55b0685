// Parsing the command line: every option once, values checked, nothing left over.
#include "app/cli.h"

#include <charconv>
#include <set>

namespace summer {

// The text is one literal joined from the pieces below, so each row carries its own line break and
// the last row ends the output cleanly. It is kept by hand beside the branches of
// parse_command_line: an option added or renamed there needs its row changed here too. The
// defaults named in the rows are not filled in by the parser, which leaves an option that was not
// given unset.
std::string usage_text() {
    return "usage: summerstory [options]\n"
           "\n"
           "  --assets DIR     the assets folder (default: beside the program, or the installed\n"
           "                   share/summerstory of its prefix)\n"
           "  --save-dir DIR   where savegame.ini is kept (default: the per-user folder)\n"
           "  --cache-dir DIR  where rasterised art is kept (default: the per-user cache\n"
           "                   folder; with --save-dir, a cache folder in it)\n"
           "  --seed N         seed of the random source, for reproducible sessions\n"
           "  --replay FILE    drive the game from a script of inputs instead of the player\n"
           "  --offscreen      render into memory with no window or display; ticks run back to\n"
           "                   back (needs --replay)\n"
           "  --shots DIR      where the replay's screenshots go (default: the current folder)\n"
           "  --window WxH     with --offscreen: draw into a window of this many pixels, such as a\n"
           "                   phone's 1300x600 (the screen is fitted into it, its background\n"
           "                   continued to the edges); the screenshots show the whole window\n"
           "  --trace          print one line per game event to standard output\n"
           "  --developer      the developer keys work: Z chapter - 1 and save, X chapter + 1\n"
           "                   and save, C the first look, F5 read the chapter on show again\n"
           "                   (in a window, also when its file is saved)\n"
           "  --lint [DIR]     check the chapter scripts (default: the assets' chapters) and exit\n"
           "  --stats [DIR]    words and lines per chapter and speaker, and the words and reading\n"
           "                   time of one playthrough; with --json, as JSON\n"
           "  --graph N [DIR]  the flow of chapter N as a Graphviz graph (dot -Tsvg draws it)\n"
           "  --coverage [DIR] play every path of every chapter (default: the assets' chapters),\n"
           "                   list the texts no path shows, and exit (1 if one is not marked)\n"
           "  --help           show this text\n"
           "  --version        show the version\n";
}

// One pass from left to right: each turn of the loop takes an option name at i, and the branch for
// it moves i on over any value it uses. The first fault ends the parse with its message in error;
// the options read up to then stay in the result, so a caller must look at error before using
// them. Rules between options wait until the loop is done, because the options may come in any
// order.
CommandLineResult parse_command_line(std::span<const std::string> arguments) {
    CommandLineResult result;
    // A short name for the options inside the result, so that whatever is read is already in place
    // at each return.
    CommandLine& o = result.options;
    // Holds option names only. Values are stepped over before the next turn, so the same folder
    // may follow two different options, as in "--save-dir a --shots a".
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // An option given twice is a mistake whichever it is: the later one would silently win.
        if (!given.insert(arg).second) {
            result.error = arg + " is given twice";
            return result;
        }
        // Takes the argument after the option as its value and moves i onto it, so that the loop's
        // own step then lands on the next option. At the end of the line, or on an empty argument,
        // it sets the error and leaves i alone; the caller only has to pass the failure on.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                result.error = arg + " needs " + what;
                return std::nullopt;
            }
            return arguments[++i];
        };
        // Stores a required path through value(). On failure the target stays unset and the
        // message is already in the result. Whether the path exists is not asked here.
        auto path = [&](std::optional<std::filesystem::path>& into, const char* what) {
            auto v = value(what);
            if (!v) return false;
            into = *v;
            return true;
        };
        bool ok = true;
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--offscreen") {
            o.offscreen = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--save-dir") {
            ok = path(o.save_dir, "a folder");
        } else if (arg == "--cache-dir") {
            ok = path(o.cache_dir, "a folder");
        } else if (arg == "--assets") {
            ok = path(o.assets_dir, "a folder");
        } else if (arg == "--replay") {
            ok = path(o.replay, "a script file");
        } else if (arg == "--shots") {
            ok = path(o.shots_dir, "a folder");
        } else if (arg == "--lint") {
            o.lint = true;
            // The folder is optional, so the next argument is taken only if it does not look like
            // an option: "--lint --trace" leaves --trace for the next turn and lint_folder unset.
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                o.lint_folder = arguments[++i];
            }
        } else if (arg == "--stats" || arg == "--graph") {
            // Both reports share report_folder, so they share the branch that reads it; only
            // --graph has a required value before the folder.
            if (arg == "--stats") {
                o.stats = true;
            } else {
                const auto v = value("a chapter number");
                ok = v.has_value();
                if (ok) {
                    const std::string_view text = *v;
                    int number = 0;
                    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
                    // All of the text must be the number: "3a" stops the conversion before the
                    // end, a number too big for an int gives a fault, and 0 or a negative one
                    // falls below 1.
                    if (fault != std::errc() || end != text.data() + text.size() || number < 1) {
                        result.error = "--graph needs a chapter number from 1 up, not '" + *v + "'";
                        ok = false;
                    } else {
                        o.graph_chapter = number;
                    }
                }
            }
            // After --graph has taken its number, i stands on it, so in "--graph 3 DIR" the next
            // argument is DIR. A bad number skips this step, and the parse ends below.
            if (ok && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) o.report_folder = arguments[++i];
        } else if (arg == "--json") {
            o.json = true;
            // "--stats --json DIR" reads as well as "--stats DIR --json".
            if (!o.report_folder && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                o.report_folder = arguments[++i];
            }
        } else if (arg == "--coverage") {
            o.coverage = true;
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                o.coverage_folder = arguments[++i];
            }
        } else if (arg == "--window") {
            auto v = value("a size such as 1300x600");
            ok = v.has_value();
            if (ok) {
                int w = 0;
                int h = 0;
                const std::string& text = *v;
                const auto x = text.find('x');
                // Both sides of the first x must be read to their ends: "1300x600" gives 1300 and
                // 600, while "1300x600x2" stops at the second x and fails. The fault codes need no
                // look of their own, since a missing or overflowing number leaves its side at 0,
                // which the lower bound below refuses.
                const bool parsed = x != std::string::npos &&
                                    std::from_chars(text.data(), text.data() + x, w).ptr == text.data() + x &&
                                    std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ptr ==
                                        text.data() + text.size();
                if (!parsed || w < 100 || h < 100 || w > 8192 || h > 8192) {
                    result.error = "--window needs a size from 100x100 to 8192x8192, not '" + text + "'";
                    ok = false;
                } else {
                    o.window_size = std::pair{w, h};
                }
            }
        } else if (arg == "--seed") {
            auto v = value("a number");
            ok = v.has_value();
            if (ok) {
                const std::string& text = *v;
                std::uint64_t seed = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
                // The unsigned target makes the conversion refuse a minus sign. A number beyond 64
                // bits gives a fault, and text left after the digits shows in end.
                if (error != std::errc() || end != text.data() + text.size()) {
                    result.error = "--seed needs a whole number from 0 up, not '" + *v + "'";
                    ok = false;
                } else {
                    o.seed = seed;
                }
            }
        } else {
            result.error = "unknown option '" + arg + "' (try --help)";
            ok = false;
        }
        if (!ok) return result;
    }
    // These rules do not stop at the first one broken: each writes over the message before it, so
    // the lowest one broken is the one reported. With --stats, --graph 2 and --lint together, the
    // user reads the message about --lint. They hold with --help and --version too.
    if (o.stats && o.graph_chapter) result.error = "--stats and --graph are two reports: ask for one at a time";
    if ((o.stats || o.graph_chapter) && o.lint) result.error = "--lint checks the story and the reports describe it: ask for one at a time";
    if (o.json && !o.stats) result.error = "--json is a form of --stats";
    if (o.offscreen && !o.replay) result.error = "--offscreen needs --replay: nothing else can play";
    if (o.window_size && !o.offscreen) result.error = "--window needs --offscreen: a real window takes the size it is given";
    return result;
}

}  // namespace summer
