/*
 * Gives the static fields of Modules, which the whole game shares, a by-name interface and two
 * ways to be set in bulk. Reflect pairs each listed field with a string, and Methods does the same
 * for callable functions; the console uses both. A snapshot taken through Reflect during static
 * initialization holds the initial values, and ResetToDefaults writes them back.
 * ApplyBuildSettings then lays the server addresses over those initial values, so it has to run
 * again after a reset. GetTimeItemUse works out item durations from the current fields.
 */
#include "state/Modules.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/store/Settings.h"
#include "services/AllLanguages.h"

namespace {

// The initial values, kept before anything can change them: defined after the fields (they
// come in through the header), so they are initialized after them.
const Reflection::Snapshot defaults(&Modules::Reflect);

// Joins the two parts as they are, without adding or removing a slash. The path must begin with
// one and the host should not end with one, or the result has two in a row.
std::string WithHost(const std::string& host, const char* path) {
    return host + path;
}

}  // namespace

// The one list behind both the snapshot and the console. A field missing here keeps its value
// through ResetToDefaults and cannot be reached by name. The first visit happens while static
// objects are being initialized, before main, so nothing in this function may depend on a World, a
// service or a loaded setting. The strings are what callers use, so odd spellings such as
// "runAffterDownBonus" have to change on every side at once or stay.
void Modules::Reflect(FieldVisitor& v) {
    v.Field("versionCode", versionCode);
    v.Field("totalCoin", totalCoin);
    v.Field("totalKey", totalKey);
    v.Field("totalScore", totalScore);
    v.Field("totalSkis", totalSkis);
    v.Field("totalScoreBooster", totalScoreBooster);
    v.Field("totalHeadStart", totalHeadStart);
    v.Field("codeHeroUse", codeHeroUse);
    v.Field("codeSkisUse", codeSkisUse);
    v.Field("listHeroUnlock", listHeroUnlock);
    v.Field("listSkisUnlock", listSkisUnlock);
    // Six upgrade levels start here, one for each item with a duration range. GetTimeItemUse pairs
    // each with the timeUse field of the same ending: levelUpgradeMagnet goes with timeUseMagnet.
    v.Field("levelUpgradePower", levelUpgradePower);
    v.Field("levelUpgradeMagnet", levelUpgradeMagnet);
    v.Field("levelUpgradeRocket", levelUpgradeRocket);
    v.Field("levelUpgradeXPoint", levelUpgradeXPoint);
    v.Field("levelUpgradeCable", levelUpgradeCable);
    v.Field("levelUpgradeSkis", levelUpgradeSkis);
    v.Field("bonusFirst", bonusFirst);
    v.Field("bonusWin", bonusWin);
    v.Field("totalWin", totalWin);
    v.Field("bonusFacebook", bonusFacebook);
    v.Field("coinMaxInvite", coinMaxInvite);
    v.Field("gameGuide", gameGuide);
    v.Field("maxLevelItem", maxLevelItem);
    // One step shared by all six upgradable items, so changing it lengthens or shortens each of
    // them at every level above 0.
    v.Field("timeAddPerLevel", timeAddPerLevel);
    v.Field("maxHoverboard", maxHoverboard);
    v.Field("maxHeadstart", maxHeadstart);
    v.Field("maxScorebooster", maxScorebooster);
    v.Field("coinBonusInvite", coinBonusInvite);
    v.Field("codeSkisReward", codeSkisReward);
    v.Field("codeHeroReward", codeHeroReward);
    v.Field("numberSkisBonus", numberSkisBonus);
    v.Field("numberKeyBonus", numberKeyBonus);
    v.Field("timeShowInterstitial", timeShowInterstitial);
    // The six timeUse fields hold two numbers each, the two ends of a duration range at level 0.
    // Upgrades do not change these fields; GetTimeItemUse adds the bonus to a copy.
    v.Field("timeUseSkis", timeUseSkis);
    v.Field("timeUsePower", timeUsePower);
    v.Field("timeUseMagnet", timeUseMagnet);
    v.Field("timeUseRocket", timeUseRocket);
    v.Field("timeUseXPoint", timeUseXPoint);
    v.Field("timeUseCable", timeUseCable);
    v.Field("statusGame", statusGame);
    v.Field("startBonusRoad", startBonusRoad);
    v.Field("speedGame", speedGame);
    v.Field("maxSpeedGame", maxSpeedGame);
    v.Field("moreSpeedAni", moreSpeedAni);
    v.Field("maxSpeedAni", maxSpeedAni);
    v.Field("speedAddMoreUse", speedAddMoreUse);
    v.Field("speedAddUseRocket", speedAddUseRocket);
    v.Field("speedSlowCollider", speedSlowCollider);
    v.Field("coinPlayer", coinPlayer);
    v.Field("scorePlayer", scorePlayer);
    v.Field("xPointPlayer", xPointPlayer);
    v.Field("numberXpoint", numberXpoint);
    v.Field("timeSaveMe", timeSaveMe);
    v.Field("totalMysteryBox", totalMysteryBox);
    v.Field("showScorePlay", showScorePlay);
    v.Field("autoTapPlay", autoTapPlay);
    v.Field("nextPageOpenBox", nextPageOpenBox);
    v.Field("distanceEnemy", distanceEnemy);
    v.Field("timeFarEnemy", timeFarEnemy);
    v.Field("runAffterDownBonus", runAffterDownBonus);
    v.Field("runGameOverEffect", runGameOverEffect);
    v.Field("getPointFirst", getPointFirst);
    v.Field("startViewOnline", startViewOnline);
    v.Field("stepGuide", stepGuide);
    v.Field("totalScoreNow", totalScoreNow);
    v.Field("oldTypeMessage", oldTypeMessage);
    v.Field("runTimeShowInterstitial", runTimeShowInterstitial);
    v.Field("interstitialsRequested", interstitialsRequested);
    v.Field("useSkis", useSkis);
    v.Field("usePower", usePower);
    v.Field("useMagnet", useMagnet);
    v.Field("useRocket", useRocket);
    v.Field("useJumper", useJumper);
    v.Field("useXPoint", useXPoint);
    v.Field("useCable", useCable);
    v.Field("useBonus", useBonus);
    v.Field("allowUseHoverbike", allowUseHoverbike);
    // The only entry with a third argument, which gives the visitor AllLanguages::indices together
    // with the value.
    v.Field("indexLanguage", indexLanguage, AllLanguages::indices);
    v.Field("autoCheckLang", autoCheckLang);
    v.Field("volumeBackground", volumeBackground);
    v.Field("volumeAction", volumeAction);
    v.Field("reducedEffect", reducedEffect);
    v.Field("skyEffect", skyEffect);
    v.Field("valueSensitivity", valueSensitivity);
    v.Field("countryEnemy", countryEnemy);
    v.Field("curvedWorld", curvedWorld);
    v.Field("clickRate", clickRate);
    // LoadDataGame::Awake overwrites this from the preferences and then raises it, up to
    // LoadDataGame::maxUseGame. The first launch is recognised by the stored number, so setting
    // this field alone does not bring the first-launch steps back.
    v.Field("totalUseGame", totalUseGame);
    v.Field("indexTypeTerrain", indexTypeTerrain);
    v.Field("indexRunTerrain", indexRunTerrain);
    v.Field("pointRunTerrain", pointRunTerrain);
    v.Field("pointHeroTerrain", pointHeroTerrain);
    v.Field("listCodeTerrain", listCodeTerrain);
    v.Field("fbID", fbID);
    v.Field("fbName", fbName);
    v.Field("fbLinkAvatar", fbLinkAvatar);
    v.Field("fbMyAvatar", fbMyAvatar);
    v.Field("fbEnemyAvatar", fbEnemyAvatar);
    v.Field("fbAvatarEnemy", fbAvatarEnemy);
    v.Field("fbNameEnemy", fbNameEnemy);
    v.Field("fbHighScore", fbHighScore);
    v.Field("namePlayOnline", namePlayOnline);
    v.Field("nameRoomOnline", nameRoomOnline);
    v.Field("winNow", winNow);
    v.Field("loseNow", loseNow);
    v.Field("failNow", failNow);
    // This and the other link fields, except linkStoreGame, are written by ApplyBuildSettings. The
    // snapshot is older than that call, so a reset puts back what they held before any setting was
    // read.
    v.Field("linkPost", linkPost);
    v.Field("linkGet", linkGet);
    v.Field("linkGetCountry", linkGetCountry);
    v.Field("linkGetDataMultiplayer", linkGetDataMultiplayer);
    v.Field("linkGetMissions", linkGetMissions);
    v.Field("linkGetChallenge", linkGetChallenge);
    v.Field("requestTime", requestTime);
    v.Field("maxTime", maxTime);
    v.Field("linkStoreGame", linkStoreGame);
    v.Field("linkIconGame", linkIconGame);
    v.Field("linkPrivacyPolicy", linkPrivacyPolicy);
    v.Field("linkChange", linkChange);
    v.Field("itemBonusViewAds", itemBonusViewAds);
    v.Field("newMissions", newMissions);
    v.Field("newChallenge", newChallenge);
    v.Field("autoGetMissions", autoGetMissions);
    v.Field("autoGetChallenge", autoGetChallenge);
    v.Field("dataMissionsUse", dataMissionsUse);
    v.Field("dataChallengeUse", dataChallengeUse);
    v.Field("dataMissionsNew", dataMissionsNew);
    v.Field("dataChallengeNew", dataChallengeNew);
    v.Field("dataMissionsOld", dataMissionsOld);
    v.Field("dataChallengeOld", dataChallengeOld);
    v.Field("indexItemMissions", indexItemMissions);
    v.Field("totalItemMissions", totalItemMissions);
    v.Field("runItemMissions", runItemMissions);
    v.Field("indexBonusMissions", indexBonusMissions);
    v.Field("totalBonusMissions", totalBonusMissions);
    v.Field("listTextRequire", listTextRequire);
    v.Field("listMissions", listMissions);
    v.Field("listChallenge", listChallenge);
    v.Field("listTextColect", listTextColect);
    v.Field("indexBonusChallenge", indexBonusChallenge);
    v.Field("totalBonusChallenge", totalBonusChallenge);
    v.Field("audioSource", audioSource);
    v.Field("maxPitchCoin", maxPitchCoin);
    v.Field("minPitchCoin", minPitchCoin);
    v.Field("pitchCoin", pitchCoin);
    v.Field("numChangePith", numChangePith);
    v.Field("oldTime", oldTime);
    v.Field("oldTimePlayCoin", oldTimePlayCoin);
    // From here to audioPoFar there are 24 clip fields, as many as SoundBank lists for the game.
    // The spelling "audioBackgrond" is also the clip's name in SoundBank, so correcting it on one
    // side alone would break the match.
    v.Field("audioBackgrond", audioBackgrond);
    v.Field("audioRoadBonus", audioRoadBonus);
    v.Field("audioButton", audioButton);
    v.Field("audioTapPlay", audioTapPlay);
    v.Field("audioOpenBox", audioOpenBox);
    v.Field("audioSwipeMove", audioSwipeMove);
    v.Field("audioSwipeUp", audioSwipeUp);
    v.Field("audioSwipeDown", audioSwipeDown);
    v.Field("audioUpSkis", audioUpSkis);
    v.Field("audioCollider", audioCollider);
    v.Field("audioColliderDie", audioColliderDie);
    v.Field("audioSurprise", audioSurprise);
    v.Field("audioShowMessage", audioShowMessage);
    v.Field("audioRocket", audioRocket);
    v.Field("audioCable", audioCable);
    v.Field("audioTrapoline", audioTrapoline);
    v.Field("audioBrokenGlass", audioBrokenGlass);
    v.Field("audioParReborn", audioParReborn);
    v.Field("audioParColSkis", audioParColSkis);
    v.Field("audioBonusText", audioBonusText);
    v.Field("audioEatBonusBox", audioEatBonusBox);
    v.Field("audioPoStart", audioPoStart);
    v.Field("audioPoNear", audioPoNear);
    v.Field("audioPoFar", audioPoFar);
    v.Field("listIconItem", listIconItem);
    v.Field("listIconBonus", listIconBonus);
    v.Field("iconHeadStart", iconHeadStart);
    v.Field("iconScoreBooster", iconScoreBooster);
    v.Field("iconAvatarNull", iconAvatarNull);
    v.Field("mainCharacter", mainCharacter);
    v.Field("itemSkis", itemSkis);
    v.Field("itemShoeLeft", itemShoeLeft);
    v.Field("itemShoeRight", itemShoeRight);
    v.Field("itemMagnet", itemMagnet);
    v.Field("itemRocket", itemRocket);
    v.Field("itemCable", itemCable);
    v.Field("textCoinPlay", textCoinPlay);
    v.Field("textScorePlay", textScorePlay);
    v.Field("textXPointPlay", textXPointPlay);
    v.Field("textHighScore", textHighScore);
    v.Field("panelShowEatItemsLeft", panelShowEatItemsLeft);
    v.Field("panelShowEatItemsRight", panelShowEatItemsRight);
    v.Field("panelEffectAddPoint", panelEffectAddPoint);
    v.Field("panelHighScoreNow", panelHighScoreNow);
    v.Field("panelViewEnemy", panelViewEnemy);
    v.Field("panelGameGuide", panelGameGuide);
    v.Field("panelMissions", panelMissions);
    v.Field("panelChallenge", panelChallenge);
    v.Field("panelBonus", panelBonus);
    v.Field("panelCrackGlass", panelCrackGlass);
    v.Field("panelBGEffectBonus", panelBGEffectBonus);
    v.Field("panelTextEffectBonus", panelTextEffectBonus);
    v.Field("panelTextEffectWinLose", panelTextEffectWinLose);
    v.Field("parentResultOnline", parentResultOnline);
    v.Field("panelFakeCity", panelFakeCity);
    v.Field("containMesItems", containMesItems);
    v.Field("containButtonBuy", containButtonBuy);
    v.Field("containEffectAddPoint", containEffectAddPoint);
    v.Field("mesSaveMeBox", mesSaveMeBox);
    v.Field("mesNotEnoughKey", mesNotEnoughKey);
    v.Field("bonusFirstBox", bonusFirstBox);
    v.Field("resultOnlineBox", resultOnlineBox);
    v.Field("containMainGame", containMainGame);
    v.Field("containHeroConstruct", containHeroConstruct);
    v.Field("containAchievement", containAchievement);
    v.Field("containShopItem", containShopItem);
    v.Field("containHighScore", containHighScore);
    v.Field("containOpenBox", containOpenBox);
    v.Field("parReborn", parReborn);
    v.Field("parSkisCollider", parSkisCollider);
    v.Field("parSpeedFly", parSpeedFly);
    // Published by LoadDataGame::Awake from its own field of the same name. Like the two pools, it
    // refers to an object of a scene, so it has to be set anew after a reset.
    v.Field("listResources", listResources);
    // LoadController::CallStart sets this and poolOthers before it schedules the building, so both
    // are in place by the time the pool starts its work.
    v.Field("poolTerrains", poolTerrains);
    v.Field("swipeInput", swipeInput);
    v.Field("poolOthers", poolOthers);
    v.Field("facebookController", facebookController);
    v.Field("listHeroUse", listHeroUse);
    v.Field("listSkisUse", listSkisUse);
    v.Field("rangeReborn", rangeReborn);
    v.Field("rangeRunObj", rangeRunObj);
    v.Field("rangeShowCoin", rangeShowCoin);
    v.Field("rangeTakeOff", rangeTakeOff);
    v.Field("rangeHireBack", rangeHireBack);
    v.Field("timeShowChest", timeShowChest);
    v.Field("KTCScenes", KTCScenes);
    v.Field("colorListLine", colorListLine);
}

