// The few values of the game that are settings rather than code: the ad unit, the maker's pages
// and the app store listings of the promoted apps.
#pragma once

#include <string>

namespace summer {

struct Settings {
    std::string ad_unit_id = "3f6a1c9e0b7d42e58a1f6c3b9d0e7a24";
    bool adverts_enabled = true;
    std::string twitter_page = "https://twitter.com/vantrelgames";
    std::string facebook_page = "https://www.facebook.com/vantrelgames";
    std::string store_host = "play.google.com";
    std::string package_tidewell = "com.vantrel.summerstory.tidewell";
    std::string package_ashgrove = "com.vantrel.summerstory.ashgrove";
    std::string package_orbitel = "com.vantrel.orbitel";
    std::string package_whimsey = "com.vantrel.whimsey";
};

}  // namespace summer
