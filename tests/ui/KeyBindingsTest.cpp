/*
 * Drives the console's `bind` and `prefs` commands through whole launches of the game. Launches
 * given the same data directory share the saved bindings, so what one launch writes is checked in
 * the output of a later one.
 */
#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

// Compared as the whole output, so the order of actions and keys matters too.
const char* defaults =
    "bind moveLeft=left,a,pad:dpadLeft,pad:stickLeft;moveRight=right,d,pad:dpadRight,"
    "pad:stickRight;jump=up,w,pad:dpadUp,pad:stickUp;roll=down,s,pad:dpadDown,pad:stickDown;"
    "hoverboard=space,pad:a;pause=p,pad:start;back=escape,pad:b\n";

TEST(KeyBindingsTest, ABindingIsSavedAtOnceAndReadByTheNextLaunch) {
    TempDirectory directory;
    std::vector<std::string> args = {"--data-dir", directory.Path().string()};
    LaunchResult first = LaunchGame(args, "bind\nbind jump k, pad:x\n");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, defaults);

    LaunchResult second = LaunchGame(args, "bind\n");
    // The semicolons on both sides prove the new list replaced up and w instead of joining them.
    EXPECT_NE(second.out.find(";jump=k,pad:x;"), std::string::npos) << second.out;

    // A reset removes the saved entry; it does not store the defaults.
    LaunchResult reset = LaunchGame(args, "bind reset\nbind\nprefs has KeyBindings\n");
    EXPECT_EQ(reset.out, std::string(defaults) + "KeyBindings=false\n");
}

TEST(KeyBindingsTest, UnknownNamesAreRefusedAndAnUnreadableSaveFallsBackUntouched) {
    for (const char* bad :
         {"bind fly k\n", "bind jump semicolon\n", "bind jump pad:z\n", "bind jump\n"}) {
        LaunchResult failed = LaunchGame({}, bad);
        EXPECT_EQ(failed.status, 1) << bad;
        EXPECT_EQ(failed.err.rfind("error: line 1: ", 0), 0u) << failed.err;
    }
    TempDirectory directory;
    std::vector<std::string> args = {"--data-dir", directory.Path().string()};
    LaunchGame(args, "prefs set KeyBindings jump=banana\n");
    LaunchResult next = LaunchGame(args, "bind\nprefs get KeyBindings\n");
    EXPECT_EQ(next.status, 0) << next.err;
    // The defaults apply, yet the unreadable text stays stored as it was.
    EXPECT_EQ(next.out, std::string(defaults) + "KeyBindings=jump=banana\n");
}

}  // namespace
