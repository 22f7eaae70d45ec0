// The save-problem notice on real SQLite files: shown once when a write fails, never otherwise.
#include "ui/NoticeSaveProblem.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferencesStore.h"
#include "support/TempDirectory.h"

namespace {

// The box is a child of the object with the notice component, and its active state is all the
// tests look at.
class NoticeSaveProblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Services().Get<PlayerPrefs>().Bind(&store);
        GameObject* notice = world.CreateObject("SaveNotice");
        box = world.CreateObject("Box", notice);
        notice->AddComponent<NoticeSaveProblem>()->box = box;
    }
    void TearDown() override { world.Services().Get<PlayerPrefs>().Bind(nullptr); }

    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            world.RunFrame(1.0f / 60.0f);
        }
    }
    // One page cannot hold 100000 characters, so the write fails. Flush comes before the check so
    // that the write has been tried.
    void FailAWrite() {
        store.LimitPages(1);  // as if the disk were full
        store.SetString("Big", std::string(100000, 'b'));
        store.Save();
        store.Flush();
        ASSERT_TRUE(store.LastWriteFailed());
    }

    TempDirectory directory;
    // Declared after the directory, so the store is destroyed before the directory that holds its
    // file.
    PreferencesStore store{directory / "prefs.db"};
    World world;
    GameObject* box = nullptr;
};

TEST_F(NoticeSaveProblemTest, HealthySavesShowNothing) {
    store.SetInt("Coins", 3);
    store.Save();
    store.Flush();
    RunSeconds(5);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(NoticeSaveProblemTest, AFailedWriteIsToldOnceForAFewSeconds) {
    RunSeconds(1);
    EXPECT_FALSE(box->ActiveSelf());
    FailAWrite();
    RunSeconds(2.5f);
    EXPECT_TRUE(box->ActiveSelf());
    // The box was up 2.5 s after the failure and must be gone by 8.5 s; the exact moment is left
    // open.
    RunSeconds(6);
    EXPECT_FALSE(box->ActiveSelf());
    FailAWrite();  // still failing: the player has been told
    RunSeconds(5);
    EXPECT_FALSE(box->ActiveSelf());
}

}  // namespace
