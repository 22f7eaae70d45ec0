// Every page and dialog of the game laid out, in this process, on seven window shapes (the
// 480x800 reference, a taller portrait, three landscapes, an ultra-wide and a tall phone's) in
// each language, checked as the laid-out rects of the canvas: nothing drawn reaches past the
// window's edges, no two boxes side by side overlap, and every label lies inside the box it is
// written on with its text fitting the label at the size it is drawn. WindowSizesScreenshotTest
// looks at the pixels of a few.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameContent.h"
#include "ui/CooldownKey.h"
#include "ui/CooldownSkis.h"
#include "ui/MessageBuyKeys.h"
#include "ui/MessagePauseGame.h"
#include "ui/MessageRate.h"
#include "ui/MessageSaveMe.h"
#include "ui/MessageSetting.h"
#include "ui/NoticeSaveProblem.h"
#include "ui/PageAchievement.h"
#include "ui/PageMainGame.h"
#include "ui/SettingTabs.h"

namespace {

constexpr float slack = 0.5f;  // reference units of rounding allowed at every edge

const glm::ivec2 windows[] = {{480, 800},   {540, 960},   {1280, 720}, {1366, 768},
                              {1920, 1080}, {3440, 1440}, {720, 1600}};

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

std::string Shown(const UiRect& rect) {
    return fmt::format("({:.1f}, {:.1f})..({:.1f}, {:.1f})", rect.min.x, rect.min.y, rect.max.x,
                       rect.max.y);
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
           b.min.y < a.max.y - slack;
}

bool SameRect(const UiRect& a, const UiRect& b) {
    return Inside(a, b) && Inside(b, a);
}

// What an element draws: an image or label that shows (a transparent image only catches
// pointers), active, with an area.
Graphic* DrawnGraphic(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    auto* graphic = object.GetComponent<Graphic>();
    if (!graphic || !graphic->IsActiveAndEnabled() || graphic->color.a <= 0.0f) return nullptr;
    if (auto* label = dynamic_cast<Text*>(graphic); label && label->text.empty()) return nullptr;
    const RectTransform* rect = graphic->Rect();
    if (!rect) return nullptr;
    const glm::vec2 size = rect->CanvasRect().Size();
    return size.x > 0.0f && size.y > 0.0f ? graphic : nullptr;
}

// The nearest object above with a drawn image: the box a label or a button sits on.
const GameObject* BoxAbove(const GameObject& object) {
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) {
        if (auto* image = up->GetComponent<Image>(); image && DrawnGraphic(*up)) return up;
    }
    return nullptr;
}

bool Masked(const GameObject& object) {
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) {
        if (up->GetComponent<Mask>()) return true;
    }
    return false;
}

// A page or dialog brought up as the game brings it up.
struct Page {
    const char* name;
    const char* scene;
    const char* shows;  // the end of the path of an element it draws once open
    std::function<void(World&)> open;
};

template <class T>
T& First(World& world) {
    T* found = world.FindFirstActive<T>();
    if (!found) throw std::runtime_error(std::string("no active ") + T::className);
    return *found;
}

PageMainGame& MainScreen(World& world) {
    return First<PageMainGame>(world);
}

void ShowPlay(World& world) {
    PageMainGame& page = MainScreen(world);
    page.containUIMenu->SetActive(false);
    page.containUIPlay->SetActive(true);
}

void OpenSettingsTab(World& world, int tab) {
    First<MessageSetting>(world).OpenSetting();
    First<SettingTabs>(world).ShowTab(tab);
}