// The table is built on the first call and the same object is returned afterwards. The language
// makes that first construction happen once even if several threads arrive together. Returning a
// reference matters: GameSetup::Register hands the console the table's address, which a temporary
// could not provide.
const StaticMethodTable& Modules::Methods() {
    // The lambda fills a local table and returns it whole, so the static one can be const and does
    // not change once a caller has seen it.
    static const StaticMethodTable table = [] {
        StaticMethodTable t;
        // Callable by name, while ApplyBuildSettings is not in this table. A reset made through
        // the table therefore leaves the links at their initial values until code applies the
        // build settings again.
        t.Add("ResetToDefaults", &Modules::ResetToDefaults);
        // Functions of different shapes share the table: this one takes an item kind and returns
        // two numbers, while ResetToDefaults takes and returns nothing. Changing a signature
        // changes what a caller by name has to pass.
        t.Add("GetTimeItemUse", &Modules::GetTimeItemUse);
        t.Add("LoadDataSave", &Modules::LoadDataSave);
        t.Add("SaveScore", &Modules::SaveScore);
        t.Add("SaveCoin", &Modules::SaveCoin);
        t.Add("SaveKey", &Modules::SaveKey);
        t.Add("SaveSkis", &Modules::SaveSkis);
        t.Add("SaveHeadStart", &Modules::SaveHeadStart);
        t.Add("SaveScoreBooster", &Modules::SaveScoreBooster);
        t.Add("SaveBodyHero", &Modules::SaveBodyHero);
        t.Add("SaveSkisHero", &Modules::SaveSkisHero);
        t.Add("SaveLevelPower", &Modules::SaveLevelPower);
        t.Add("SaveLevelMagnet", &Modules::SaveLevelMagnet);
        t.Add("SaveLevelRocket", &Modules::SaveLevelRocket);
        t.Add("SaveLevelXPoint", &Modules::SaveLevelXPoint);
        t.Add("SaveLevelCable", &Modules::SaveLevelCable);
        t.Add("SaveLevelSkis", &Modules::SaveLevelSkis);
        t.Add("SaveListHeroUnlock", &Modules::SaveListHeroUnlock);
        t.Add("SaveListSkisUnlock", &Modules::SaveListSkisUnlock);
        t.Add("SaveBonusFacebook", &Modules::SaveBonusFacebook);
        t.Add("SaveCheckLanguage", &Modules::SaveCheckLanguage);
        t.Add("SaveSettingValue", &Modules::SaveSettingValue);
        t.Add("SaveRateGame", &Modules::SaveRateGame);
        t.Add("SaveCheckInviteFB", &Modules::SaveCheckInviteFB);
        t.Add("SaveIndexTypeTerrain", &Modules::SaveIndexTypeTerrain);
        t.Add("SaveIndexRunTerrain", &Modules::SaveIndexRunTerrain);
        t.Add("SavePointRunTerrain", &Modules::SavePointRunTerrain);
        t.Add("SavePointHeroTerrain", &Modules::SavePointHeroTerrain);
        t.Add("SaveCodeRunTerrain", &Modules::SaveCodeRunTerrain);
        t.Add("SaveGameGuide", &Modules::SaveGameGuide);
        t.Add("SaveDataMissions", &Modules::SaveDataMissions);
        t.Add("SaveDataChallenge", &Modules::SaveDataChallenge);
        t.Add("SaveDataMissionsOld", &Modules::SaveDataMissionsOld);
        t.Add("SaveDataChallengeOld", &Modules::SaveDataChallengeOld);
        t.Add("SaveNetworkNamePlay", &Modules::SaveNetworkNamePlay);
        t.Add("SaveNetworkNameRoom", &Modules::SaveNetworkNameRoom);
        t.Add("SaveBonusWinFirst", &Modules::SaveBonusWinFirst);
        // The argument names the timer to stamp. LoadDataGame::Awake passes "GetSkis" and "GetKey"
        // on the first launch, and a caller by name has to use the same strings to reach those
        // timers.
        t.Add("SaveNewDateTime", &Modules::SaveNewDateTime);
        t.Add("ResetGame", &Modules::ResetGame);
        t.Add("RebornGame", &Modules::RebornGame);
        t.Add("HandleReborn", &Modules::HandleReborn);
        t.Add("HandleGameOver", &Modules::HandleGameOver);
        t.Add("SaveRunPickups", &Modules::SaveRunPickups);
        t.Add("CheckShowAds", &Modules::CheckShowAds);
        t.Add("UpdateIndexRunTerrain", &Modules::UpdateIndexRunTerrain);
        t.Add("ShowBonusFirst", &Modules::ShowBonusFirst);
        t.Add("SetAllowHoverbike", &Modules::SetAllowHoverbike);
        t.Add("PriceSaveMe", &Modules::PriceSaveMe);
        t.Add("LoadOldDateTime", &Modules::LoadOldDateTime);
        t.Add("SecondsSinceDateTime", &Modules::SecondsSinceDateTime);
        t.Add("SensitivityOffset", &Modules::SensitivityOffset);
        t.Add("UpdateValueSensitivity", &Modules::UpdateValueSensitivity);
        t.Add("SecondsToTimePerFrame", &Modules::SecondsToTimePerFrame);
        t.Add("IntParseFast", &Modules::IntParseFast);
        t.Add("ShowPanelEffectAddPoint", &Modules::ShowPanelEffectAddPoint);
        t.Add("SetPanelShowItem", &Modules::SetPanelShowItem);
        return t;
    }();
    return table;
}

