/*
 * Checks when an AudioSource counts as playing, from Play through pausing, pitch changes,
 * disabling and bad settings. Time is counted in world frames of 1/8 s, so the 0.5 s clip used by
 * most tests plays through three frames at pitch 1 and has ended after the fourth. The sources
 * follow real time and keep it without an open device too, so the tests need no sound output. Two
 * parameterised suites share the fixture, one for lengths and one for settings that are logged and
 * replaced by a fallback.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "LogCapture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Open(AudioDevice::Mode::null);
        world.Services().Provide(device);
    }

    AudioSource* NewSource(const std::string& name = "speaker") {
        return world.CreateObject(name)->AddComponent<AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(eighthFrame);
    }

    // Declared before the world so that it is destroyed after it; the world and its sources may
    // use it until then.
    AudioDevice device;
    World world;
    AudioClipRef halfSecond = TestClip("half", 0.5f);
};

struct TimingCase {
    const char* what;
    float pitch;
    bool loop;
    int lastPlayingFrame;  // the last frame after Play in which IsPlaying is still true
};

class AudioSourceTimingTest : public AudioSourceTest,
                              public ::testing::WithParamInterface<TimingCase> {};

// A 0.5 s clip in frames of 1/8 s: it plays for length / pitch, to the frame.
TEST_P(AudioSourceTimingTest, PlaysForTheClipLengthOverThePitchInRealTime) {
    const TimingCase& c = GetParam();
    Frames(3);  // not at time zero: Play keeps its own start
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    source->pitch = c.pitch;
    source->loop = c.loop;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 0.5 / pitch seconds: four frames at pitch 1, two at pitch 2, eight at 0.5.
    // The last playing frame is one less, and the single frame after it has to end the sound
    // exactly.
    Frames(c.lastPlayingFrame);
    EXPECT_TRUE(source->IsPlaying()) << c.what;
    Frames(1);
    EXPECT_EQ(source->IsPlaying(), c.loop) << c.what;
    if (c.loop) {
        // A hundred frames are 12.5 s, or 25 passes of the clip.
        Frames(100);
        EXPECT_TRUE(source->IsPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceTimingTest,
                         ::testing::Values(TimingCase{"one-shot at pitch 1", 1.0f, false, 3},
                                           TimingCase{"pitch 2 halves the time", 2.0f, false, 1},
                                           TimingCase{"pitch 0.5 doubles it", 0.5f, false, 7},
                                           TimingCase{"a loop keeps playing", 1.0f, true, 3}));

TEST_F(AudioSourceTest, KeepsPlayingWhileGameTimeIsFrozen) {
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    source->Play();
    world.Time().timeScale = 0.0f;  // the pause dialog
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    // Three frames of 0.125 s have counted in full although game time stood still.
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.375f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopPauseAndPlayAgain) {
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    source->Play();
    Frames(2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Ten frames are 1.25 s, longer than the whole clip, so time that ran on during the pause
    // would have ended it.
    Frames(10);
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.25f);
    source->UnPause();
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());  // 0.25 before the pause + 0.25 after

    // The sound has ended by itself here, and Play starts it again without a Stop.
    source->Play();
    Frames(1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    source->Play();  // Play always starts from the top
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, ReplayingCutsTheSoundAndStartsTheNewClipFromItsTop) {
    AudioSource* source = NewSource();
    source->clip = TestClip("long", 2.0f);
    source->Play();
    Frames(3);
    source->clip = halfSecond;
    EXPECT_FALSE(source->IsPlaying());  // a new clip needs a new Play
    source->Play();
    // Counted from the new Play: the three frames spent on the long clip do not shorten the new
    // one, which gets its full four.
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchAndLoopChangedWhilePlayingApplyFromThere) {
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    source->loop = true;
    source->Play();
    Frames(2);  // 0.25 s in
    // The setters take effect at once: the remaining 0.25 s at pitch 2 last 0.125 s, which is one
    // frame.
    source->SetPitch(2.0f);
    source->SetLoop(false);  // finishes the pass it is in: 0.25 s of clip at double speed
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());

    // Written straight into the fields (the console), they are taken up at the next frame:
    // 0.25 s of clip at pitch 2 in that frame, the other 0.25 s at 0.5 in four more.
    source->Play();
    source->pitch = 0.5f;
    // After the first frame's 0.25 s, each frame plays 0.125 * 0.5 = 0.0625 s. Four frames reach
    // 0.4375 s, and the fifth ends the clip at 0.5.
    Frames(4);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDeactivatedAndStaysStopped) {
    AudioSource* disabled = NewSource("disabled");
    AudioSource* deactivated = NewSource("deactivated");
    for (AudioSource* source : {disabled, deactivated}) {
        source->clip = halfSecond;
        // Looping rules out a sound that simply ran out, and with playOnAwake off a source playing
        // after it is enabled again could only have resumed.
        source->loop = true;
        source->playOnAwake = false;
        source->Play();
    }
    disabled->SetEnabled(false);
    deactivated->GetGameObject().SetActive(false);
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_FALSE(deactivated->IsPlaying());

    // Enabling again does not bring the loop back; the frame gives a late restart the chance to
    // show.
    disabled->SetEnabled(true);
    deactivated->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_FALSE(deactivated->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject* object = world.CreateObject("jingle");
    // The object is inactive while the source is set up, so the clip is in place when activation
    // starts it.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = halfSecond;
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    Frames(4);
    EXPECT_FALSE(source->IsPlaying());
    // The sound had ended, so playing again can only come from the new activation.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ACopyGetsTheSettingsButNotThePlayback) {
    AudioSource* original = NewSource();
    original->clip = halfSecond;
    original->volume = 0.5f;
    original->pitch = 1.5f;
    original->loop = true;
    // Off in the copy too, so a copy that plays would have taken over the original's playback.
    original->playOnAwake = false;
    original->Play();
    auto* copy = world.Instantiate(original->GetGameObject())->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip, halfSecond);
    EXPECT_FLOAT_EQ(copy->volume, 0.5f);
    EXPECT_FLOAT_EQ(copy->pitch, 1.5f);
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->IsPlaying());
}

TEST_F(AudioSourceTest, AClipStillBeingMadeIsWaitedForAndPlaysWhole) {
    // As the game's synthesised sounds are right after launch: named, samples not made yet.
    AudioClipRef clip = std::make_shared<const AudioClip>(
        "late", 1000, [made = halfSecond] { return made->Samples(); });
    ASSERT_FALSE(clip->IsReady());
    AudioSource* source = NewSource();
    source->clip = clip;
    source->Play();
    // The samples exist as soon as Play returns: it waits for them, and the making costs the sound
    // none of its time.
    EXPECT_TRUE(clip->IsReady());
    EXPECT_TRUE(source->IsPlaying());
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());  // its whole half second, as a clip made in advance
}

TEST_F(AudioSourceTest, ASilentSourceStillPlaysAndKeepsTime) {
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    source->volume = 0.0f;  // music switched off in the settings
    source->Play();
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
}

struct BadInputCase {
    const char* what;
    float volume;
    float pitch;
    bool withClip;
    // A part of the expected log line, not the whole of it.
    const char* logged;
    bool plays;
    int lastPlayingFrame;  // with the fallback applied
};

class AudioSourceBadInputTest : public AudioSourceTest,
                                public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(AudioSourceBadInputTest, IsLoggedAndPlayedWithAFallback) {
    const BadInputCase& c = GetParam();
    // Has to exist before Play, since it collects what is logged during its lifetime.
    LogCapture log;
    AudioSource* source = NewSource();
    source->clip = c.withClip ? halfSecond : nullptr;
    source->volume = c.volume;
    source->pitch = c.pitch;
    source->Play();
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    EXPECT_EQ(source->IsPlaying(), c.plays) << c.what;
    // Without a clip nothing started, so there are no frames to count.
    if (!c.plays) return;
    Frames(c.lastPlayingFrame);
    EXPECT_TRUE(source->IsPlaying()) << c.what;
    Frames(1);
    EXPECT_FALSE(source->IsPlaying()) << c.what;
}

// A negative pitch and one that is not a number fall back to 1, so the clip keeps its four frames
// and 3 is the last playing one. Pitch 8 is played at 4: 0.5 / 4 = 0.125 s, over after one frame,
// hence 0. A volume out of range has no effect on the timing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceBadInputTest,
    ::testing::Values(
        BadInputCase{"no clip", 1.0f, 1.0f, false, "Play without a clip", false, 0},
        BadInputCase{"volume above 1", 3.0f, 1.0f, true, "volume 3 is outside 0..1", true, 3},
        BadInputCase{"negative pitch", 1.0f, -2.0f, true, "pitch -2 is outside", true, 3},
        BadInputCase{"pitch too high", 1.0f, 8.0f, true, "playing at 4", true, 0},
        BadInputCase{"pitch not a number", 1.0f, std::nanf(""), true, "pitch nan", true, 3}));

TEST_F(AudioSourceTest, CannotPlayOnAnInactiveObject) {
    LogCapture log;
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    // Leaves the explicit Play below as the one thing that could start the sound.
    source->playOnAwake = false;
    source->GetGameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("while disabled or inactive"));
}

// A closed device, and a world without any, leave the sources silent but keeping time.
TEST_F(AudioSourceTest, WorksTheSameWithNoDeviceOpen) {
    // The second pass also takes the closed device out of the world's services, and each pass
    // times a new source of its own.
    for (bool worldHasDevice : {true, false}) {
        SCOPED_TRACE(worldHasDevice ? "closed device" : "no device");
        device.Close();
        if (!worldHasDevice) world.Services().Remove<AudioDevice>();
        AudioSource* source = NewSource();
        source->clip = halfSecond;
        source->Play();
        Frames(3);
        EXPECT_TRUE(source->IsPlaying());
        Frames(1);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, TheConsoleCanPlayAndAskByName) {
    AudioSource* source = NewSource();
    source->clip = halfSecond;
    // CallMethod finds the method by its name as text and returns true for both calls here; the
    // state after each shows that it really ran.
    EXPECT_TRUE(source->CallMethod("Play"));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->CallMethod("Stop"));
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
