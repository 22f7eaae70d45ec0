// The controls page of the settings, driven through the console as a player would use it: a
// key clicked, the next key pressed takes its place and is saved at once; a key of another
// action leaves that action and the page says so; Escape stops the waiting and leaves the
// dialog open, F11 is not taken; leaving the page stops the waiting; the default keys come back;
// the dialogs close on the back key the bindings name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameLaunch.h"
#include "support/TempDirectory.h"

namespace {

const std::string openPage =
    "seconds 4\n"
    "expect Scene.name MainGame\n"
    "call MessageSetting.OpenSetting\n"
    "call SettingTabs.ShowTab 2\n"
    "frames 2\n";

const char* defaultJumpAndRoll = "jump=up,w,pad:dpadUp,pad:stickUp;roll=down,s,pad:dpadDown,";

TEST(KeyBindingPageTest, AKeyPressedTakesThePlaceClickedAndIsSavedAtOnce) {
    struct Case {
        const char* press;   // the lines after a click on the jump's second key
        const char* bound;   // what `bind` prints of jump and roll
        const char* status;  // the page's line ("" for none)
    };
    for (const Case& c : {
             Case{"key s\nframes 2\n", "jump=up,s,pad:dpadUp,pad:stickUp;roll=down,pad:dpadDown,",
                  "Key moved: S\nROLL \xE2\x86\x92 JUMP"},
             Case{"key k\nframes 2\n",
                  "jump=up,k,pad:dpadUp,pad:stickUp;roll=down,s,pad:", "JUMP: K"},
             // F11 stays the fullscreen key; Escape stops the waiting, the dialog stays open.
             Case{"key f11\nframes 2\ncall KeyBindingPage.Waiting\nkey escape\nframes 2\n",
                  defaultJumpAndRoll, ""},
             // Leaving the page for another stops the waiting: a key pressed then is no binding.
             Case{"call SettingTabs.ShowTab 0\nframes 2\nkey k\nframes 2\n", defaultJumpAndRoll,
                  ""},
         }) {
        TempDirectory directory;
        const std::vector<std::string> args = {"--data-dir", directory.Path().string()};
        LaunchResult result =
            LaunchGame(args, openPage + "call @KeyJump/KeyBindingRow.ChooseSlot 1\nframes 1\n" +
                                 "call KeyBindingPage.Waiting\n" + c.press +
                                 "call KeyBindingPage.Waiting\n"
                                 "call MessageSetting.IsShown\n"
                                 "call SettingTabs.ShowTab 2\nframes 1\n"
                                 "get @KeysStatus/Text.text\n");
        ASSERT_EQ(result.status, 0) << c.press << result.err;
        // Waiting once clicked (and after F11), no longer once done.
        const std::string waiting = "KeyBindingPage.Waiting=true\n";
        const size_t done = result.out.find("KeyBindingPage.Waiting=false\n");
        EXPECT_EQ(result.out.find(waiting), 0u) << c.press << result.out;
        EXPECT_NE(done, std::string::npos) << c.press << result.out;
        EXPECT_EQ(result.out.find("KeyBindingPage.Waiting=true", done), std::string::npos);
        EXPECT_NE(result.out.find("MessageSetting.IsShown=true\n", done), std::string::npos);
        EXPECT_NE(result.out.find("@KeysStatus/Text.text=" + std::string(c.status) + "\n"),
                  std::string::npos)
            << c.press << result.out;
        // The next launch reads what was saved.
        LaunchResult next = LaunchGame(args, "bind\n");
        EXPECT_NE(next.out.find(c.bound), std::string::npos) << c.press << next.out;
    }
}

TEST(KeyBindingPageTest, TheDefaultKeysComeBackAndEscapeThenClosesTheDialog) {
    TempDirectory directory;
    const std::vector<std::string> args = {"--data-dir", directory.Path().string()};
    LaunchResult result = LaunchGame(args, openPage +
                                               "call @KeyPause/KeyBindingRow.ChooseSlot 0\n"
                                               "frames 1\nkey space\nframes 2\n"
                                               "prefs has KeyBindings\n"
                                               "call KeyBindingPage.ButtonDefaultKeys\n"
                                               "prefs has KeyBindings\n"
                                               "bind\n"
                                               "get @KeysStatus/Text.text\n"
                                               "key escape\nframes 30\n"
                                               "call MessageSetting.IsShown\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("KeyBindings=true\nKeyBindings=false\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(defaultJumpAndRoll), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("hoverboard=space,pad:a;pause=p,pad:start"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("@KeysStatus/Text.text=The default keys are back.\n"
                              "MessageSetting.IsShown=false\n"),
              std::string::npos)
        << result.out;
}

// The dialogs close on the back action wherever it is bound: bound to Backspace alone, Escape
// leaves them open and Backspace closes them.
TEST(KeyBindingPageTest, TheDialogsCloseOnTheBackKeyTheBindingsName) {
    TempDirectory directory;
    const std::vector<std::string> args = {"--data-dir", directory.Path().string()};
    LaunchResult result = LaunchGame(args,
                                     "bind back backspace\n"
                                     "seconds 4\n"
                                     "call MessageSetting.OpenSetting\nframes 30\n"
                                     "key escape\nframes 30\ncall MessageSetting.IsShown\n"
                                     "key backspace\nframes 30\ncall MessageSetting.IsShown\n"
                                     "call PageMainGame.ButtonRateClick\nframes 30\n"
                                     "key escape\nframes 30\ncall MessageRate.IsShown\n"
                                     "key backspace\nframes 30\ncall MessageRate.IsShown\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "MessageSetting.IsShown=true\nMessageSetting.IsShown=false\n"
              "MessageRate.IsShown=true\nMessageRate.IsShown=false\n");
}

}  // namespace
