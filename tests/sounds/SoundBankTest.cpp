/*
 * Judges the game's sounds by measuring their 16-bit samples, with no recordings to compare
 * against. Helpers reduce a clip to a loudness, a peak, a longest run at full scale or a typical
 * step, and the tests set limits on those figures. The plain tests look at the bank as a whole:
 * names, order, sharing and the balance between clips. The parameterised ones run for each clip
 * name and part music, which must loop, from effects, which must begin and end near silence.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/LogCapture.h"
#include "sounds/SoundBank.h"

using ::testing::ElementsAreArray;

namespace {

// The clips the game binds at start, in the order of its resource list.
const std::vector<std::string_view> gameClipNames = {
    "audioBackgrond",   "audioRoadBonus",   "audioButton",      "audioTapPlay",    "audioOpenBox",
    "audioSwipeMove",   "audioSwipeUp",     "audioSwipeDown",   "audioUpSkis",     "audioCollider",
    "audioColliderDie", "audioSurprise",    "audioShowMessage", "audioRocket",     "audioCable",
    "audioTrapoline",   "audioBrokenGlass", "audioParReborn",   "audioParColSkis", "audioBonusText",
    "audioEatBonusBox", "audioPoStart",     "audioPoNear",      "audioPoFar"};

std::vector<std::string> AllNames() {
    std::vector<std::string> names(gameClipNames.begin(), gameClipNames.end());
    for (std::string_view extra : SoundBank::ExtraClipNames()) names.emplace_back(extra);
    return names;
}

float Rms(const std::vector<int16_t>& samples) {
    double sum = 0.0;
    // Summed in double, as a full-scale square is about 1.07 billion and an int would overflow by
    // the third.
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    // The samples must not be empty, or this divides by zero; the clip test asserts that before
    // calling. The result is a share of full scale.
    return static_cast<float>(std::sqrt(sum / samples.size()) / 32767.0);
}

float Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

// The longest run of consecutive samples pinned at (or next to) full scale.
size_t LongestRunAtTheLimits(const std::vector<int16_t>& samples) {
    size_t longest = 0;
    size_t run = 0;
    for (int16_t s : samples) {
        // A quieter sample sets the run back to zero: 32767, 32767, 100, 32701 gives a longest run
        // of 2.
        run = std::abs(static_cast<int>(s)) >= 32700 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The size of a step between neighbouring samples that only one step in a hundred exceeds.
int TypicalLargeStep(const std::vector<int16_t>& samples) {
    std::vector<int> steps;
    for (size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Partial sorting is enough to place one element. With 200 steps, index 198 gets the value
    // that just one step may exceed. At least two samples are needed, otherwise there is no step
    // to pick.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(SoundBankTest, NamesTheGameClipsInTheGameOrderAndTheExtrasApart) {
    EXPECT_THAT(SoundBank::GameClipNames(), ElementsAreArray(gameClipNames));
    EXPECT_THAT(SoundBank::ExtraClipNames(), ElementsAreArray(std::vector<std::string_view>{
                                                 "audioCoin", "audioEatItem", "audioHorn"}));
    EXPECT_TRUE(SoundBank::IsMusic("audioBackgrond"));
    EXPECT_TRUE(SoundBank::IsMusic("audioRoadBonus"));
    EXPECT_FALSE(SoundBank::IsMusic("audioButton"));
}

TEST(SoundBankTest, AnUnknownNameIsLoggedAndGivesNoClip) {
    // Created before the lookups so that their messages are captured.
    LogCapture log;
    EXPECT_EQ(SoundBank::Find("audioTuba"), nullptr);
    EXPECT_EQ(SoundBank::Make("audioTuba"), nullptr);
    EXPECT_TRUE(log.Contains("no sound named 'audioTuba'"));
}

TEST(SoundBankTest, PreparedInTheBackgroundTheGameGetsTheSameSharedClips) {
    SoundBank::PrepareInBackground();
    SoundBank::PrepareInBackground();  // a second call changes nothing
    // Asked for straight after the background start, so the clips must be complete on return even
    // if preparation was still running.
    std::vector<AudioClipRef> clips = SoundBank::GameClips();
    ASSERT_EQ(clips.size(), gameClipNames.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        ASSERT_NE(clips[i], nullptr);
        EXPECT_EQ(clips[i]->Name(), gameClipNames[i]);
        // Compares references, not samples: both calls must hand out the same clip object.
        EXPECT_EQ(clips[i], SoundBank::Find(gameClipNames[i]));
    }
    EXPECT_EQ(SoundBank::All().size(), gameClipNames.size() + SoundBank::ExtraClipNames().size());
}

TEST(SoundBankTest, TheCoinAndTheWarningsPeakWellAboveTheMusic) {
    float music = std::max(Peak(SoundBank::Find("audioBackgrond")->Samples()),
                           Peak(SoundBank::Find("audioRoadBonus")->Samples()));
    for (const char* name : {"audioCoin", "audioPoNear", "audioHorn", "audioCollider"}) {
        // Measured against the louder of the two music clips: a music peak of 0.4 asks for more
        // than 0.72 here.
        EXPECT_GT(Peak(SoundBank::Find(name)->Samples()), music * 1.8f) << name;
    }
}

class SoundBankClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundBankClipTest, IsAudibleWithinFullScaleAndTheSameEveryTime) {
    const std::string& name = GetParam();
    AudioClipRef clip = SoundBank::Find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->SampleRate(), SoundBank::sampleRate);
    const std::vector<int16_t>& samples = clip->Samples();
    ASSERT_FALSE(samples.empty());

    EXPECT_GT(Rms(samples), 0.03f);
    // Full scale is taken as 32767 both ways, so the one value below that range must not occur.
    EXPECT_EQ(std::count(samples.begin(), samples.end(), int16_t{-32768}), 0);
    // A single sample may touch the limit; two in a row would mean a flattened peak.
    EXPECT_LE(LongestRunAtTheLimits(samples), 1u);

    AudioClipRef again = SoundBank::Make(name);
    ASSERT_NE(again, nullptr);
    // Compared inside EXPECT_TRUE so that a failure prints the message and not two whole sample
    // vectors.
    EXPECT_TRUE(again->Samples() == samples) << "a second rendering differs";
}

TEST_P(SoundBankClipTest, EffectsAreShortAndCleanMusicLoopsWithoutASeam) {
    const std::string& name = GetParam();
    AudioClipRef clip = SoundBank::Find(name);
    ASSERT_NE(clip, nullptr);
    const std::vector<int16_t>& samples = clip->Samples();
    if (SoundBank::IsMusic(name)) {
        EXPECT_GE(clip->Length(), 8.0f);
        EXPECT_LE(clip->Length(), 16.0f);
        // Played round, the last sample runs into the first: that step must be no bigger than
        // the music's own ordinary steps, or the seam clicks.
        int seam = std::abs(samples.back() - samples.front());
        // If the music ends on 1200 and starts on 700, the seam is 500 and passes when the typical
        // large step is at least that.
        EXPECT_LE(seam, TypicalLargeStep(samples));
    } else {
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LE(clip->Length(), 1.5f);
        // Starting or stopping away from zero would click.
        EXPECT_LE(std::abs(samples.front()), 64);
        // 64 is about 0.2 percent of full scale.
        EXPECT_LE(std::abs(samples.back()), 64);
    }
}

// Clip names consist of letters only, so they can serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(EveryClip, SoundBankClipTest, ::testing::ValuesIn(AllNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
