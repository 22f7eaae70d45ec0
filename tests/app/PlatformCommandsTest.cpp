#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

TEST(PlatformCommandsTest, PrefsAndClockCommandsWorkAndRefuseBadArguments) {
    TempDirectory directory;
    // 86400 seconds are one day, so the 23rd becomes StampDay 24. A missing key, Nope, prints as
    // empty and is no error.
    LaunchResult result = LaunchGame(
        {"--data-dir", directory.Path().string(), "--clock", "2026-12-23 10:00:00"},
        "prefs set Motto two words here\nprefs get Motto\nprefs set-int Lives 3\n"
        "prefs get Lives\nprefs has Lives\nprefs delete Lives\nprefs has Lives\nprefs get Nope\n"
        "clock advance 86400\ncall Modules.SaveNewDateTime Stamp\nprefs get StampDay\n"
        "clock set 2030-01-02 03:04:05\ncall Modules.SaveNewDateTime Stamp\nprefs get StampYear\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "Motto=two words here\nLives=3\nLives=true\nLives=false\nNope=\nStampDay=24\n"
              "StampYear=2030\n");

    for (const char* bad : {"prefs set-int Lives many\n", "prefs jump Lives\n", "prefs get\n",
                            "clock set tomorrow\n", "clock advance soon\n"}) {
        LaunchResult failed = LaunchGame({"--data-dir", directory.Path().string()}, bad);
        EXPECT_EQ(failed.status, 1) << bad;
        EXPECT_EQ(failed.err.rfind("error: line 1: ", 0), 0u) << failed.err;
    }
}

TEST(PlatformCommandsTest, InputCommandsTakePhysicalKeysAndLayoutPoints) {
    LaunchResult result = LaunchGame(
        {},
        "key a\nkey w\nkey escape\nframes 3\ntap 240 400\nseconds 4\ntap @TapToPlay\nswipe left\n");
    EXPECT_EQ(result.status, 0) << result.err;
    for (const char* bad :
         {"key semicolon\n", "key\n", "tap 240\n", "tap @Nobody\n", "swipe sideways\n"}) {
        LaunchResult failed = LaunchGame({}, bad);
        EXPECT_EQ(failed.status, 1) << bad;
        EXPECT_EQ(failed.err.rfind("error: line 1: ", 0), 0u) << failed.err;
    }
}

}  // namespace
