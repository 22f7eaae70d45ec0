// The chaser in the whole game, driven through the console: on the menu beside the police car,
// near behind the runner when play begins, falling back timeFarEnemy seconds later, coming near
// again after a stumble in slowing cones, and the catch and the revival that sends it far again.
#include <string>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

class ChaserScenarioTest : public ::testing::Test {
protected:
    LaunchResult Launch(const std::string& script) {
        return LaunchGame({"--data-dir", directory.Path().string(), "--seed", "5"}, script);
    }
    TempDirectory directory;
};

// From the menu to play on an empty stretch, the tutorial skipped.
const std::string toPlay =
    "seconds 4\n"
    "set Modules.gameGuide NO\n"
    "call @Chaser/ClipPlayer.CurrentClip\n"
    "call @Chaser/EnemyController.IsShown\n"
    "expect @PoliceCar.active true\n"
    "tap 240 400\n"
    "seconds 3.4\n"
    "expect Modules.statusGame play\n"
    "track test " TARVOLO_SOURCE_DIR "/assets/tracks/test/Empty.json\n";
const std::string onTheMenuOut =
    "@Chaser/ClipPlayer.CurrentClip=Chaser.IdleStart\n"
    "@Chaser/EnemyController.IsShown=true\n";

TEST_F(ChaserScenarioTest, NearAtTheStartFarLaterNearAgainAfterAStumbleThenTheCatch) {
    LaunchResult result = Launch(toPlay +
                                 "expect Modules.distanceEnemy 1\n"
                                 "call @Chaser/ClipPlayer.CurrentClip\n"
                                 "call @Chaser/EnemyController.IsShown\n"
                                 // timeFarEnemy seconds on, and the move back: far and hidden.
                                 "seconds 6.5\n"
                                 "expect Modules.distanceEnemy 2\n"
                                 "expect @Chaser/EnemyController.mesMoveNearFar false\n"
                                 "call @Chaser/EnemyController.IsShown\n"
                                 // Into the slowing cones of the right lane: near again.
                                 "track test " TARVOLO_SOURCE_DIR
                                 "/assets/tracks/test/RunnerCourse.json\n"
                                 "swipe right\n"
                                 "seconds 6.8\n"
                                 "expect Modules.statusGame play\n"
                                 "expect Modules.distanceEnemy 1\n"
                                 "call @Chaser/EnemyController.IsShown\n"
                                 "expect @Chaser/EnemyController.mesMoveNearFar false\n"
                                 // A second: caught.
                                 "call @Hero/HeroController.ColliderObjectSlowSpeed\n"
                                 "frames 2\n"
                                 "expect Modules.statusGame over\n"
                                 "expect Modules.distanceEnemy 0\n"
                                 "expect @Hero/HeroController.statusHero fallC\n"
                                 "call @Chaser/ClipPlayer.CurrentClip\n"
                                 "call @Chaser/EnemyController.IsShown\n"
                                 // A revival: the chaser starts again far behind.
                                 "set Modules.totalKey 5\n"
                                 "call Modules.HandleReborn\n"
                                 "frames 5\n"
                                 "expect Modules.statusGame play\n"
                                 "expect Modules.distanceEnemy 2\n"
                                 "expect @Chaser/EnemyController.overGame false\n"
                                 "call @Chaser/EnemyController.IsShown\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, onTheMenuOut +
                              "@Chaser/ClipPlayer.CurrentClip=Chaser.Run\n"
                              "@Chaser/EnemyController.IsShown=true\n"
                              "@Chaser/EnemyController.IsShown=false\n"
                              "@Chaser/EnemyController.IsShown=true\n"
                              "@Chaser/ClipPlayer.CurrentClip=Chaser.Attack\n"
                              "@Chaser/EnemyController.IsShown=true\n"
                              "Modules.HandleReborn=true\n"
                              "@Chaser/EnemyController.IsShown=false\n");
}

// A run starts with the chaser near: one stumble in its first seconds is a catch.
TEST_F(ChaserScenarioTest, AStumbleWithTheChaserNearEndsTheRunInACatch) {
    LaunchResult result = Launch(toPlay +
                                 "seconds 1\n"
                                 "call @Hero/HeroController.ColliderObjectSlowSpeed\n"
                                 "frames 2\n"
                                 "expect Modules.statusGame over\n"
                                 "expect @Hero/HeroController.statusHero fallC\n"
                                 "expect @Chaser/EnemyController.overGame true\n"
                                 "expect @Chaser/EnemyController.mesMoveNearFar false\n"
                                 "call @Chaser/ClipPlayer.CurrentClip\n"
                                 "call @Chaser/EnemyController.IsShown\n"
                                 // The seizure is held: no running again while the run is over.
                                 "seconds 1.5\n"
                                 "call @Chaser/ClipPlayer.CurrentClip\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, onTheMenuOut +
                              "@Chaser/ClipPlayer.CurrentClip=Chaser.Attack\n"
                              "@Chaser/EnemyController.IsShown=true\n"
                              "@Chaser/ClipPlayer.CurrentClip=\n");
}

}  // namespace
