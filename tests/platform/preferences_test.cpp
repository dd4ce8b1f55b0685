// The preferences file: what the player set comes back at the next start, and a damaged file
// costs only what cannot be read, with one line saying so.
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace summer {
namespace {

constexpr PreferenceId music = preference("music_volume");
constexpr PreferenceId effects = preference("effects_volume");
constexpr PreferenceId full = preference("fullscreen");

TEST(Preferences, WhatIsSetIsWrittenAtOnceAndReadBackAtTheNextStart) {
    testing::TempFolder folder;
    const auto file = folder.path() / preferences_file_name;
    Preferences first;
    first.set_file(file);
    std::vector<std::string> heard;
    first.set_listener([&](PreferenceId id) { heard.emplace_back(id.info().key); });
    EXPECT_TRUE(first.set(music, 40));
    EXPECT_TRUE(first.set(full, 1));
    EXPECT_TRUE(first.set(full, 1));  // no change: nothing to write or tell
    first.set(effects, 250);          // kept within its bounds
    EXPECT_EQ(first.value(effects), 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"music_volume", "fullscreen"}));

    std::string fault = "untouched";
    Preferences next = read_preferences_file(file, &fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(next.value(music), 40);
    EXPECT_DOUBLE_EQ(next.fraction(music), 0.4);
    EXPECT_TRUE(next.on(full));
    EXPECT_EQ(next.value(effects), 100);
}

TEST(Preferences, AMissingFileGivesTheDefaultsWithoutAWord) {
    testing::TempFolder folder;
    std::string fault = "untouched";
    Preferences read = read_preferences_file(folder.path() / "none.ini", &fault);
    EXPECT_EQ(fault, "");
    for (std::size_t i = 0; i < preference_table.size(); ++i) {
        EXPECT_EQ(read.value(PreferenceId{i}), preference_table[i].fallback);
    }
}

TEST(Preferences, ADamagedValueFallsBackAloneAndIsReportedAtItsLine) {
    struct Case {
        const char* text;
        int music;
        bool fullscreen;
        const char* fault;  // empty: none
    } cases[] = {
        {"[preferences]\nmusic_volume = 30\nfullscreen = yes\n", 30, true, ""},
        {"[preferences]\nmusic_volume = loud\nfullscreen = on\n", 100, true,
         "p.ini:2: music_volume must be a whole number from 0 to 100, not 'loud'"},
        {"[preferences]\nmusic_volume = 101\nfullscreen = maybe\n", 100, false,
         "p.ini:2: music_volume must be a whole number from 0 to 100, not '101' (and 1 more)"},
        {"[preferences]\nfullscreen = on\njust words\n", 100, true, "p.ini:3: expected key = value"},
        // Other sections and keys a later version may add are left alone.
        {"[window]\nmusic_volume = 5\n[preferences]\nmusic_volume = 7\nlanguage = fr\n", 7, false, ""},
        {"", 100, false, ""},
    };
    for (const auto& c : cases) {
        std::string fault;
        Preferences read = Preferences::from_text(c.text, "p.ini", &fault);
        EXPECT_EQ(read.value(music), c.music) << c.text;
        EXPECT_EQ(read.on(full), c.fullscreen) << c.text;
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(fault, "") << c.text;
        } else {
            EXPECT_EQ(fault, std::string(c.fault) + "; using the defaults for what cannot be read") << c.text;
        }
    }
}

TEST(Preferences, AFileThatIsNoPreferencesFileGivesTheDefaultsWithOneLine) {
    testing::TempFolder folder;
    const auto binary = folder.path() / "binary.ini";
    std::ofstream(binary, std::ios::binary) << std::string("[preferences]\nmusic_volume = 3\0\x01", 32);
    const auto huge = folder.path() / "huge.ini";
    std::ofstream(huge) << "[preferences]\n" << std::string(std::size_t{100} * 1024, '#') << '\n';
    for (const auto& file : {binary, huge, folder.path()}) {
        std::string fault;
        Preferences read = read_preferences_file(file, &fault);
        EXPECT_EQ(read.value(music), 100) << file;
        EXPECT_NE(fault.find("using the default preferences"), std::string::npos) << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos);
    }
}

TEST(Preferences, AFileThatCannotBeWrittenIsReportedAndTheValueStillChanges) {
    testing::TempFolder folder;
    Preferences preferences;
    preferences.set_file(folder.path() / "no such folder" / preferences_file_name);
    EXPECT_FALSE(preferences.set(music, 20));
    EXPECT_NE(preferences.write_error(), "");
    EXPECT_EQ(preferences.value(music), 20);
}

}  // namespace
}  // namespace summer
