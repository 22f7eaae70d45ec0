// Keys and stored boosts picked up in a run are only counted while it lasts: the end of the run
// saves them with its coins, whether it ends in a crash or is left from the pause dialog, so the
// next launch (a fresh read of the store) still has them.
#include <string>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

constexpr const char* sceneUp = "frames 200\nexpect Scene.name MainGame\n";
constexpr const char* readBack =
    "get Modules.totalKey\nget Modules.totalSkis\nget Modules.totalHeadStart\n"
    "get Modules.totalScoreBooster\n";

class RunPickupsSaveTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script) {
        LaunchResult result = LaunchGame(
            {"--data-dir", directory.Path().string(), "--frame-dt", "0.02"}, sceneUp + script);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }
    // What a run's pickups leave in the counters.
    static std::string Picked(int keys, int boards, int headStarts, int boosters) {
        return "set Modules.totalKey " + std::to_string(keys) + "\nset Modules.totalSkis " +
               std::to_string(boards) + "\nset Modules.totalHeadStart " +
               std::to_string(headStarts) + "\nset Modules.totalScoreBooster " +
               std::to_string(boosters) + "\n";
    }
    TempDirectory directory;
};

TEST_F(RunPickupsSaveTest, TheEndOfARunSavesItsKeysAndBoosts) {
    Launch(Picked(14, 8, 3, 2) + "call Modules.HandleGameOver\nframes 5\n");
    EXPECT_EQ(Launch(readBack),
              "Modules.totalKey=14\nModules.totalSkis=8\nModules.totalHeadStart=3\n"
              "Modules.totalScoreBooster=2\n");
}

TEST_F(RunPickupsSaveTest, LeavingARunFromThePauseSavesThemToo) {
    Launch(Picked(12, 6, 1, 4) +
           "call MessagePauseGame.ShowMessageBox\ncall MessagePauseGame.ButtonHomeClick\n"
           "frames 5\n");
    EXPECT_EQ(Launch(readBack),
              "Modules.totalKey=12\nModules.totalSkis=6\nModules.totalHeadStart=1\n"
              "Modules.totalScoreBooster=4\n");
}

}  // namespace
