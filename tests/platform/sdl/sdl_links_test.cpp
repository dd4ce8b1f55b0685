// Links: https addresses open, anything else is refused, and both are traced.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_links.h"

namespace summer {
namespace {

// Holds the rule for links against a table of addresses, then sends one good and one bad address
// through the link service. The rule wants a lower-case https scheme with something after it, and
// turns down the samples with a space or a quote in them.
TEST(Links, OnlyHttpsAddressesAreAccepted) {
    struct Case {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://twitter.com/vantrelgames", true},
        {"https://play.google.com/store/apps/details?id=com.vantrel.orbitel", true},
        {"http://twitter.com/vantrelgames", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"HTTPS://example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_https_address(c.address), c.accepted) << c.address;
}

TEST(Links, RefusedAddressesAreTracedAndNotOpened) {
    Trace trace;
    trace.set_recording(true);
    SdlLinks links(trace, false);
    links.open("https://www.facebook.com/vantrelgames");
    links.open("ftp://example.com");
    // Only the accepted address is counted.
    EXPECT_EQ(links.opened(), 1);
    // Stops here on a wrong count, since the lines are indexed next.
    ASSERT_EQ(trace.lines().size(), 2u);
    EXPECT_EQ(trace.lines()[0], "0 link action=open address=\"https://www.facebook.com/vantrelgames\"");
    EXPECT_EQ(trace.lines()[1], "0 link action=refused address=\"ftp://example.com\"");
}

}  // namespace
}  // namespace summer
