// Audio through SDL_mixer on the dummy driver: music looped or once, two plays of one effect on
// two channels, stop all, the master gain; and with no audio device at all, silence instead of a
// failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/asset_catalog.h"
#include "platform/file_source.h"
#include "platform/sdl/sdl_audio.h"

namespace summer {
namespace {

// Plays the demo's tracks through the real audio class and judges it by what it says is playing
// and by the trace. Each test builds its own audio object on the fixture's catalog, files and
// trace. The last test names a driver that does not exist, to reach the silent path, and puts the
// environment back afterwards.
struct DemoAudio : ::testing::Test {
    DirectoryFileSource files{SUMMER_DEMO_ASSETS_DIR};
    std::vector<ManifestFault> faults;
    // Loading reads the files and is handed the fault list, so both must be declared above the
    // catalog.
    AssetCatalog catalog = AssetCatalog::load(files, faults);
    Trace trace;

    void SetUp() override { trace.set_recording(true); }
    // The whole line must match after its leading "0 ", so a missing or extra field such as
    // channel counts as a different line.
    bool traced(const std::string& line) const {
        for (const auto& l : trace.lines()) {
            if (l == "0 " + line) return true;
        }
        return false;
    }
};

TEST_F(DemoAudio, MusicAndOverlappingEffectsPlayAndStop) {
    SdlAudio audio(catalog, files, trace);
    ASSERT_FALSE(audio.silent()) << audio.silence_reason();
    audio.play_music("bgm_demo", true);
    EXPECT_TRUE(audio.is_playing("bgm_demo"));
    audio.play_sound("sfx_demo");
    // The first play is still sounding, so this one must take channel 1 rather than cut it off.
    audio.play_sound("sfx_demo");
    EXPECT_TRUE(audio.is_playing("sfx_demo"));
    EXPECT_TRUE(traced("music action=start name=bgm_demo loop=true"));
    EXPECT_TRUE(traced("sound action=start name=sfx_demo channel=0"));
    EXPECT_TRUE(traced("sound action=start name=sfx_demo channel=1"));
    audio.stop_all();
    EXPECT_FALSE(audio.is_playing("bgm_demo"));
    EXPECT_FALSE(audio.is_playing("sfx_demo"));
    EXPECT_TRUE(traced("music action=stop name=bgm_demo"));
    EXPECT_TRUE(traced("sound action=stop name=sfx_demo channel=1"));
}

TEST_F(DemoAudio, ManyEffectsAtOnceAreNotDropped) {
    SdlAudio audio(catalog, files, trace);
    // SDL_mixer starts with 8 channels, so 20 plays need more to be allocated; the last landing on
    // channel 19 shows that none was reused.
    for (int i = 0; i < 20; ++i) audio.play_sound("sfx_demo");
    EXPECT_TRUE(traced("sound action=start name=sfx_demo channel=19"));
}

TEST_F(DemoAudio, MasterGainIsKeptAndTraced) {
    SdlAudio audio(catalog, files, trace);
    audio.set_master_gain(0);
    EXPECT_EQ(audio.master_gain(), 0);
    // Above the range, so it is held at 1.
    audio.set_master_gain(3);
    EXPECT_EQ(audio.master_gain(), 1);
    EXPECT_TRUE(traced("audio action=gain value=0"));
}

TEST_F(DemoAudio, UnknownTracksAreQuiet) {
    SdlAudio audio(catalog, files, trace);
    audio.play_sound("sfx_nobody_made");
    EXPECT_FALSE(audio.is_playing("sfx_nobody_made"));
    EXPECT_FALSE(audio.is_playing(""));
}

TEST_F(DemoAudio, WithNoAudioDeviceTheGameRunsSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may change the text getenv points to; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_device", 1);
    {
        // The block ends the audio object's life before the driver's name is restored.
        SdlAudio audio(catalog, files, trace);
        EXPECT_TRUE(audio.silent());
        EXPECT_FALSE(audio.silence_reason().empty());
        audio.play_music("bgm_demo", false);
        // The game's own logic still sees its track as playing until it is stopped.
        EXPECT_TRUE(audio.is_playing("bgm_demo"));
        audio.play_sound("sfx_demo");
        audio.set_master_gain(0.5);
        audio.stop_all();
        EXPECT_FALSE(audio.is_playing("bgm_demo"));
        // Without a device there is no channel to name, yet the start is traced.
        EXPECT_TRUE(traced("sound action=start name=sfx_demo"));
    }
    // Unset and empty are different states, and later tests in this process see what is left here.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace summer
