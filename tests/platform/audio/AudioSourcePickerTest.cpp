/*
 * Checks how a free source is chosen from a pool: FirstIdle gives the first one not playing or
 * null, while FirstIdleOrFirst falls back to the first usable one so that a new sound can replace
 * an old one. The fixture fills a pool of four sources, and sources[i] is the same component as
 * pool[i] until a test changes the pool.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourcePicker.h"
#include "platform/core/World.h"

namespace {

// A pool of one-shot sources as the game keeps it.
class AudioSourcePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Open(AudioDevice::Mode::null);
        world.Services().Provide(device);
        for (int i = 0; i < 4; ++i) {
            GameObject* object = world.CreateObject("oneShot" + std::to_string(i));
            sources.push_back(object->AddComponent<AudioSource>());
            pool.emplace_back(sources.back());
        }
    }
    void PlayOn(int index, const AudioClipRef& clip) {
        sources[index]->clip = clip;
        sources[index]->Play();
    }

    // Declared before the world, which is given a reference to it, so that it outlives the world.
    AudioDevice device;
    World world;
    std::vector<AudioSource*> sources;
    std::vector<Ref<AudioSource>> pool;
    AudioClipRef shortClip = TestClip("short", 0.25f);
    AudioClipRef longClip = TestClip("long", 1.0f);
};

TEST_F(AudioSourcePickerTest, TakesTheFirstSourceThatIsNotPlaying) {
    PlayOn(0, longClip);
    PlayOn(1, shortClip);
    EXPECT_EQ(AudioSourcePicker::FirstIdle(pool), sources[2]);
    world.RunFrame(eighthFrame);
    // Two frames of 1/8 s are exactly the short clip's 0.25 s.
    world.RunFrame(eighthFrame);  // the short one has ended in this frame
    EXPECT_EQ(AudioSourcePicker::FirstIdle(pool), sources[1]);
    EXPECT_EQ(AudioSourcePicker::FirstIdleOrFirst(pool), sources[1]);
}

TEST_F(AudioSourcePickerTest, WithAllBusyTheFirstIsTakenOverOrNoneIsGiven) {
    for (int i = 0; i < 4; ++i) PlayOn(i, longClip);
    EXPECT_EQ(AudioSourcePicker::FirstIdle(pool), nullptr);
    AudioSource* taken = AudioSourcePicker::FirstIdleOrFirst(pool);
    ASSERT_EQ(taken, sources[0]);
    taken->clip = shortClip;
    taken->Play();  // the long sound on the first source is cut
    world.RunFrame(eighthFrame);
    world.RunFrame(eighthFrame);
    // The short clip is over after two frames. Had the one-second clip gone on, this source would
    // still be playing.
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST_F(AudioSourcePickerTest, PassesOverEmptyAndDestroyedEntries) {
    // The empty entry shifts the pool by one against sources, and the source destroyed next leaves
    // a second entry to pass over.
    pool.insert(pool.begin(), Ref<AudioSource>());
    world.Destroy(&sources[0]->GetGameObject());
    world.RunFrame(eighthFrame);
    PlayOn(1, longClip);
    EXPECT_EQ(AudioSourcePicker::FirstIdle(pool), sources[2]);
    for (int i = 2; i < 4; ++i) PlayOn(i, longClip);
    // All three remaining sources are busy, so the fallback is the first living one, not the
    // pool's first entry.
    EXPECT_EQ(AudioSourcePicker::FirstIdleOrFirst(pool), sources[1]);

    std::vector<Ref<AudioSource>> empty;
    EXPECT_EQ(AudioSourcePicker::FirstIdle(empty), nullptr);
    EXPECT_EQ(AudioSourcePicker::FirstIdleOrFirst(empty), nullptr);
}

}  // namespace
