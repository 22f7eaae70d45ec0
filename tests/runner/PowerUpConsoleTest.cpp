// Power-ups handed to the runner through the console's `item` command on the real street: the
// flights rise and end, and the bot keeps the run going through them.
#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

TEST(PowerUpConsoleTest, TheBotRunsOnThroughFlightsAndPowerUps) {
    TempDirectory directory;
    LaunchResult result = LaunchGame({"--data-dir", directory.Path().string(), "--seed", "5"},
                                     "seconds 4\n"
                                     "set Modules.gameGuide NO\n"
                                     "tap 240 400\n"
                                     "seconds 3.4\n"
                                     "bot on\n"
                                     "seconds 3\n"
                                     "item jetpack\n"
                                     "seconds 2.5\n"
                                     "expect Modules.useRocket true\n"
                                     "get @Hero.position\n"
                                     "seconds 12\n"
                                     "expect Modules.useRocket false\n"
                                     "expect Modules.statusGame play\n"
                                     "item hoverbike\n"
                                     "item magnet\n"
                                     "frames 1\n"
                                     "expect HeroController.typeAniRun runCableMagnet\n"
                                     "seconds 14\n"
                                     "item trampoline\n"
                                     "item sneaker\n"
                                     // The street's own pickups may start another flight by
                                     // now: the run going on is what counts here (the
                                     // trampoline's end has its own tests).
                                     "seconds 8\n"
                                     "expect Modules.statusGame play\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "@Hero.position=0,20,0\n") << result.err;
}

TEST(PowerUpConsoleTest, AnUnknownKindOrNoRunnerIsAnError) {
    TempDirectory directory;
    for (const char* script : {"seconds 4\nbot run\nitem rocketpack\n", "item jetpack\n"}) {
        LaunchResult result =
            LaunchGame({"--data-dir", directory.Path().string(), "--seed", "5"}, script);
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_NE(result.err.find("item:"), std::string::npos) << result.err;
    }
}

}  // namespace
