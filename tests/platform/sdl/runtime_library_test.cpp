// Libraries opened at run time: the first name the system has is taken, and a library or a
// function that is not there is named in the reason, so that the game plays on silently instead.
#include "platform/sdl/runtime_library.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace summer {
namespace {

struct SdlFunctions {
    decltype(&::SDL_GetVersion) GetVersion = nullptr;
    decltype(&::SDL_GetTicks) GetTicks = nullptr;
};

TEST(RuntimeLibrary, TakesTheFirstNameThereIsAndFindsItsFunctions) {
    const auto opened = open_runtime_library<SdlFunctions>(
        "SDL", {"libsummer-no-such-library.so.0", "libSDL2-2.0.so.0"}, [](FunctionFinder& need, SdlFunctions& f) {
            need("SDL_GetVersion", f.GetVersion);
            need("SDL_GetTicks", f.GetTicks);
        });
    ASSERT_TRUE(opened.found) << opened.why;
    SDL_version version{};
    opened.functions.GetVersion(&version);
    EXPECT_EQ(version.major, 2);
}

TEST(RuntimeLibrary, NamesTheLibraryOrTheFunctionThatIsMissing) {
    const auto none = open_runtime_library<SdlFunctions>("SDL_nothing", {"libsummer-no-such-library.so.0"},
                                                         [](FunctionFinder&, SdlFunctions&) {});
    EXPECT_FALSE(none.found);
    EXPECT_NE(none.why.find("SDL_nothing cannot be opened"), std::string::npos) << none.why;

    const auto short_of_one = open_runtime_library<SdlFunctions>(
        "SDL", {"libSDL2-2.0.so.0"}, [](FunctionFinder& need, SdlFunctions& f) {
            need("SDL_NoSuchFunctionAnywhere", f.GetTicks);
            need("SDL_GetVersion", f.GetVersion);
        });
    EXPECT_FALSE(short_of_one.found);
    EXPECT_EQ(short_of_one.why, "SDL has no SDL_NoSuchFunctionAnywhere");
}

}  // namespace
}  // namespace summer
