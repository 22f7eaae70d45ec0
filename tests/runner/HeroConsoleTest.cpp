// The runner on the street of the real game, driven through the console as a player's swipes
// would drive it.
#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

// The left swipe starts at once, while the right one, sent in the same moment, waits as
// addMoreMove=2. A second later both are done: the lane is 0 again and the buffer empty. The roll
// comes 0.3 s into the jump and cuts it short, so isDown and doneJumpHero are both true; 1.5 s
// later the runner is running again.
TEST(HeroConsoleTest, SwipesChangeLanesJumpAndRollOnTheStreet) {
    TempDirectory directory;
    // A fresh data directory and a fixed seed keep earlier saves and chance out of the result.
    LaunchResult result = LaunchGame({"--data-dir", directory.Path().string(), "--seed", "3"},
                                     "seconds 4\n"  // the loading screen opens the street
                                     // Moves on the spot: no obstacles come.
                                     "track test " TARVOLO_SOURCE_DIR
                                     "/assets/tracks/test/Empty.json\n"
                                     "set Modules.gameGuide NO\n"
                                     "set Modules.statusGame play\n"
                                     "call HeroController.ReStart\n"
                                     "seconds 0.5\n"
                                     "call HeroController.MoveLeft false\n"
                                     "call HeroController.MoveRight true\n"  // buffered
                                     "get HeroController.mesAniRunNow\n"
                                     "get HeroController.addMoreMove\n"
                                     "seconds 1\n"
                                     "expect HeroController.numberLaneOld 0\n"
                                     "expect HeroController.addMoreMove 0\n"
                                     "call HeroController.MoveUp false\n"
                                     "get HeroController.statusHero\n"
                                     "seconds 0.3\n"
                                     "call HeroController.MoveDown false\n"
                                     "get HeroController.isDown\n"
                                     "get HeroController.doneJumpHero\n"
                                     "seconds 1.5\n"
                                     "get HeroController.isDown\n"
                                     "get HeroController.mesAniRunNow\n"
                                     "get HeroController.statusHero\n");
    // Checked first, so that a failed launch or script reports its error text rather than a
    // mismatch in the output.
    ASSERT_EQ(result.status, 0) << result.err;
    // The whole output is compared: one line for each `get`, in script order. The `expect`
    // commands print nothing here, so adding a `get` means adding its line.
    EXPECT_EQ(result.out,
              "HeroController.mesAniRunNow=moveNormalLeft\n"
              "HeroController.addMoreMove=2\n"
              "HeroController.statusHero=jump\n"
              "HeroController.isDown=true\n"
              "HeroController.doneJumpHero=true\n"
              "HeroController.isDown=false\n"
              "HeroController.mesAniRunNow=runNormal\n"
              "HeroController.statusHero=run\n")
        << result.err;
}

}  // namespace
