// Self-voicing's voice on the dummy audio driver: a text becomes sound beside the caller, silence
// drops what is still to be played, and without voice data the voice says so once and stays quiet.
#include "platform/sdl/espeak_speech.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace summer {
namespace {

constexpr const char* long_text =
    "The lake is still this early. Mist lies on it like a sheet left out overnight, and somewhere a "
    "boat knocks against the jetty, again and again, as if it wanted to be let in.";

// SDL's audio, as the game's audio opens it before any voice speaks.
struct EspeakSpeechTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

TEST_F(EspeakSpeechTest, ATextBecomesSoundAndSilenceDropsWhatIsLeft) {
    EspeakSpeech speech;
    speech.say("Sophia: Morning!");
    speech.wait_until_done();
    ASSERT_EQ(speech.take_fault(), std::nullopt);
    const std::int64_t short_line = speech.samples_made();
    EXPECT_GT(short_line, 0);

    speech.say(long_text);
    speech.wait_until_done();
    EXPECT_GT(speech.samples_made() - short_line, 4 * short_line);  // a longer text, longer sound
    EXPECT_GT(speech.queued_bytes(), 0u);  // far more than the dummy device has played yet
    speech.silence();
    speech.wait_until_done();
    EXPECT_EQ(speech.queued_bytes(), 0u);
    EXPECT_EQ(speech.take_fault(), std::nullopt);
}

TEST_F(EspeakSpeechTest, TextsHandedOverFasterThanSpokenEachCutTheLastOffAndTheEndWaitsForNone) {
    EspeakSpeech speech;
    for (int i = 0; i < 60; ++i) speech.say(std::to_string(i) + ": " + long_text);
    speech.wait_until_done();
    const std::int64_t all = speech.samples_made();
    EXPECT_GT(all, 0);
    for (int i = 0; i < 60; ++i) speech.say(long_text);
    EXPECT_EQ(speech.take_fault(), std::nullopt);
}  // the voice ends here, in the middle of a text

TEST_F(EspeakSpeechTest, WithoutVoiceDataItSaysSoOnceAndStaysSilent) {
    testing::TempFolder empty;
    EspeakSpeech speech(empty.path().string());
    EXPECT_EQ(speech.take_fault(), std::nullopt);  // nothing asked of it yet
    speech.say("Hello?");
    speech.wait_until_done();
    const auto fault = speech.take_fault();
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("no voice data"), std::string::npos) << *fault;
    speech.say("Anyone?");
    speech.silence();
    speech.wait_until_done();
    EXPECT_EQ(speech.take_fault(), std::nullopt);
    EXPECT_EQ(speech.samples_made(), 0);
}

TEST(EspeakSpeech, WithoutTheGamesSoundItSaysSoOnceAndStaysSilent) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EspeakSpeech speech;
    speech.say("Hello?");
    speech.wait_until_done();
    const auto fault = speech.take_fault();
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("no audio"), std::string::npos) << *fault;
    EXPECT_EQ(speech.take_fault(), std::nullopt);
}

}  // namespace
}  // namespace summer
