// Every label of the game's screens, laid out in its own box on a 480x800 window in each of the
// eleven languages, fits that box at the size it is drawn: no line wider than the box, no more
// lines than it holds, no word broken because it alone is too wide (the widget's auto-fit
// shrinking as far as it may first), and no character without a glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputCodes.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/text/FontLibrary.h"
#include "platform/widgets/text/RichText.h"
#include "services/AllLanguages.h"
#include "services/LanguageMessages.h"
#include "services/LocalizedText.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameContent.h"
#include "ui/CooldownKey.h"
#include "ui/CooldownSkis.h"
#include "ui/DesktopSettings.h"
#include "ui/KeyBindingPage.h"
#include "ui/KeyBindingRow.h"
#include "ui/MessageBuyKeys.h"
#include "ui/MessagePauseGame.h"
#include "ui/MessageRate.h"
#include "ui/MessageSaveMe.h"
#include "ui/MessageSetting.h"
#include "ui/SettingTabs.h"

namespace {

// Invisible format characters (direction marks, isolates, joiners) need no glyph.
bool IsFormatCharacter(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// What is wrong with the label as it is laid out in its rect at one reference unit a pixel (a
// 480x800 window), or nothing.
std::vector<std::string> LabelProblems(Text& label) {
    std::vector<std::string> problems;
    if (label.text.empty()) return problems;
    const RectTransform* rect = label.Rect();
    const glm::vec2 box = rect ? rect->CanvasRect().Size() : glm::vec2(0.0f);
    const LaidOutText& laid = label.Layout(1.0f);
    const std::string where =
        fmt::format("{} \"{}\" ({}, {:.0f} in {:.0f}x{:.0f})", PathOf(label.GetGameObject()),
                    label.text, label.font, laid.pixelSize, box.x, box.y);
    // Half a unit of rounding either way.
    if (box.x > 0.0f && laid.extent.x > box.x + 0.5f)
        problems.push_back(fmt::format("{} is {:.1f} wide", where, laid.extent.x));
    if (box.y > 0.0f && laid.extent.y > box.y + 0.5f)
        problems.push_back(fmt::format("{} is {:.1f} tall", where, laid.extent.y));
    // Auto-fit's own test of fitting, asked at the size the label is drawn: it gives a smaller
    // size when a line overflows or a word had to be broken to fit the width.
    TextStyle probe{label.font, laid.pixelSize,    true,          1.0f, label.alignH, label.alignV,
                    label.wrap, label.lineSpacing, label.richText};
    TextLayout& layouts = label.GetWorld().Services().Get<TextLayout>();
    const LaidOutText fitted = layouts.Build(probe, label.text, box);
    if (fitted.pixelSize < laid.pixelSize - 1.0f / 64.0f)
        problems.push_back(fmt::format("{} fits only at {:.1f}", where, fitted.pixelSize));
    RichText rich;
    rich.Parse(label.text, label.richText);
    const FontChain& fonts = FontLibrary::Shared().Chain(label.font, laid.pixelSize);
    for (char32_t c : rich.chars) {
        if (c == '\n' || c == ' ' || IsFormatCharacter(c)) continue;
        const bool found = std::any_of(fonts.begin(), fonts.end(),
                                       [c](FontFace* face) { return face->File().HasChar(c); });
        if (!found)
            problems.push_back(
                fmt::format("{} has no glyph for U+{:04X}", where, static_cast<uint32_t>(c)));
    }
    return problems;
}

class LabelsFitTest : public testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        prefs = &world.Services().Get<PlayerPrefs>();
        prefs->Bind(&store);
        SaveLoadData::UsePrefs(prefs);
        LoadGameContent(content);
        world.Services().Get<Input>().SetScreenSize({480, 800});
    }
    void TearDown() override {
        SaveLoadData::UsePrefs(nullptr);
        Modules::ResetToDefaults();
    }

    // Shows the open scene in `language`, the language chooser open, as the player would see it.
    void ShowIn(int language) {
        Modules::indexLanguage = language;
        std::vector<MessageListLanguage*> choosers;
        world.ForEachObject([&](const GameObject& object) {
            if (auto* chooser = object.GetComponent<MessageListLanguage>()) {
                if (object.ActiveInHierarchy()) choosers.push_back(chooser);
            }
        });
        for (MessageListLanguage* chooser : choosers) chooser->OpenListLanguage();
        // Labels follow the language in their late update, layout groups settle theirs.
        world.RunFrame(0.02f);
        world.RunFrame(0.02f);
    }

    // The problems of every label shown in the open scene.
    std::vector<std::string> ShownLabelProblems() {
        std::vector<Text*> labels;
        world.ForEachObject([&](const GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            if (auto* label = object.GetComponent<Text>()) labels.push_back(label);
        });
        labelsSeen += static_cast<int>(labels.size());
        std::vector<std::string> problems;
        for (Text* label : labels) {
            for (std::string& problem : LabelProblems(*label))
                problems.push_back(std::move(problem));
        }
        return problems;
    }

