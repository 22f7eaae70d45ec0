/*
 * Steps three timed text effects by hand and compares the label after each step: a score counting
 * up, a resume countdown and a loading label. Each test builds its own object in a fresh world,
 * and a Step is 0.02 s. The score and loading effects advance with the frames, while the countdown
 * is advanced by calling its update directly.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "state/TextLoading.h"
#include "ui/EffectUpScore.h"
#include "ui/UpdateCountTime.h"

namespace {

class InterfaceEffectsTest : public ::testing::Test {
protected:
    void Step() { world.RunFrame(0.02f); }  // one frame, one fixed step
    World world;
};

TEST_F(InterfaceEffectsTest, ScoresCountUpInTwelveStepsWithAPulse) {
    GameObject* object = world.CreateObject("Score");
    auto* label = object->AddComponent<Text>();
    label->fontSize = 20.0f;
    auto* effect = object->AddComponent<EffectUpScore>();
    Step();  // start takes the label's own look
    effect->StartEffect(100.0f);
    std::vector<std::string> shown;
    std::vector<float> sizes;
    // The text climbs by a tenth of the target, so step eleven overshoots to 110 and step twelve
    // sets exactly 100. The size grows from 20 to 25 by step five and is back at 20 by step
    // eleven.
    for (int i = 0; i < 12; ++i) {
        Step();
        shown.push_back(label->text);
        sizes.push_back(label->fontSize);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                               "100", "110", "100"}));
    EXPECT_EQ(sizes, (std::vector<float>{21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 20, 20}));
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(label->color, (Color{1, 1, 1, 1}));

    // A second run on the same label, with a target that does not split into whole tenths, must
    // still end on the exact value.
    effect->StartEffect(7.0f);
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_EQ(label->text, "7");
}

TEST_F(InterfaceEffectsTest, TheCountdownRestoresGameTimeAndGoesAtZero) {
    GameObject* dialog = world.CreateObject("Resume");
    GameObject* number = world.CreateObject("Number", dialog);
    auto* label = number->AddComponent<Text>();
    auto* countdown = number->AddComponent<UpdateCountTime>();
    countdown->parentMe = dialog;
    // Lets the test see the number's destruction, after which label and countdown are dangling.
    Ref<GameObject> numberRef = number;
    world.Time().timeScale = 0.0f;
    Step();
    EXPECT_EQ(label->text, "3");
    countdown->UpdateValueCount();
    EXPECT_EQ(label->text, "2");
    countdown->UpdateValueCount();
    EXPECT_EQ(label->text, "1");
    EXPECT_EQ(world.Time().timeScale, 0.0f);
    countdown->UpdateValueCount();
    EXPECT_EQ(world.Time().timeScale, 1.0f);
    EXPECT_FALSE(dialog->ActiveSelf());
    // The dialog is hidden at once, but the number is checked only after another frame.
    Step();
    EXPECT_FALSE(numberRef);
}

TEST_F(InterfaceEffectsTest, TheLoadingLabelCyclesItsDotsOnceASecond) {
    Modules::ResetToDefaults();
    GameObject* object = world.CreateObject("Loading");
    auto* label = object->AddComponent<Text>();
    auto* loading = object->AddComponent<TextLoading>();
    loading->textLoading = label;
    loading->CallStart();
    std::vector<std::string> shown;
    for (int second = 0; second < 5; ++second) {
        // Fifty steps of 0.02 s make one second; the fourth second shows the bare word and the
        // fifth starts again at one dot.
        for (int i = 0; i < 50; ++i) Step();
        shown.push_back(label->text);
    }
    const std::string word = loading->originText;
    EXPECT_EQ(shown,
              (std::vector<std::string>{word + ".", word + "..", word + "...", word, word + "."}));
}

}  // namespace
