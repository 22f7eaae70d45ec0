// The saved game: every key of the preferences store, the save operations and the start-up
// load. Texts go through SaveLoadData with protection; numbers are written in decimal and read
// back with IntParseFast.
#include <algorithm>

#include "online/GetCountryPlayer.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace {

// Every text saved here must use only characters of the save alphabet. The encoder drops others,
// so the shadow no longer decodes to the stored text and the next load returns the fallback. Each
// call also commits the store, so three saves in a row are three commits.
void SaveText(std::string_view key, std::string_view text) {
    SaveLoadData::SaveData(key, text, true);
}

void SaveNumber(std::string_view key, int value) {
    SaveText(key, std::to_string(value));
}

// Absent, failing its shadow check and saved as an empty text all look the same here: each gives
// the fallback.
std::string LoadText(std::string_view key, std::string_view fallback) {
    std::string text = SaveLoadData::LoadData(key, true);
    return text.empty() ? std::string(fallback) : text;
}

// The fallback is text because it goes through the same parser as a stored value.
int LoadNumber(std::string_view key, std::string_view fallback) {
    return Modules::IntParseFast(LoadText(key, fallback));
}

// {"001", "004"} becomes "001;004". Parts are not escaped, so one that holds a ";" would come back
// as two. An empty list gives an empty text, which LoadText later replaces with its fallback.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) joined += ';';
        joined += parts[i];
    }
    return joined;
}

// Copies each part into its own string, so the result does not depend on the lifetime of the text
// passed in.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    for (std::string_view part : FieldText::Split(text, ';')) parts.emplace_back(part);
    return parts;
}

// Part `index` of a ";"-joined record read as a number; a missing part reads as 0.
int NumberAt(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? Modules::IntParseFast(parts[index]) : 0;
}

// A position kept in thousandths, with a leading "-" when negative.
void SavePoint(std::string_view key, float point) {
    // 12.3456 is stored as "12346"; anything finer than a thousandth is lost. The product is taken
    // in double so that it is not rounded to float precision before the rounding to a whole
    // number.
    SaveNumber(key, Mathf::RoundToInt(static_cast<double>(point) * 1000.0));
}