    // The problems of the labels shown on the controls page (open) while it waits for a key for
    // the hoverboard (the longest action's name), after S was taken from the roll for it, and
    // with the default keys back.
    std::vector<std::string> ControlsPageProblems(KeyBindingPage& page) {
        std::vector<std::string> problems;
        auto look = [&] {
            world.RunFrame(0.02f);
            for (std::string& problem : ShownLabelProblems()) problems.push_back(problem);
        };
        KeyBindingRow* hoverboard = nullptr;
        for (const Ref<KeyBindingRow>& row : page.rows) {
            if (row && row->action == InputAction::hoverboard) hoverboard = row.Get();
        }
        if (!hoverboard) return {"no hoverboard row"};
        page.Choose(*hoverboard, 1);
        look();
        // The key reaches the page through the frame's input step, as a window's would.
        InputSystem inputStep;
        SystemRegistration stepping = world.AddSystem(inputStep);
        Input& input = world.Services().Get<Input>();
        input.QueueKey(KeyCode::s, true);
        look();
        input.QueueKey(KeyCode::s, false);
        const std::string& moved = AllLanguages::menuKeyMoved[Modules::indexLanguage];
        if (!page.status || page.status->text.find(moved) != 0)
            problems.push_back("S was not taken from the roll");
        look();
        page.ButtonDefaultKeys();
        look();
        return problems;
    }

    // Runs `open` on the scene's first active T; fails when there is none.
    template <class T, class Method>
    void OpenFirst(Method open) {
        T* dialog = world.FindFirstActive<T>();
        ASSERT_NE(dialog, nullptr) << T::className;
        (dialog->*open)();
    }

    PreferencesStore store;
    World world;
    PlayerPrefs* prefs = nullptr;
    int labelsSeen = 0;
    ContentLibrary content{world};
};

TEST_F(LabelsFitTest, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguage) {
    if (HasFatalFailure()) return;
    const std::vector<std::string> scenes = content.SceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        ASSERT_TRUE(world.LoadSceneNow(scene)) << scene;
        for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
            ShowIn(language);
            for (const std::string& problem : ShownLabelProblems())
                ADD_FAILURE() << scene << ", " << AllLanguages::listLangShort[language] << ": "
                              << problem;
        }
    }
    // The screens have labels, and the open chooser one entry a language.
    EXPECT_GT(labelsSeen, 11 * 11);
}

// The prefabs' labels that show a message, with the message of each language put in as
// LocalizedText would put it (the templates themselves never wake).
TEST_F(LabelsFitTest, EveryMessageOfAPrefabFitsTheLabelShowingIt) {
    if (HasFatalFailure()) return;
    for (const std::string& name : content.PrefabNames()) {
        std::vector<Text*> labels;
        content.Prefab(name)->GetComponentsInChildren(labels, true);
        for (Text* label : labels) {
            auto* localized = label->GetGameObject().GetComponent<LocalizedText>();
            const LanguageMessage* message =
                localized ? LanguageMessages::Find(localized->message) : nullptr;
            for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
                const LanguageTexts& texts = AllLanguages::Editions()[language];
                if (message) {
                    label->text = texts.*message->text;
                    label->font = localized->explanation ? texts.fontFamilyB : texts.fontFamilyA;
                }
                for (const std::string& problem : LabelProblems(*label))
                    ADD_FAILURE() << name << ", " << texts.listLangShort << ": " << problem;
                if (!message) break;  // the same text in every language
            }
        }
    }
}

// The settings dialog on each of its pages, with every value each setting can show, in each
// language: the pages and values change the labels' texts after the scene is shown.
TEST_F(LabelsFitTest, EverySettingAndEveryValueItShowsFitsInEveryLanguage) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    world.RunFrame(0.02f);
    auto* settings = world.FindFirstActive<MessageSetting>();
    ASSERT_NE(settings, nullptr);
    auto* tabs = settings->GetGameObject().GetComponent<SettingTabs>();
    auto* desktop = settings->GetGameObject().GetComponent<DesktopSettings>();
    auto* keys = settings->GetGameObject().GetComponent<KeyBindingPage>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(desktop, nullptr);
    ASSERT_NE(keys, nullptr);
    // Shown as the player sees it: every value label, every caption, the software note too.
    desktop->softwareNote->SetActive(true);
    for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
        Modules::indexLanguage = language;
        for (int state = 0; state < 4; ++state) {
            // 0..2 reach every label of the game page; the desktop buttons step on their own.
            Modules::volumeBackground = state % 2;
            Modules::volumeAction = (state + 1) % 2;
            Modules::reducedEffect = state % 3;
            Modules::skyEffect = state % 2;
            Modules::countryEnemy = state % 2;
            Modules::curvedWorld = (state + 1) % 2;
            settings->OpenSetting();
            for (int page = 0; page < 3; ++page) {
                tabs->ShowTab(page);
                world.RunFrame(0.02f);
                world.RunFrame(0.02f);
                for (const std::string& problem : ShownLabelProblems())
                    ADD_FAILURE() << AllLanguages::listLangShort[language] << ", page " << page
                                  << ": " << problem;
            }
            // The controls page's line in each of its states: waiting for a key, a key taken
            // from another action, the default keys back.
            for (const std::string& problem : ControlsPageProblems(*keys))
                ADD_FAILURE() << AllLanguages::listLangShort[language] << ", controls: " << problem;
            desktop->ButtonVsync();
            desktop->ButtonFrameLimit();
            desktop->ButtonAntiAliasing();
        }
    }
}

