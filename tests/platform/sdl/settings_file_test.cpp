// The settings file: the shipped file is good, and each bad value stops the start with the file,
// the line and what is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/file_source.h"
#include "platform/settings_file.h"

namespace summer {
namespace {

const char* good_settings = R"(ad_unit_id = "0123456789abcdef0123456789abcdef"
adverts = true
twitter_page = "https://twitter.com/maker"
facebook_page = "https://www.facebook.com/maker"
store_host = "play.google.com"
package_tidewell = "com.maker.tidewell"
package_ashgrove = "com.maker.ashgrove"
package_orbitel = "com.maker.orbitel"
package_whimsey = "com.maker.whimsey"
)";

// The good file with one line replaced (or, with an empty replacement, removed).
std::string with_line(const std::string& key, const std::string& replacement) {
    std::istringstream in(good_settings);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        // The blank after the key stops it from matching a longer key that starts the same way. A
        // key that is not there changes nothing.
        if (line.starts_with(key + " ")) {
            if (!replacement.empty()) out += replacement + "\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

TEST(SettingsFile, TheShippedSettingsAreGood) {
    DirectoryFileSource files(SUMMER_ASSETS_DIR);
    SettingsResult result = read_settings(files);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    EXPECT_EQ(result.settings.ad_unit_id.size(), 32u);
    EXPECT_TRUE(is_https_address(result.settings.twitter_page));
}

TEST(SettingsFile, GoodValuesAreRead) {
    SettingsResult result = read_settings_text(with_line("adverts", "adverts = false"), "settings.toml");
    ASSERT_TRUE(result.faults.empty()) << result.faults.front();
    EXPECT_FALSE(result.settings.adverts_enabled);
    EXPECT_EQ(result.settings.ad_unit_id, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(result.settings.store_host, "play.google.com");
    EXPECT_EQ(result.settings.package_whimsey, "com.maker.whimsey");
}

TEST(SettingsFile, EachBadValueIsNamedWithItsLine) {
    struct Case {
        const char* key;
        const char* line;
        const char* message;  // part of the one fault
    } cases[] = {
        {"ad_unit_id", "ad_unit_id = \"0123456789ABCDEF0123456789ABCDEF\"", "settings.toml:1: 'ad_unit_id'"},
        {"ad_unit_id", "ad_unit_id = \"0123\"", "32 lowercase hexadecimal"},
        {"ad_unit_id", "ad_unit_id = 12", "settings.toml:1: 'ad_unit_id' must be a text in quotes"},
        {"adverts", "adverts = \"yes\"", "settings.toml:2: 'adverts' must be true or false"},
        {"twitter_page", "twitter_page = \"http://twitter.com/maker\"", "settings.toml:3: 'twitter_page'"},
        {"facebook_page", "facebook_page = \"www.facebook.com/maker\"", "settings.toml:4: 'facebook_page'"},
        {"store_host", "store_host = \"https://play.google.com\"", "settings.toml:5: 'store_host'"},
        {"package_tidewell", "package_tidewell = \"tidewell\"", "settings.toml:6: 'package_tidewell'"},
        {"package_ashgrove", "package_ashgrove = \"com.maker.ash grove\"", "settings.toml:7: 'package_ashgrove'"},
        {"package_orbitel", "package_orbitel = \"com..orbitel\"", "settings.toml:8: 'package_orbitel'"},
        {"package_whimsey", "package_whimsey = \"com.maker.9lives\"", "settings.toml:9: 'package_whimsey'"},
        {"ad_unit_id", "", "the setting 'ad_unit_id' is missing"},
        {"adverts", "", "the setting 'adverts' is missing"},
        {"store_host", "store_host = \"play.google.com\"\ncolour = \"blue\"", "settings.toml:6: unknown setting 'colour'"},
        {"store_host", "store_host = \"play.google.com", "settings.toml:5:"},
        {"store_host", "st\xC3\xB6re_host = \"x\"", "settings.toml:5:"},
    };
    for (const auto& c : cases) {
        SettingsResult result = read_settings_text(with_line(c.key, c.line), "settings.toml");
        // One bad value must not bring further faults along, and a text with an unclosed quote
        // must not also list its settings as missing. The assert guards the index below too, and a
        // failure here ends the loop with the later cases unrun.
        ASSERT_EQ(result.faults.size(), 1u) << c.line;
        EXPECT_NE(result.faults[0].find(c.message), std::string::npos)
            << c.line << "\n  gave: " << result.faults[0];
    }
}

TEST(SettingsFile, AMissingFileIsNamed) {
    // A relative path, so no folder of this name may exist in the working directory.
    DirectoryFileSource files("no-such-folder");
    SettingsResult result = read_settings(files);
    ASSERT_EQ(result.faults.size(), 1u);
    EXPECT_NE(result.faults[0].find("settings.toml"), std::string::npos);
    EXPECT_NE(result.faults[0].find("missing"), std::string::npos);
}

}  // namespace
}  // namespace summer