// The sign is taken off before parsing and put back after: "-12345" is parsed as 12345 and
// returned as -12.345. A missing point reads as 0.
float LoadPoint(std::string_view key) {
    std::string text = LoadText(key, "0");
    if (!text.empty() && text.front() == '-') {
        std::erase(text, '-');
        return -static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
    }
    return static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// These words are the ends of stored keys, so renaming one orphans the dates already saved. Their
// order must match the fields in DateTimeField, which is indexed by the same number.
const char* const dateTimeParts[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

// Returns a pointer into the caller's time, for reading or writing. The part must be 0 to 5; it is
// not checked.
int* DateTimeField(LocalDateTime& time, int part) {
    int* fields[] = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    return fields[part];
}

// Chooses the language from the device when the player has not chosen one yet. Returns whether
// it did (the settings are then saved, once they have been read).
bool ChooseLanguageFromDevice() {
    std::string code = GetCountryPlayer::ToCountryCode(Device::Language());
    int index = AllLanguages::listLangShort.IndexOf(code);
    const auto& supported = AllLanguages::listSupport;
    // The support table is a separate list from the short codes, so the index is checked against
    // its size as well before it is used there.
    if (index < 0 || static_cast<size_t>(index) >= supported.size() || !supported[index]) {
        return false;
    }
    Modules::indexLanguage = index;
    Modules::autoCheckLang = 0;
    // Stores only the flag that stops the device from being asked again. The language itself is
    // written later by SaveSettingValue, which LoadDataSave calls once the other settings are in
    // memory.
    Modules::SaveCheckLanguage();
    return true;
}

// An unknown code falls back to the first language in the list. When the language found is not
// supported, indexLanguage keeps the value it had, and LoadDataSave then raises a negative one to
// 0.
void LoadSavedLanguage() {
    int index = AllLanguages::listLangShort.IndexOf(LoadText("SaveSetLanguage", "EN"));
    if (index < 0) index = 0;
    const auto& supported = AllLanguages::listSupport;
    if (static_cast<size_t>(index) < supported.size() && supported[index]) {
        Modules::indexLanguage = index;
    }
}

void CheckNewDay() {
    std::vector<std::string> oldDay = SplitList(LoadText("SaveOldDay", "1;1;2000"));
    LocalDateTime today = Device::Now();
    // Any difference counts as a new day, including a clock set back. A record with missing parts
    // reads them as 0, which matches no real date, so it counts as a new day too.
    bool sameDay = NumberAt(oldDay, 0) == today.day && NumberAt(oldDay, 1) == today.month &&
                   NumberAt(oldDay, 2) == today.year;
    Modules::newMissions = !sameDay;
    Modules::newChallenge = !sameDay;
    if (sameDay) return;
    SaveText("SaveOldDay", std::to_string(today.day) + ";" + std::to_string(today.month) + ";" +
                               std::to_string(today.year));
    // The same amount as the default LoadDataSave uses for "SaveCheckInviteFB"; change the two
    // together.
    Modules::coinMaxInvite = 5000;
    Modules::SaveCheckInviteFB();
}

}  // namespace

// ---- save operations ---------------------------------------------------------------------------

void Modules::SaveScore() {
    // The record is kept in whole points: 1234.6 is stored as 1235, and after a restart a run must
    // score above 1235 to beat it.
    SaveNumber("SaveScore", Mathf::RoundToInt(totalScore));
}
void Modules::SaveCoin() {
    // The key is repeated in LoadDataSave, as for the other values below. If only one side is
    // renamed, saving still works but the next start loads the default.
    SaveNumber("SaveCoin", totalCoin);
}
void Modules::SaveKey() {
    SaveNumber("SaveKey", totalKey);
}
void Modules::SaveSkis() {
    SaveNumber("SaveSkis", totalSkis);
}
void Modules::SaveHeadStart() {
    SaveNumber("SaveHeadStart", totalHeadStart);
}
void Modules::SaveScoreBooster() {
    SaveNumber("SaveScoreBooster", totalScoreBooster);
}
void Modules::SaveBodyHero() {
    // Codes such as "001" are stored as text because a number would lose the leading zeros.
    SaveText("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    SaveText("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelPower() {
    SaveNumber("SaveLevelPower", levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    SaveNumber("SaveLevelMagnet", levelUpgradeMagnet);
}
void Modules::SaveLevelRocket() {
    SaveNumber("SaveLevelRocket", levelUpgradeRocket);
}
void Modules::SaveLevelXPoint() {
    SaveNumber("SaveLevelXPoint", levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    SaveNumber("SaveLevelCable", levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    SaveNumber("SaveLevelSkis", levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    SaveText("SaveHeroUnlock", Join(listHeroUnlock));
}
void Modules::SaveListSkisUnlock() {
    // Rewrites the whole list as it stands. Duplicates are not removed here; ShowBonusFirst checks
    // for the code before adding it.
    SaveText("SaveSkisUnlock", Join(listSkisUnlock));
}
void Modules::SaveBonusFacebook() {
    SaveText("SaveBonusFacebook", bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    // 1 lets the next start try the device's language, 0 makes it go straight to the saved one.
    SaveNumber("SaveCheckLanguage", autoCheckLang);
}

// Writes eight values from the current fields, so a change to one setting also stores the others
// as they are in memory. indexLanguage must be a valid index, since it is used without a check.
// The language is stored as its short code, so reordering the language list does not change a
// player's choice.
void Modules::SaveSettingValue() {
    SaveText("SaveSetLanguage", AllLanguages::listLangShort[indexLanguage]);
    SaveNumber("SaveSetVolumeBG", volumeBackground);
    SaveNumber("SaveSetVolumeAT", volumeAction);
    SaveNumber("SaveReducedEffect", reducedEffect);
    SaveNumber("SaveSkyEffect", skyEffect);
    SaveNumber("SaveSensitivity", valueSensitivity);
    SaveNumber("SaveCountryEnemy", countryEnemy);
    SaveNumber("SaveCurvedWorld", curvedWorld);
}

void Modules::SaveRateGame() {
    SaveNumber("SaveRateGame", clickRate);
}
void Modules::SaveCheckInviteFB() {
    SaveNumber("SaveCheckInviteFB", coinMaxInvite);
}
void Modules::SaveIndexTypeTerrain() {
    // Together with the run index, the run point and the terrain codes this describes one saved
    // track. LoadDataSave drops those four keys as a set when the version changes, so a new key of
    // the set belongs in that list too.
    SaveNumber("SaveIndexTypeTerrain", indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    SaveNumber("SaveIndexRunTerrain", indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SavePoint("SavePointRunTerrain", pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    SavePoint("SavePointHeroTerrain", pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    SaveText("SaveCodeRunTerrain", listCodeTerrain);
}
void Modules::SaveGameGuide() {
    SaveText("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    SaveText("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    SaveText("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    SaveText("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    SaveText("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveNetworkNamePlay() {
    SaveText("NetworkNamePlay", namePlayOnline);
}
void Modules::SaveNetworkNameRoom() {
    SaveText("NetworkNameRoom", nameRoomOnline);
}

void Modules::SaveBonusWinFirst() {
    // The three numbers are read back by position, so "1;0;4" means bonusFirst 1, bonusWin 0 and
    // totalWin 4. A new number can only go at the end without shifting those already saved.
    SaveText("SaveBonusWinFirst", std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) +
                                      ";" + std::to_string(totalWin));
}

// The argument is a key prefix: "Gift" writes "GiftYear" to "GiftSecond". The parts go to the
// store as plain integers, without a shadow, and are committed once after the loop.
void Modules::SaveNewDateTime(std::string firstSave) {
    LocalDateTime now = Device::Now();
    for (int part = 0; part < 6; ++part) {
        SaveLoadData::Prefs().SetInt(firstSave + dateTimeParts[part], *DateTimeField(now, part));
    }
    SaveLoadData::Prefs().Save();
}

// A part never stored takes its value from the present moment, so a date that was never saved
// reads as now and no time seems to have passed. The clock is read once, so the defaults all
// belong to the same second.
LocalDateTime Modules::LoadOldDateTime(std::string firstSave) {
    LocalDateTime now = Device::Now();
    LocalDateTime stored = now;
    for (int part = 0; part < 6; ++part) {
        *DateTimeField(stored, part) = SaveLoadData::Prefs().GetInt(firstSave + dateTimeParts[part],
                                                                    *DateTimeField(now, part));
    }
    return stored;
}

// ---- the start-up load --------------------------------------------------------------------------

void Modules::LoadDataSave() {
    // 1. Protected values verify only with this device's key.
    SaveLoadData::khoaBiMat = Device::UniqueIdentifier().substr(0, 5);

    // 2-4. Wallet, inventory, runner and board, upgrades, unlocks, the login bonus.
    totalScore =
        static_cast<float>(LoadNumber("SaveScore", std::to_string(Mathf::RoundToInt(totalScore))));
    totalCoin = LoadNumber("SaveCoin", "0");
    totalKey = LoadNumber("SaveKey", "0");
    // A new player starts with 5 of these and 3 head starts. A saved count that fails its shadow
    // check gives the same amounts.
    totalSkis = LoadNumber("SaveSkis", "5");
    totalHeadStart = LoadNumber("SaveHeadStart", "3");
    totalScoreBooster = LoadNumber("SaveScoreBooster", "0");
    codeHeroUse = LoadText("SaveBodyHero", "001");
    codeSkisUse = LoadText("SaveSkisHero", "001");
    levelUpgradeRocket = LoadNumber("SaveLevelRocket", "0");
    levelUpgradePower = LoadNumber("SaveLevelPower", "0");
    levelUpgradeMagnet = LoadNumber("SaveLevelMagnet", "0");
    levelUpgradeXPoint = LoadNumber("SaveLevelXPoint", "0");
    levelUpgradeCable = LoadNumber("SaveLevelCable", "0");
    levelUpgradeSkis = LoadNumber("SaveLevelSkis", "0");
    // The defaults here match those of codeHeroUse and codeSkisUse, so a new player owns the
    // runner and board in use.
    listHeroUnlock = SplitList(LoadText("SaveHeroUnlock", "001"));
    listSkisUnlock = SplitList(LoadText("SaveSkisUnlock", "001"));
    bonusFacebook = LoadText("SaveBonusFacebook", "No");

    // 5. The language: from the device the first time, else the one saved.
    autoCheckLang = LoadNumber("SaveCheckLanguage", "1");
    // When the device's language is not supported the flag stays 1, so the device is asked again
    // at the next start and the saved language, or "EN", is used until then.
    bool choseFromDevice = autoCheckLang == 1 && ChooseLanguageFromDevice();
    if (!choseFromDevice) LoadSavedLanguage();
    // Must come before the no-name text below, which uses the value as an index.
    if (indexLanguage < 0) indexLanguage = 0;

    // 6. A player without a name shows the no-name text.
    if (fbName == "Null") fbName = AllLanguages::topNoName[indexLanguage];

    // 7. Settings. A language just chosen from the device is saved only now, with the settings
    // read, so that saving it keeps the player's music, sound and other choices.
    volumeBackground = LoadNumber("SaveSetVolumeBG", "1");
    volumeAction = LoadNumber("SaveSetVolumeAT", "1");
    reducedEffect = LoadNumber("SaveReducedEffect", "0");
    valueSensitivity = LoadNumber("SaveSensitivity", "60");
    countryEnemy = LoadNumber("SaveCountryEnemy", "1");
    curvedWorld = LoadNumber("SaveCurvedWorld", "1");
    clickRate = LoadNumber("SaveRateGame", "0");
    coinMaxInvite = LoadNumber("SaveCheckInviteFB", "5000");
    if (choseFromDevice) SaveSettingValue();

    // 8. A new layout of the saved data drops the saved track (the runner's point stays).
    if (SaveLoadData::Prefs().GetInt("SaveVersionCode", 0) != versionCode) {
        // Written without a commit of its own; the first DeleteVar below commits it. The whole
        // step has to precede the track loads that follow, so that they find the keys gone and
        // take their defaults.
        SaveLoadData::Prefs().SetInt("SaveVersionCode", versionCode);
        for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain",
                                "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
            SaveLoadData::DeleteVar(key);
        }
    }

    // 9-10. Track progress and the tutorial.
    indexTypeTerrain = LoadNumber("SaveIndexTypeTerrain", "0");
    indexRunTerrain = LoadNumber("SaveIndexRunTerrain", "0");
    pointRunTerrain = LoadPoint("SavePointRunTerrain");
    pointHeroTerrain = LoadPoint("SavePointHeroTerrain");
    listCodeTerrain = LoadText("SaveCodeRunTerrain", "");
    // "YES" is the value ResetGame tests for, so a new player gets the tutorial.
    gameGuide = LoadText("SaveGameGuide", "YES");

    // 11. A new day releases new missions and challenges and refills the invitation budget.
    CheckNewDay();

    // 12-14. Missions and challenges, online names, welcome bonus and rival wins.
    dataMissionsUse = LoadText("SaveDataMissions", "");
    dataChallengeUse = LoadText("SaveDataChallenge", "");
    dataMissionsOld = LoadText("SaveDataMissionsOld", "");
    dataChallengeOld = LoadText("SaveDataChallengeOld", "");
    namePlayOnline = WithoutSpaces(LoadText("NetworkNamePlay", ""));
    // The drawn name is only in memory. Until SaveNetworkNamePlay stores one, each start draws
    // again.
    if (namePlayOnline.empty()) namePlayOnline = "Play" + std::to_string(Random::Range(0, 1000));
    nameRoomOnline = WithoutSpaces(LoadText("NetworkNameRoom", ""));
    if (nameRoomOnline.empty()) nameRoomOnline = "Room" + std::to_string(Random::Range(0, 1000));
    std::vector<std::string> winFirst = SplitList(LoadText("SaveBonusWinFirst", "0;0;0"));
    bonusFirst = NumberAt(winFirst, 0);
    bonusWin = NumberAt(winFirst, 1);
    totalWin = NumberAt(winFirst, 2);
}