const Page pages[] = {
    {"Loading", "Loading", "LoadingCanvas/BarBack", [](World&) {}},
    {"Menu", "MainGame", "UIMenu/BottomBar/ShopButton", [](World&) {}},
    {"RunHud", "MainGame", "UIPlay/Challenge",
     [](World& world) {
         ShowPlay(world);
         PageMainGame& page = MainScreen(world);
         for (GameObject* panel :
              {page.panelHighScoreNow.Get(), page.panelMissions.Get(), page.panelChallenge.Get()})
             panel->SetActive(true);
     }},
    {"RunTutorial", "MainGame", "UIPlay/GameGuide/ArrowGuide",
     [](World& world) {
         ShowPlay(world);
         MainScreen(world).panelGameGuide->SetActive(true);
     }},
    {"Results", "MainGame", "Page/Panel/PlayButton",
     [](World& world) {
         PageMainGame& page = MainScreen(world);
         page.containAchievement->SetActive(true);
         Modules::scorePlayer = 9999999;
         Modules::coinPlayer = 99999;
         page.containAchievement->GetComponent<PageAchievement>()->CallStart();
     }},
    {"ComingSoon", "MainGame", "ComingSoon/Panel/OkButton",
     [](World& world) { MainScreen(world).ButtonShopClick(); }},
    {"SaveMe", "MainGame", "SaveMe/Box/Panel/SaveButton",
     [](World& world) { First<MessageSaveMe>(world).StartShowMessage(); }},
    {"NotEnoughKeys", "MainGame", "NotEnoughKeys/Box/Panel/Apply",
     [](World& world) { First<MessageBuyKeys>(world).StartShowMessage(); }},
    {"BonusFirst", "MainGame", "BonusFirst/Box/Panel/Close",
     [](World&) { Modules::bonusFirstBox->SetActive(true); }},
    {"Pause", "MainGame", "Pause/Box/Panel/Resume",
     [](World& world) {
         ShowPlay(world);
         First<MessagePauseGame>(world).ShowMessageBox();
     }},
    {"PauseCountdown", "MainGame", "Pause/ResumeCount/StartIn",
     [](World& world) {
         ShowPlay(world);
         First<MessagePauseGame>(world).ShowMessageBox();
         First<MessagePauseGame>(world).ButtonCloseClick();
     }},
    {"Rate", "MainGame", "Rate/Box/Panel/RateButton",
     [](World& world) { First<MessageRate>(world).StartShowMessage(); }},
    {"FreeKeys", "MainGame", "FreeKeys/Box/Panel/ViewButton",
     [](World& world) { MainScreen(world).ButtonKeyMenuClick(); }},
    {"FreeHoverboards", "MainGame", "FreeHoverboards/Box/Panel/ViewButton",
     [](World& world) { MainScreen(world).ButtonSkisMenuClick(); }},
    {"SettingsGame", "MainGame", "GamePage/Music/Value",
     [](World& world) { OpenSettingsTab(world, 0); }},
    {"SettingsSystem", "MainGame", "SystemPage/Vsync/Value",
     [](World& world) { OpenSettingsTab(world, 1); }},
    {"SettingsControls", "MainGame", "KeysPage/KeyJump/Second",
     [](World& world) { OpenSettingsTab(world, 2); }},
    {"LanguageChooser", "MainGame", "LanguageChooser/Box/Panel/Close",
     [](World& world) { First<MessageListLanguage>(world).OpenListLanguage(); }},
    {"SaveProblem", "MainGame", "SaveNotice/Box/Label",
     [](World& world) { First<NoticeSaveProblem>(world).box->SetActive(true); }},
};