// The dialogs around a run, each open with its widest numbers, in each language; the free-reward
// dialogs both waiting and ready, and the resume countdown.
TEST_F(LabelsFitTest, EveryDialogOfARunFitsInEveryLanguage) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    world.RunFrame(0.02f);
    Modules::totalKey = 99999;
    Modules::timeSaveMe = 10;  // a price of 1024 keys
    const LocalDateTime stamp = *LocalDateTime::Parse("2026-12-01 10:00:00");
    for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
        Modules::indexLanguage = language;
        for (bool ready : {false, true}) {
            Device::OverrideClock(stamp);
            Modules::SaveNewDateTime("GetKey");
            Modules::SaveNewDateTime("GetSkis");
            if (ready) Device::AdvanceClock(60);
            OpenFirst<MessageSaveMe>(&MessageSaveMe::StartShowMessage);
            OpenFirst<MessageBuyKeys>(&MessageBuyKeys::StartShowMessage);
            OpenFirst<MessagePauseGame>(&MessagePauseGame::ShowMessageBox);
            OpenFirst<MessageRate>(&MessageRate::StartShowMessage);
            OpenFirst<CooldownKey>(&CooldownKey::ShowMessageBox);
            OpenFirst<CooldownSkis>(&CooldownSkis::ShowMessageBox);
            if (Modules::bonusFirstBox) Modules::bonusFirstBox->SetActive(true);
            world.RunFrame(0.02f);
            world.RunFrame(0.02f);
            // The dialogs are up, the free rewards in the state asked for.
            GameObject* status = world.FindObject("Status");
            ASSERT_NE(status, nullptr);
            ASSERT_NE(world.FindObject("OwnedCount"), nullptr);
            EXPECT_EQ(status->GetComponent<Text>()->text,
                      ready ? AllLanguages::menuClickView[language]
                            : AllLanguages::menuPleaseWait[language]);
            for (const std::string& problem : ShownLabelProblems())
                ADD_FAILURE() << AllLanguages::listLangShort[language] << (ready ? ", ready" : "")
                              << ": " << problem;
        }
        // The countdown that resumes the run.
        OpenFirst<MessagePauseGame>(&MessagePauseGame::ButtonCloseClick);
        world.RunFrame(0.02f);
        world.RunFrame(0.02f);
        for (const std::string& problem : ShownLabelProblems())
            ADD_FAILURE() << AllLanguages::listLangShort[language] << ", countdown: " << problem;
        world.Time().timeScale = 1.0f;
    }
    Device::Reset();
}

// The check finds a label that does not fit: a text too long for its box even at the smallest
// size auto-fit may take, and a word wider than a box that does not shrink.
TEST_F(LabelsFitTest, ALabelThatDoesNotFitIsFound) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    ShowIn(0);
    ASSERT_EQ(ShownLabelProblems(), std::vector<std::string>{});
    GameObject* tapToPlay = world.FindObject("TapToPlay");
    ASSERT_NE(tapToPlay, nullptr);
    auto* label = tapToPlay->GetComponent<Text>();
    tapToPlay->GetComponent<LocalizedText>()->SetEnabled(false);
    label->text =
        "Tap anywhere on the screen to start running down the street, jump over the barriers "
        "and collect every coin you can find on the way";
    const std::vector<std::string> tooLong = LabelProblems(*label);
    ASSERT_FALSE(tooLong.empty());
    EXPECT_NE(tooLong[0].find("tall"), std::string::npos) << tooLong[0];

    label->autoFit = false;
    label->text = "Unstoppablestreetrunningchampions";
    const std::vector<std::string> cut = LabelProblems(*label);
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(), [](const std::string& problem) {
        return problem.find("fits only at") != std::string::npos;
    })) << ::testing::PrintToString(cut);

    label->text = "Tap \xEE\x80\x80 to play";  // a private-use character no font draws
    EXPECT_NE(LabelProblems(*label).back().find("no glyph for U+E000"), std::string::npos);
}

}  // namespace
