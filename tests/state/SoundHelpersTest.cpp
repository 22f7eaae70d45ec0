/*
 * Checks how effects and music share audio sources. Effects go to the first idle source in
 * Modules::audioSource, or cut off the first one when all are busy; the coin flag adds a minimum
 * gap and a rising pitch kept in Modules::pitchCoin. Music uses a looping source on the object it
 * is given. Timing follows game time, so the tests step the world between calls.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "state/Modules.h"

namespace {

// At 1000 samples a second one sample lasts a millisecond, so 0.15 s takes about 150 samples.
std::shared_ptr<AudioClip> Blip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(
        name, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 100));
}

// Registers four idle sources with Modules; playOnAwake is off so that none is busy before a test
// plays something. Source(0) to Source(3) are these four only if the reset leaves the list empty.
// TearDown resets again while the world still owns the sources.
class SoundHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        GameObject* pool = world.CreateObject("Sounds");
        for (int i = 0; i < 4; ++i) {
            auto* source = pool->AddComponent<AudioSource>();
            source->playOnAwake = false;
            Modules::audioSource.emplace_back(source);
        }
    }
    void TearDown() override { Modules::ResetToDefaults(); }
    // Runs frames of 0.05 s until `seconds` of game time have passed.
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) world.RunFrame(0.05f);
    }
    AudioSource& Source(int index) { return *Modules::audioSource[index]; }
    World world;
    std::shared_ptr<AudioClip> coin = Blip("coin", 0.15f);
};

TEST_F(SoundHelpersTest, ACoinSeriesRisesInPitchAndRestartsAfterAPause) {
    world.RunFrame(0.5f);  // well after the start, so the first coin is not too soon
    std::vector<float> pitches;
    for (int i = 0; i < 7; ++i) {
        Modules::PlayAudioClipFree(coin, true);
        pitches.push_back(Modules::pitchCoin);
        Wait(0.2f);
    }
    // Each coin adds 0.04 from 0.75, and the sixth reaches the cap of 0.95, where the seventh
    // stays. Gaps of 0.2 s keep the series going; the 0.7 s before the last coin ends it.
    const std::vector<float> expected{0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4f) << i;
    Wait(0.5f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f);
}

TEST_F(SoundHelpersTest, ASecondCoinWithinATenthOfASecondIsNeitherPlayedNorCounted) {
    world.RunFrame(0.5f);
    Modules::PlayAudioClipFree(coin, true);
    // The first coin lasts 0.15 s and is still sounding here, so a second one, if played, would
    // show up on source 1.
    Wait(0.05f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6f);
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_FALSE(Source(1).IsPlaying());
}

TEST_F(SoundHelpersTest, BusySourcesAreSkippedAndWhenAllAreBusyTheFirstIsCut) {
    auto longSound = Blip("long", 5.0f);
    auto horn = Blip("horn", 1.0f);
    // No frame runs between the calls, so each 5 s clip is still playing when the next call looks
    // for an idle source.
    for (int i = 0; i < 4; ++i) Modules::PlayAudioClipFree(longSound, false);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Source(i).IsPlaying()) << i;
    Modules::PlayAudioClipFree(horn, false);
    EXPECT_EQ(Source(0).clip, horn);
    EXPECT_EQ(Source(1).clip, longSound);
    EXPECT_FLOAT_EQ(Source(0).pitch, 1.0f);
}

TEST_F(SoundHelpersTest, WithEffectsOffNothingPlaysAndThePitchStays) {
    Modules::volumeAction = 0;
    world.RunFrame(0.05f);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_FALSE(Source(0).IsPlaying());
    // 0.95 is the value the reset leaves; a coin that counted would have changed it to 0.75.
    EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
    Modules::PlayAudioClipFree(nullptr, false);  // no clip, no harm
}

TEST_F(SoundHelpersTest, MusicLoopsOnTheObjectsOwnSourceAtTheMusicVolume) {
    GameObject* player = world.CreateObject("Music");
    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(Blip("music", 0.5f), player);
    auto* source = player->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    // Four times the clip's length, so the source can only still be playing because it loops.
    // Volume 0 silences the music without stopping it.
    Wait(2.0f);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