class ScreenLayoutTest : public ::testing::TestWithParam<Page> {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        prefs = &world.Services().Get<PlayerPrefs>();
        prefs->Bind(&store);
        SaveLoadData::UsePrefs(prefs);
        LoadGameContent(content);
    }
    void TearDown() override {
        SaveLoadData::UsePrefs(nullptr);
        Modules::ResetToDefaults();
    }

    // Lays the open scene out on a window of `size` pixels, once the dialogs' opening
    // animations have settled.
    void ShowOn(glm::ivec2 size) {
        world.Services().Get<Input>().SetScreenSize(size);
        for (int frame = 0; frame < 30; ++frame) world.RunFrame(0.02f);
    }

    // What is wrong with the open scene as it is laid out on `size`; `shows` (if any) names the
    // end of the path of an element that must be drawn.
    std::vector<std::string> Problems(glm::ivec2 size, const char* shows = nullptr) {
        std::vector<std::string> problems;
        std::vector<const GameObject*> drawn;
        world.ForEachObject([&](const GameObject& object) {
            if (DrawnGraphic(object) && object.GetComponentInParent<Canvas>())
                drawn.push_back(&object);
        });
        const bool open = !shows || std::any_of(drawn.begin(), drawn.end(), [&](auto* object) {
            return PathOf(*object).ends_with(shows);
        });
        if (!open) problems.push_back(std::string("nothing drawn at ") + shows);
        for (const GameObject* object : drawn) {
            const UiRect rect = object->GetComponent<RectTransform>()->CanvasRect();
            const Canvas* canvas = object->GetComponentInParent<Canvas>();
            const UiRect window{{0.0f, 0.0f}, canvas->Size(size)};
            const std::string where = PathOf(*object) + " " + Shown(rect);
            // What a mask holds may scroll out of sight; the mask's own rect is checked.
            if (!Masked(*object) && !Inside(rect, window))
                problems.push_back(where + " reaches past the window " + Shown(window));
            if (auto* label = object->GetComponent<Text>())
                LabelProblems(*label, rect, canvas->ScaleFactor(size), where, problems);
        }
        // Boxes side by side on one parent do not overlap. A backdrop as big as its parent is
        // what the others stand on, a fill lies on a track of the same rect, a box wholly on
        // another stands on it; a label counts by where its text is.
        for (size_t a = 0; a < drawn.size(); ++a) {
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                if (drawn[a]->Parent() != drawn[b]->Parent()) continue;
                if (Backdrop(*drawn[a]) || Backdrop(*drawn[b])) continue;
                // A slider's fill and handle are one control.
                if (drawn[a]->GetComponentInParent<Slider>()) continue;
                const float scale = drawn[a]->GetComponentInParent<Canvas>()->ScaleFactor(size);
                const UiRect first = Footprint(*drawn[a], scale);
                const UiRect second = Footprint(*drawn[b], scale);
                const bool labels =
                    drawn[a]->GetComponent<Text>() || drawn[b]->GetComponent<Text>();
                if (!labels && (Inside(first, second) || Inside(second, first))) continue;
                if (Overlap(first, second))
                    problems.push_back(PathOf(*drawn[a]) + " " + Shown(first) + " overlaps " +
                                       drawn[b]->Name() + " " + Shown(second));
            }
        }
        return problems;
    }

    // Where an element draws: an image its rect, a label the box of its laid-out text, placed in
    // its rect as it is aligned.
    static UiRect Footprint(const GameObject& object, float scale) {
        const UiRect rect = object.GetComponent<RectTransform>()->CanvasRect();
        auto* label = object.GetComponent<Text>();
        if (!label) return rect;
        const glm::vec2 extent = label->Layout(scale).extent;
        const glm::vec2 room = rect.Size() - extent;
        const float x = label->alignH == TextAlignH::left    ? 0.0f
                        : label->alignH == TextAlignH::right ? room.x
                                                             : room.x * 0.5f;
        const float y = label->alignV == TextAlignV::bottom ? 0.0f
                        : label->alignV == TextAlignV::top  ? room.y
                                                            : room.y * 0.5f;
        const glm::vec2 low = rect.min + glm::vec2(x, y);
        return {low, low + extent};
    }

    static bool Backdrop(const GameObject& object) {
        const GameObject* parent = object.Parent();
        const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        const UiRect rect = object.GetComponent<RectTransform>()->CanvasRect();
        return !parentRect || SameRect(rect, parentRect->CanvasRect());
    }

    // A label lies inside the box it is written on, and its text fits it at the size drawn.
    static void LabelProblems(Text& label, const UiRect& rect, float scale,
                              const std::string& where, std::vector<std::string>& problems) {
        if (const GameObject* box = BoxAbove(label.GetGameObject())) {
            const UiRect boxRect = box->GetComponent<RectTransform>()->CanvasRect();
            if (!Inside(rect, boxRect))
                problems.push_back(where + " \"" + label.text + "\" sticks out of " + box->Name() +
                                   " " + Shown(boxRect));
        }
        const LaidOutText& laid = label.Layout(scale);
        const glm::vec2 room = label.Rect()->UnscaledCanvasRect().Size();
        if (laid.extent.x > room.x + slack || laid.extent.y > room.y + slack)
            problems.push_back(fmt::format("{} \"{}\" needs {:.1f}x{:.1f}", where, label.text,
                                           laid.extent.x, laid.extent.y));
    }

    PreferencesStore store;
    World world;
    PlayerPrefs* prefs = nullptr;
    ContentLibrary content{world};
};