// Restores through the same Reflect that took the snapshot, so both see the same fields. It makes
// no save call: the preferences keep their values, and LoadDataSave can bring them back into the
// fields.
void Modules::ResetToDefaults() {
    defaults.Restore(&Modules::Reflect);
}

// The names belong to this class alone, so "model" here does not clash with the "model" of
// ListChallengeClass.
void ListMissionsClass::Reflect(FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("model", model);
}

void ListChallengeClass::Reflect(FieldVisitor& v) {
    v.Field("value", value);
    v.Field("model", model);
}

// Builds nine links from two server settings and one full address. It overwrites whatever the
// fields hold, so it can be repeated at will, and it must run after the settings are available and
// before the first request uses a link. The file names are fixed here; only the hosts can be
// configured, apart from the privacy policy.
void Modules::ApplyBuildSettings() {
    // Without a setting, both servers fall back to the machine the game runs on, so an
    // unconfigured build looks for a local server. Scores and the other links have separate
    // settings and can live on different hosts.
    std::string scoreServer = Settings::Get("scoreServer", "http://127.0.0.1:8080");
    std::string linkServer = Settings::Get("linkServer", "http://127.0.0.1:8080");
    linkPost = WithHost(scoreServer, "/PostScoreQZ.php");
    linkGet = WithHost(scoreServer, "/GetScoreQZ.php");
    linkGetCountry = WithHost(scoreServer, "/GetScoreCountryQZ.php");
    linkGetDataMultiplayer = WithHost(scoreServer, "/GetDataMultiplayerQZ.php");
    linkGetMissions = WithHost(scoreServer, "/GetMissions.php");
    linkGetChallenge = WithHost(scoreServer, "/GetChallenge.php");
    linkIconGame = WithHost(linkServer, "/Others/Icons/IconMarovin.png");
    linkChange = WithHost(linkServer, "/Others/ChangeLink.php");
    // This setting replaces the entire address, not just the host. If it is absent, the page on
    // the link server is used, so a build that sets only linkServer still gets a matching policy
    // link.
    linkPrivacyPolicy = Settings::Get("privacyPolicy", WithHost(linkServer, "/PrivacyPolicy.html"));
}

