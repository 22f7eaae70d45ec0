#include <cstdlib>

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace {

// The real OpenAL device, mixing into OpenAL Soft's null output so the test needs no sound
// card. The variable is set before this process's first OpenAL call (no other test opens
// OpenAL).
class OpenAlDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("ALSOFT_DRIVERS", "null", 1); }

    void SetUp() override {
        if (!device.Open(AudioDevice::Mode::openAl)) {
            GTEST_SKIP() << "OpenAL would not open here: " << device.Description();
        }
        world.Services().Provide(device);
    }

    // Looping, so that OpenAL still reports it playing however slow the machine is.
    AudioSource* PlayNew(const char* name, const AudioClipRef& clip) {
        return PlayNew(world, name, clip);
    }
    static AudioSource* PlayNew(World& in, const char* name, const AudioClipRef& clip) {
        auto* source = in.CreateObject(name)->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->Play();
        return source;
    }

    AudioDevice device;
    World world;  // made after the device, gone before it, as in the app
    AudioClipRef button = TestClip("click", 0.25f);
};

TEST_F(OpenAlDeviceTest, PlaysClipsUploadingEachClipOnce) {
    EXPECT_TRUE(device.IsAudible());
    EXPECT_EQ(device.Description().rfind("OpenAL: ", 0), 0u);
    EXPECT_EQ(device.BufferCount(), 0u);  // nothing is uploaded before it is played

    AudioSource* first = PlayNew("first", button);
    AudioSource* second = PlayNew("second", button);
    first->Play();  // again: the same OpenAL source and buffer
    EXPECT_EQ(device.BufferCount(), 1u);
    EXPECT_EQ(device.SourceCount(), 2u);
    EXPECT_EQ(device.PlayingSourceCount(), 2u);

    second->clip = TestClip("tone", 0.5f);
    second->loop = false;
    second->Play();
    EXPECT_EQ(device.BufferCount(), 2u);

    // Whether a source plays is the same answer as on the null device.
    first->SetLoop(false);
    for (int i = 0; i < 3; ++i) world.RunFrame(eighthFrame);
    EXPECT_FALSE(first->IsPlaying());  // the quarter-second click is over
    EXPECT_TRUE(second->IsPlaying());
    world.RunFrame(eighthFrame);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(OpenAlDeviceTest, DestroyedSourcesAndAClosedDeviceLetGoOfOpenAl) {
    AudioSource* source = PlayNew("speaker", button);
    PlayNew("other", button);
    EXPECT_EQ(device.SourceCount(), 2u);
    world.Destroy(&source->GetGameObject());
    world.RunFrame(eighthFrame);
    EXPECT_EQ(device.SourceCount(), 1u);

    AudioSource* survivor = PlayNew("survivor", button);
    device.Close();
    EXPECT_FALSE(device.IsAudible());
    survivor->Play();  // silent now, still keeping time
    EXPECT_TRUE(survivor->IsPlaying());

    ASSERT_TRUE(device.Open(AudioDevice::Mode::openAl));
    survivor->Play();  // a fresh OpenAL source on the new opening
    EXPECT_EQ(device.SourceCount(), 1u);
    EXPECT_EQ(device.PlayingSourceCount(), 1u);
}

TEST_F(OpenAlDeviceTest, TheAutomaticModeTakesTheNullDriverAsAskingForSilence) {
    device.Close();
    AudioDevice automatic;
    EXPECT_FALSE(automatic.Open(AudioDevice::Mode::automatic));
    EXPECT_TRUE(automatic.IsOpen());
    EXPECT_EQ(automatic.Description(), "null");
}

// Each world plays on the device of its own services: a second world beside this one, on the
// null device or on none, never takes OpenAL sources from this world's device.
TEST_F(OpenAlDeviceTest, AWorldPlaysOnlyOnItsOwnDevice) {
    AudioDevice silent;
    silent.Open(AudioDevice::Mode::null);
    World quiet;
    quiet.Services().Provide(silent);
    World deviceless;
    AudioSource* onNull = PlayNew(quiet, "elsewhere", button);
    AudioSource* onNothing = PlayNew(deviceless, "nowhere", button);
    EXPECT_EQ(device.SourceCount(), 0u);
    EXPECT_EQ(device.BufferCount(), 0u);
    EXPECT_TRUE(onNull->IsPlaying());
    EXPECT_TRUE(onNothing->IsPlaying());

    PlayNew("here", button);
    EXPECT_EQ(device.SourceCount(), 1u);
    EXPECT_EQ(device.PlayingSourceCount(), 1u);
}

}  // namespace
