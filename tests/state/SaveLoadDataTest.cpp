/*
 * Checks how saved values are guarded against editing and copying. A protected save writes the
 * plain value under its key and an enciphered shadow under the key plus "mh"; a protected load
 * deciphers the shadow and returns the value only when both agree, otherwise an empty string. The
 * cipher is a Vigenère over a fixed alphabet, keyed by khoaBiMat, which therefore has to be the
 * same at save and load. All of this runs through static state, so the prefs and the key must be
 * set before the first call.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "state/SaveLoadData.h"

namespace {

// SaveLoadData keeps a static pointer to this world's PlayerPrefs, so TearDown clears it before
// the world dies. The store is declared before the world so that it outlives the prefs bound to
// it.
class SaveLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        prefs.Bind(&store);
        SaveLoadData::UsePrefs(&prefs);
        SaveLoadData::khoaBiMat = "3fa9c";
    }
    void TearDown() override { SaveLoadData::UsePrefs(nullptr); }
    PreferencesStore store;  // in memory
    World world;
};

TEST_F(SaveLoadDataTest, ProtectedValuesReadBackOnlyWithAnIntactShadowAndTheSameKey) {
    SaveLoadData::SaveData("SaveCoin", "123", true);
    EXPECT_EQ(store.GetString("SaveCoin"), "123");
    EXPECT_NE(store.GetString("SaveCoinmh"), "123");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "123");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "123");

    // The stored pair is untouched; only the key differs, so the shadow no longer deciphers to the
    // plain value.
    SaveLoadData::khoaBiMat = "b81e0";  // another device
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    SaveLoadData::khoaBiMat = "3fa9c";

    // Writing straight to the store leaves the old shadow behind, which still deciphers to 123.
    store.SetString("SaveCoin", "999");  // edited by hand
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "999");
    SaveLoadData::SaveData("SaveKey", "4", true);
    // A missing shadow counts like a wrong one, while an unprotected load never looks at it.
    store.DeleteKey("SaveKeymh");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", false), "4");

    SaveLoadData::DeleteVar("SaveCoin");
    EXPECT_FALSE(store.HasKey("SaveCoin"));
    EXPECT_FALSE(store.HasKey("SaveCoinmh"));
}

// Characters outside the alphabet are dropped while enciphering, so the shadow deciphers to a
// shorter text than the plain value and the two can't agree: "min,max 5,10" would come back as
// "min,max5,10".
TEST_F(SaveLoadDataTest, WhatTheAlphabetHoldsRoundTripsAndWhatItLacksNeverLoads) {
    struct Case {
        const char* value;
        bool loads;
    };
    const Case cases[] = {
        {"", false},  // empty reads as absent
        {"001;002;003", true},
        {"-2500", true},
        {"min,max 5,10", false},  // the space is not in the alphabet
        {"5,10", true},
        {"23;12;2026", true},
        {"A00;B01;C02;D03;E04;F05", true},  // longer than the key
        {"x", true},                        // shorter than the key
        {"Straße", false},
    };
    for (const Case& c : cases) {
        SaveLoadData::SaveData("Value", c.value, true);
        EXPECT_EQ(SaveLoadData::LoadData("Value", true), c.loads ? c.value : "") << c.value;
    }
}

// ViTriPhanTuKhoa returns one alphabet position for each character of the text, taken from the
// key. For "abcd" and "x y" the key stretches to "x yx"; the space is skipped without leaving a
// gap, so x, y, x move up and the last slot keeps its 0.
TEST_F(SaveLoadDataTest, TheKeyIsStretchedCyclicallyOrCutToTheTextAndSkipsForeignCharacters) {
    const auto& alphabet = SaveLoadData::banKyTu;
    ASSERT_EQ(alphabet.size(), 67u);
    auto position = [&](char c) {
        for (size_t i = 0; i < alphabet.size(); ++i) {
            if (alphabet[i][0] == c) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcdefg", "xyz"),
              (std::vector<int>{position('x'), position('y'), position('z'), position('x'),
                                position('y'), position('z'), position('x')}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("ab", "xyz"),
              (std::vector<int>{position('x'), position('y')}));
    // A key character outside the alphabet stores nothing; the list ends in zeros.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", "x y"),
              (std::vector<int>{position('x'), position('y'), position('x'), 0}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abc", ""), (std::vector<int>{0, 0, 0}));

    // Deciphering derives the same position list from the key, so even keys that leave zeros in it
    // round-trip. The text is longer than every key here and uses only alphabet characters.
    for (std::string key : {"3fa9c", "q7vmxa", "", "a b"}) {
        std::string encoded = SaveLoadData::MaHoaVigenere("Play;Room-12,x_y.z", key);
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(encoded, key), "Play;Room-12,x_y.z") << key;
    }
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b", "k").size(), 2u);  // the space is dropped
}

TEST_F(SaveLoadDataTest, TheBuiltInKeyIsTheDefaultOfASetting) {
    // Settings are shared by the whole program: cleared here so the default applies, and again at
    // the end so the test's key doesn't reach other tests.
    Settings::Clear();
    SaveLoadData::UseConfiguredKey();
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::defaultKey);
    EXPECT_EQ(SaveLoadData::khoaBiMat.size(), 6u);
    Settings::Set("saveKey", "z9z9z9");
    SaveLoadData::UseConfiguredKey();
    EXPECT_EQ(SaveLoadData::khoaBiMat, "z9z9z9");
    Settings::Clear();
}

TEST_F(SaveLoadDataTest, DeleteAllRemovesEveryKey) {
    SaveLoadData::SaveData("One", "1", true);
    // Written past SaveLoadData, with no shadow, to show that the whole store is emptied and not
    // just protected values.
    store.SetInt("Plain", 3);
    SaveLoadData::DeleteAllVar("ignored");
    EXPECT_FALSE(store.HasKey("One"));
    EXPECT_FALSE(store.HasKey("Plain"));
}

}  // namespace