TEST_P(ScreenLayoutTest, IsWholeWithoutOverlapsOnEveryWindowShape) {
    if (HasFatalFailure()) return;
    const Page& page = GetParam();
    for (int language = 0; language < AllLanguages::listLanguage.Count(); ++language) {
        for (glm::ivec2 size : windows) {
            // Opened afresh on each window: some pages last a few seconds only (the loading
            // screen, the save-me offer, the countdown).
            Modules::indexLanguage = language;
            ASSERT_TRUE(world.LoadSceneNow(page.scene));
            world.Services().Get<Input>().SetScreenSize(size);
            world.RunFrame(0.02f);
            ASSERT_NO_THROW(page.open(world));
            ShowOn(size);
            for (const std::string& problem : Problems(size, page.shows))
                ADD_FAILURE() << page.name << " in " << AllLanguages::listLangShort[language]
                              << " on " << size.x << "x" << size.y << ": " << problem;
        }
    }
}

// The checks find what they are for: a button pushed past the window's edge, a label out of
// its box, two buttons on one another, a text too long for its label.
TEST_F(ScreenLayoutTest, FindsWhatIsCutOverlappingOrOutOfItsBox) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.LoadSceneNow("MainGame"));
    ShowOn({480, 800});
    ASSERT_EQ(Problems({480, 800}), std::vector<std::string>{});
    auto rectOf = [&](const char* name) {
        GameObject* object = world.FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<RectTransform>() : nullptr;
    };
    auto found = [&](const char* what) {
        ShowOn({480, 800});
        const std::vector<std::string> problems = Problems({480, 800});
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(what) != std::string::npos;
        });
    };
    RectTransform* settings = rectOf("SettingButton");
    ASSERT_NE(settings, nullptr);
    settings->anchoredPosition.x += 30.0f;
    EXPECT_TRUE(found("SettingButton (")) << "past the edge";
    EXPECT_TRUE(found("reaches past the window"));
    settings->anchoredPosition.x -= 30.0f;

    RectTransform* language = rectOf("LanguageButton");
    ASSERT_NE(language, nullptr);
    language->anchoredPosition.x -= 60.0f;
    EXPECT_TRUE(found("overlaps"));
    language->anchoredPosition.x += 60.0f;

    RectTransform* tap = rectOf("TapToPlay");
    ASSERT_NE(tap, nullptr);
    tap->sizeDelta.x = 40.0f;
    auto* label = tap->GetGameObject().GetComponent<Text>();
    label->autoFit = false;
    EXPECT_TRUE(found("needs"));
    tap->sizeDelta.x = 420.0f;

    GameObject* share = world.FindObject("ShareButton");
    ASSERT_NE(share, nullptr);
    ASSERT_FALSE(share->Children().empty());
    share->Children()[0]->GetComponent<RectTransform>()->anchoredPosition.y -= 30.0f;
    EXPECT_TRUE(found("sticks out of ShareButton"));
}

INSTANTIATE_TEST_SUITE_P(EveryPage, ScreenLayoutTest, ::testing::ValuesIn(pages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
