// Every committed fuzz input (the seed corpus and the inputs that once found a fault) goes through
// its reader again in the normal test suite; the chapter parser's seeds include the shipped
// chapters, read from where the writers keep them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "platform/atomic_file.h"
#include "tests/fuzz/fuzz_entries.h"

namespace summer::fuzz {
namespace {

using Entry = std::function<void(const std::uint8_t*, std::size_t)>;

const std::map<std::string, Entry>& entries() {
    static const std::map<std::string, Entry> all{
        {"save_reader", save_reader},
        {"chapter_script", chapter_script},
        {"settings_reader", settings_reader},
        {"replay_reader", replay_reader},
    };
    return all;
}

TEST(FuzzRegressions, every_committed_input_passes_its_reader) {
    const std::filesystem::path source = SUMMER_SOURCE_DIR;
    const std::filesystem::path root = source / "tests" / "fuzz";
    int inputs = 0;
    for (const auto& [name, entry] : entries()) {
        std::vector<std::filesystem::path> folders{root / "corpus" / name, root / "regressions" / name};
        if (name == "chapter_script") folders.push_back(source / "content" / "chapters");
        for (const auto& folder : folders) {
            std::error_code error;
            for (std::filesystem::directory_iterator it(folder, error), end;
                 !error && it != end; it.increment(error)) {
                if (!it->is_regular_file() || it->path().filename() == ".keep") continue;
                auto bytes = read_whole_file(it->path());
                ASSERT_TRUE(bytes.has_value()) << it->path();
                SCOPED_TRACE(it->path().string());
                entry(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
                ++inputs;
            }
        }
    }
    EXPECT_GT(inputs, 0) << "no committed fuzz inputs were found";
}

}  // namespace
}  // namespace summer::fuzz