// Picks the item's base range and level, then moves the range up by level times timeAddPerLevel.
// For example, a base of {10, 15} at level 3 with a step of 2 gives a bonus of 6 and a result of
// {16, 21}; at level 0 the base comes back unchanged. The level is used as it stands, without a
// check against maxLevelItem. Fields are read on each call, so an upgrade counts from the next
// call on.
glm::vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    // Starting with the hoverboard's pair means both variables are set on every path, and the
    // default case has nothing to do.
    glm::vec2 base = timeUseSkis;
    int level = levelUpgradeSkis;
    switch (codeItem) {
        // Item kinds and fields are not named alike: the sneaker uses the Power fields, the
        // jetpack the Rocket fields and the hoverbike the Cable fields. Each case has to set both
        // the range and the level, or an item would get its own base time with the hoverboard's
        // level.
        case TypeItems::sneaker:
            base = timeUsePower;
            level = levelUpgradePower;
            break;
        case TypeItems::magnet:
            base = timeUseMagnet;
            level = levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            base = timeUseRocket;
            level = levelUpgradeRocket;
            break;
        case TypeItems::xpoint:
            base = timeUseXPoint;
            level = levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            base = timeUseCable;
            level = levelUpgradeCable;
            break;
        default:  // the hoverboard, and every kind without a range of its own
            break;
    }
    // The level is converted before the multiplication, so a fractional step keeps its fraction:
    // level 3 with a step of 0.5 adds 1.5.
    float bonus = static_cast<float>(level) * timeAddPerLevel;
    // Both ends move by the same amount, so an upgrade makes the item last longer without widening
    // the range: {10, 15} and {16, 21} are both 5 wide.
    return {base.x + bonus, base.y + bonus};
}
