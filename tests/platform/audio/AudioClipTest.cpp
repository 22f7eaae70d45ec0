/*
 * Checks that a clip given a function for its samples runs that function once, however many
 * threads ask at the same time, and knows its name and rate before it has run.
 */
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"

namespace {

TEST(AudioClipTest, AClipMadeLaterIsNamedAtOnceAndMadeOnceForEveryReader) {
    std::atomic<int> makings = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    AudioClip clip("late", 1000, [&] {
        ++makings;
        released.wait();  // the other readers arrive while this one is still making
        return std::vector<int16_t>(250, 1000);
    });
    EXPECT_EQ(clip.Name(), "late");
    EXPECT_EQ(clip.SampleRate(), 1000);
    EXPECT_FALSE(clip.IsReady());

    std::vector<size_t> seen(4);
    std::vector<std::thread> readers;
    for (size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&, i] { seen[i] = clip.Samples().size(); });
    }
    // The maker blocks until this release, so it has to come before the joins; otherwise they
    // would wait forever.
    release.set_value();
    for (std::thread& reader : readers) reader.join();

    EXPECT_EQ(makings, 1);
    EXPECT_EQ(seen, std::vector<size_t>(4, 250));
    EXPECT_TRUE(clip.IsReady());
    EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
    clip.Prepare();  // made already: nothing happens
    EXPECT_EQ(makings, 1);
}

}  // namespace
