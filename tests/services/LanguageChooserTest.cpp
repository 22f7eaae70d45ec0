/*
 * Drives the language chooser through a small world built by hand: a list with one template entry,
 * a title and the chooser component. Showing the chooser fills the list from the shared language
 * tables; clicking an entry carries its index into the module state and the saved settings, where
 * the tests read it back. Those tables and settings are static, so the fixture prepares them
 * before each test and restores them afterwards. Entries are read only after a frame has run,
 * because the old ones leave at its end.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "services/ButtonLanguage.h"
#include "services/MessageListLanguage.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace {

class LanguageChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        prefs.Bind(&store);
        SaveLoadData::UsePrefs(&prefs);
        list = world.CreateObject("List");
        // The template that entries are copied from. The tests look up its children by the names
        // Avatar and Name in each copy.
        GameObject* item = world.CreateObject("Item", list);
        world.CreateObject("Avatar", item)->AddComponent<Image>();
        world.CreateObject("Name", item)->AddComponent<Text>();
        item->AddComponent<ButtonLanguage>();
        chooser = world.CreateObject("Chooser")->AddComponent<MessageListLanguage>();
        chooser->contentList = list;
        chooser->textTitle = world.CreateObject("Title")->AddComponent<Text>();
    }
    void TearDown() override {
        AllLanguages::listSupport.assign(11, true);
        AllLanguages::listIconLang.clear();
        // The preferences come from the fixture's world, which is destroyed after this returns, so
        // the static pointer is dropped while they still exist.
        SaveLoadData::UsePrefs(nullptr);
        Modules::ResetToDefaults();
    }
    std::vector<GameObject*> Entries() {
        world.RunFrame(0.02f);  // entries of an earlier showing go at the end of the frame
        return list->Children();
    }
    // Declared before the world and so destroyed after it: the preferences bound to this store
    // never outlive it.
    PreferencesStore store;
    World world;
    GameObject* list = nullptr;
    MessageListLanguage* chooser = nullptr;
};

TEST_F(LanguageChooserTest, EachSupportedLanguageGetsAnEntryInItsOwnLanguageAndFont) {
    AllLanguages::listSupport[4] = false;  // Spanish hidden
    auto icon = std::make_shared<Sprite>("flagEN", 1, 1, std::vector<uint8_t>(4, 255));
    AllLanguages::listIconLang = {icon};  // fewer icons than languages
    chooser->StartShowMessage();
    std::vector<GameObject*> entries = Entries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(chooser->textTitle->text, AllLanguages::menuLanguage[0]);
    std::vector<int> indices;
    for (GameObject* entry : entries)
        indices.push_back(entry->GetComponent<ButtonLanguage>()->indexLang);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
    // Position 6 holds language 7, since hiding language 4 moves the later entries up by one while
    // their indices stay.
    auto* japanese = entries[6];
    EXPECT_EQ(japanese->FindChild("Name")->GetComponent<Text>()->text, "日本語");
    EXPECT_EQ(japanese->FindChild("Name")->GetComponent<Text>()->font,
              "Noto Sans CJK JP:style=Bold");
    EXPECT_EQ(entries[0]->FindChild("Avatar")->GetComponent<Image>()->sprite, icon);
    // Entries past the icons keep the image of the template they were copied from.
    EXPECT_EQ(entries[1]->FindChild("Avatar")->GetComponent<Image>()->sprite, icon);

    chooser->StartShowMessage();  // shown again: the old entries make way
    EXPECT_EQ(Entries().size(), 10u);
}

TEST_F(LanguageChooserTest, ChoosingSavesTheLanguageEvenWhenItIsTheCurrentOne) {
    SaveLoadData::khoaBiMat = "3fa9c";
    chooser->StartShowMessage();
    std::vector<GameObject*> entries = Entries();
    entries[3]->GetComponent<ButtonLanguage>()->ClickButton();  // German
    EXPECT_EQ(Modules::indexLanguage, 3);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "DE");
    EXPECT_FALSE(chooser->GetGameObject().ActiveSelf());  // no animator: it simply closes

    // With the saved value erased and the index already 3, only a fresh write can bring "DE" back.
    store.DeleteAll();
    chooser->ChangeLanguage(3);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "DE");
}

TEST_F(LanguageChooserTest, AnEntryNamingNoLanguageChangesNothing) {
    chooser->StartShowMessage();
    std::vector<GameObject*> entries = Entries();
    // Valid indices run from 0 to languageCount - 1, so these lie just below, just past and well
    // past the range.
    for (int index : {-1, AllLanguages::languageCount, 20}) {
        entries[0]->GetComponent<ButtonLanguage>()->indexLang = index;
        entries[0]->GetComponent<ButtonLanguage>()->ClickButton();
        EXPECT_EQ(Modules::indexLanguage, 0) << index;
    }
    EXPECT_EQ(AllLanguages::listLanguage.Count(), AllLanguages::languageCount);
}

}  // namespace
