/*
 * Runs the main screen: it sets up the menu, leads into a run through a short walk-in, and looks
 * after pause, focus and the back key frame by frame. Awake copies the scene's references into
 * Modules, and Start calls ResetGame, which builds the menu and is called again to return to it. A
 * play click triggers the camera animation, whose end event calls StartMainGame. The status then
 * goes from menu to start, Update moves the runner through WalkInStep while mesAniStart is set,
 * and EndStartScene changes the status to play.
 */
#include "ui/PageMainGame.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TouchArea.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/ADSController.h"

namespace {

// A reference that yields no object is passed over, so callers can name panels that a scene does
// not have.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* found = object.Get()) found->SetActive(active);
}

// A dialog whose component stays on an active object hides its child "Box"; a plain one itself.
void HideDialog(const Ref<GameObject>& dialog) {
    GameObject* object = dialog.Get();
    if (!object) return;
    GameObject* box = object->FindChild("Box");
    (box ? box : object)->SetActive(false);
}

void SetNumber(const Ref<Text>& label, int value) {
    if (Text* text = label.Get()) text->text = std::to_string(value);
}

}  // namespace

// Running values such as mesAniStart, runTimeAniStart, oldTap and pausedByFocus are registered
// beside the scene's references, so whatever visits the fields meets the state of the walk-in and
// the input too.
void PageMainGame::Reflect(FieldVisitor& v) {
    v.Field("containMainGame", containMainGame);
    v.Field("containHeroConstruct", containHeroConstruct);
    v.Field("containAchievement", containAchievement);
    v.Field("containShopItem", containShopItem);
    v.Field("containHighScore", containHighScore);
    v.Field("containOpenBox", containOpenBox);
    v.Field("containUIMenu", containUIMenu);
    v.Field("containUIPlay", containUIPlay);
    v.Field("textTotalSkis", textTotalSkis);
    v.Field("textTotalKeys", textTotalKeys);
    v.Field("textSkis", textSkis);
    v.Field("textKey", textKey);
    v.Field("textCoinPlay", textCoinPlay);
    v.Field("textScorePlay", textScorePlay);
    v.Field("textXPointPlay", textXPointPlay);
    v.Field("textHighScore", textHighScore);
    v.Field("textNeedKeys", textNeedKeys);
    v.Field("textTotalKeySave", textTotalKeySave);
    v.Field("containMesItems", containMesItems);
    v.Field("containButtonBuy", containButtonBuy);
    v.Field("containEffectAddPoint", containEffectAddPoint);
    v.Field("panelShowEatItemsLeft", panelShowEatItemsLeft);
    v.Field("panelShowEatItemsRight", panelShowEatItemsRight);
    v.Field("panelShowBuyItems", panelShowBuyItems);
    v.Field("panelEffectAddPoint", panelEffectAddPoint);
    v.Field("panelHighScoreNow", panelHighScoreNow);
    v.Field("panelViewEnemy", panelViewEnemy);
    v.Field("panelGameGuide", panelGameGuide);
    v.Field("panelMissions", panelMissions);
    v.Field("panelChallenge", panelChallenge);
    v.Field("panelBonus", panelBonus);
    v.Field("panelCrackGlass", panelCrackGlass);
    v.Field("panelFakeCity", panelFakeCity);
    v.Field("panelBGEffectBonus", panelBGEffectBonus);
    v.Field("panelTextEffectBonus", panelTextEffectBonus);
    v.Field("panelTextEffectWinLose", panelTextEffectWinLose);
    v.Field("mesSaveMeBox", mesSaveMeBox);
    v.Field("mesPauseGame", mesPauseGame);
    v.Field("mesCountTime", mesCountTime);
    v.Field("mesNotEnoughKey", mesNotEnoughKey);
    v.Field("mesSetting", mesSetting);
    v.Field("getSkisBox", getSkisBox);
    v.Field("getKeysBox", getKeysBox);
    v.Field("missionsBox", missionsBox);
    v.Field("challengeBox", challengeBox);
    v.Field("listLanguageBox", listLanguageBox);
    v.Field("rateBox", rateBox);
    v.Field("shareFBBox", shareFBBox);
    v.Field("inviteFBBox", inviteFBBox);
    v.Field("networkBox", networkBox);
    v.Field("roomBox", roomBox);
    v.Field("bonusFirstBox", bonusFirstBox);
    v.Field("findOpponentsBox", findOpponentsBox);
    v.Field("resultOnlineBox", resultOnlineBox);
    v.Field("comingSoonBox", comingSoonBox);
    v.Field("heroTemplates", heroTemplates);
    v.Field("enemyLeft", enemyLeft);
    v.Field("pointStartEnemyLeft", pointStartEnemyLeft);
    v.Field("policeCar", policeCar);
    v.Field("pointPoliceCar", pointPoliceCar);
    v.Field("itemShoeLeft", itemShoeLeft);
    v.Field("itemShoeRight", itemShoeRight);
    v.Field("itemMagnet", itemMagnet);
    v.Field("itemRocket", itemRocket);
    v.Field("itemCable", itemCable);
    v.Field("parentCam", parentCam);
    v.Field("parentSkis", parentSkis);
    v.Field("parentKey", parentKey);
    v.Field("walkInFrom", walkInFrom);
    v.Field("parSpeedFly", parSpeedFly);
    v.Field("parReborn", parReborn);
    v.Field("parSkisCollider", parSkisCollider);
    v.Field("parentResultOnline", parentResultOnline);
    v.Field("butShareVideo", butShareVideo);
    v.Field("buttonPause", buttonPause);
    v.Field("touchArea", touchArea);
    v.Field("oldValueSkis", oldValueSkis);
    v.Field("oldValueKeys", oldValueKeys);
    v.Field("maxTime", maxTime);
    v.Field("Runtime", Runtime);
    v.Field("mesAniStart", mesAniStart);
    v.Field("timeAniStart", timeAniStart);
    v.Field("runTimeAniStart", runTimeAniStart);
    v.Field("createEnemyLeft", createEnemyLeft);
    v.Field("carPolice", carPolice);
    v.Field("pointHeroTarget", pointHeroTarget);
    v.Field("pointEnemyLeftTarget", pointEnemyLeftTarget);
    v.Field("startPos", startPos);
    v.Field("oldTap", oldTap);
    v.Field("firstSwipe", firstSwipe);
    v.Field("oldSwipe", oldSwipe);
    v.Field("pausedByFocus", pausedByFocus);
}

// The strings this class gives to Invoke and InvokeRepeating ("EffectAddSkisKeys", "ShowRateBox",
// "HideCarPolice", "CheckAvatarEnemy") are among these names, so an entry and its calls have to be
// renamed together.
void PageMainGame::DeclareMethods(MethodTable<PageMainGame>& table) {
    table.Add("ResetGame", &PageMainGame::ResetGame);
    table.Add("CheckTapNow", &PageMainGame::CheckTapNow);
    table.Add("ClickPlayGame", &PageMainGame::ClickPlayGame);
    table.Add("StartMainGame", &PageMainGame::StartMainGame);
    table.Add("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge);
    table.Add("CreateButtonItemBuys", &PageMainGame::CreateButtonItemBuys);
    table.Add("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
    table.Add("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
    table.Add("UpdateKeys", &PageMainGame::UpdateKeys);
    table.Add("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys);
    table.Add("CheckNoMessageShow", &PageMainGame::CheckNoMessageShow);
    table.Add("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    table.Add("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
    table.Add("ButtonRankingClick", &PageMainGame::ButtonRankingClick);
    table.Add("ButtonHeroClick", &PageMainGame::ButtonHeroClick);
    table.Add("ButtonShopClick", &PageMainGame::ButtonShopClick);
    table.Add("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick);
    table.Add("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick);
    table.Add("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick);
    table.Add("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick);
    table.Add("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick);
    table.Add("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook);
    table.Add("ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook);
    table.Add("ButtonRateClick", &PageMainGame::ButtonRateClick);
    table.Add("ButtonCloseComingSoon", &PageMainGame::ButtonCloseComingSoon);
    table.Add("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
    table.Add("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys);
    table.Add("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis);
    table.Add("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey);
    table.Add("HideCarPolice", &PageMainGame::HideCarPolice);
    table.Add("ShowRateBox", &PageMainGame::ShowRateBox);
    table.Add("AudoHideChallenge", &PageMainGame::AudoHideChallenge);
    table.Add("InputButtonDown", &PageMainGame::InputButtonDown);
    table.Add("InputButtonStay", &PageMainGame::InputButtonStay);
    table.Add("InputButtonUp", &PageMainGame::InputButtonUp);
    table.Add("ResetDoubleTap", &PageMainGame::ResetDoubleTap);
    table.Add("PressAt", &PageMainGame::PressAt);
    table.Add("HoldAt", &PageMainGame::HoldAt);
    table.Add("InStartScene", &PageMainGame::InStartScene);
}

void PageMainGame::Awake() {
    // The swipe thresholds take their base and the sensitivity shift in SwipeThresholds.
    Modules::UpdateValueSensitivity();
    Publish();
    ChangeAllLanguage();
}

// Copies the references, not the objects, so Modules and this screen point at the same things. It
// has to run before ResetGame, which already reaches the coin label and the main container through
// Modules. A field reassigned later does not show in Modules until this runs again.
void PageMainGame::Publish() {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::parentResultOnline = parentResultOnline;
    Modules::panelFakeCity = panelFakeCity;
}

void PageMainGame::Start() {
    // Started here and not in ResetGame, so that returning to the menu does not add a second
    // repetition.
    InvokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f);
    ResetGame();
}

// Brings the screen to a fresh menu from whatever state a run left. The order counts near the end:
// the main container is switched on before CreateCharacters puts the runner under it, and
// CheckTapNow comes last because with autoTapPlay set it begins the next run at once and needs the
// new runner in place.
void PageMainGame::ResetGame() {
    if (ADSController* ads = ADSController::Instance()) ads->RequestInterstitial(false);
    if (GameObject* effect = parSpeedFly.Get()) {
        if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Stop();
    }
    HideDialog(rateBox);
    SetActive(containUIMenu, true);
    SetActive(containUIPlay, false);
    if (GameObject* coins = Modules::textCoinPlay.Get()) {
        if (auto* text = coins->GetComponent<Text>()) text->text = "0";
    }
    // The music of the loading scene's sound bank; a scene opened on its own keeps its own clip.
    if (Modules::audioBackgrond)
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, &GetGameObject());
    SetMusicMuted(false);  // a run left from a pause after a focus loss
    if (Animator* animator = CameraAnimator()) {
        animator->SetTrigger("TriReset");
        animator->SetEnabled(true);
    }
    SetActive(Modules::containMainGame, true);
    for (const Ref<GameObject>* page : {&containHeroConstruct, &containAchievement,
                                        &containShopItem, &containHighScore, &containOpenBox}) {
        SetActive(*page, false);
    }
    SetNumber(textTotalSkis, Modules::totalSkis);
    SetNumber(textTotalKeys, Modules::totalKey);
    Modules::ResetGame();
    // A reset can come in the middle of a walk-in. Without this, Update would go on moving the new
    // runner by the old walk-in's target and time.
    mesAniStart = false;
    pausedByFocus = false;
    if (auto* track = GetGameObject().GetComponent<TerrainController>()) track->ResetTerrain();
    if (auto* follow = GetGameObject().GetComponent<CameraController>()) follow->CallStart();
    CreateCharacters();
    CheckTapNow();
}

// Looks the runner up afresh on every call, because CreateCharacters destroys and replaces it.
// Gives null when there is no runner or it has no HeroController, so callers have to check.
HeroController* PageMainGame::Runner() const {
    GameObject* runner = Modules::mainCharacter.Get();
    return runner ? runner->GetComponent<HeroController>() : nullptr;
}

Animator* PageMainGame::CameraAnimator() const {
    return GetGameObject().GetComponent<Animator>();
}

// Replaces the runner with a copy of the template whose idHero equals the chosen code, then adds
// the police car and the chaser. If no template matches, it logs the error and leaves without any
// of the three; a run can still begin, since SetupCharacterStart goes straight to EndStartScene
// when there is no runner.
void PageMainGame::CreateCharacters() {
    const float ground = Modules::pointHeroTerrain;
    if (GameObject* rig = parentCam.Get())
        rig->GetTransform().SetLocalPosition(glm::vec3(0.0f, ground, 0.0f));
    if (GameObject* old = Modules::mainCharacter.Get()) GetWorld().Destroy(old);
    // Emptied at once, so that the early return below leaves Runner() with nothing and not with
    // the object just given up for destruction.
    Modules::mainCharacter = Ref<GameObject>();
    // The chosen runner from the catalogue, else from this scene's own templates.
    const std::vector<Ref<GameObject>>& catalogue =
        Modules::listHeroUse.empty() ? heroTemplates : Modules::listHeroUse;
    GameObject* chosen = nullptr;
    // The first match wins; empty entries and objects without a HeroController are skipped.
    for (const Ref<GameObject>& entry : catalogue) {
        GameObject* candidate = entry.Get();
        auto* hero = candidate ? candidate->GetComponent<HeroController>() : nullptr;
        if (hero && hero->idHero == Modules::codeHeroUse) {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) {
        spdlog::error("main screen: no runner template has the chosen code \"{}\"",
                      Modules::codeHeroUse);
        return;
    }
    GameObject* runner = GetWorld().Instantiate(*chosen, Modules::containMainGame.Get());
    runner->SetName("Hero");
    runner->SetActive(true);
    Modules::mainCharacter = Ref<GameObject>(runner);
    runner->GetTransform().SetPosition(glm::vec3(0.0f, ground + 0.3f, 0.0f));
    // The template was chosen by its HeroController, so its copy has one too and the pointer is
    // used without a check.
    auto* hero = runner->GetComponent<HeroController>();
    hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
    CreatePoliceCar();
    // The hoverboard shown under the runner on the menu comes with the boards.
    CreateChaser();
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the run starts, so the request counts once and the next ResetGame stays
        // on the menu unless the flag is set again.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    // Reached only when the player stays on the menu. With totalUseGame at 2 nothing happens; with
    // 3 and clickRate still 0 the rate box comes one second later.
    if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) Invoke("ShowRateBox", 1.0f);
}

// CheckTapNow passes false for playAudio, as the button that asked for the run has already made
// its own sound; audioPoStart is played either way. With a camera animation the status is still
// menu when this returns, and changes only when the animation's end event calls StartMainGame.
void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    if (Animator* animator = CameraAnimator()) {
        animator->SetEnabled(true);
        animator->SetTrigger("TriPlay");
    } else {
        StartMainGame();  // a camera without its start animation starts at once
    }
    HideDialog(rateBox);
    SetActive(containUIMenu, false);
}

void PageMainGame::StartMainGame() {
    // The animation's end event comes once per run; a second one (or one after a reset) is
    // ignored, so the walk-in cannot start twice.
    if (Modules::statusGame != StatusGame::menu || mesAniStart) return;
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

// Moves the runner to the walk-in's starting point and sets the target and duration that
// WalkInStep works with. Without a runner there is nothing to walk in, so the run begins directly.
void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = Runner();
    if (!hero) {
        EndStartScene();
        return;
    }
    GameObject& runner = hero->GetGameObject();
    Modules::RemoveModelUseItem(&runner, "Skis");
    // The place where the runner stands on the menu becomes the target, so it has to be read
    // before the runner is moved. The start is that place plus walkInFrom, or pointShowHero if the
    // runner has one; only x and z are taken from it. If CreateCharacters left the runner at
    // ground + 0.3, it starts at ground height and rises 0.3 on the way.
    pointHeroTarget = runner.GetTransform().Position();
    glm::vec3 from = pointHeroTarget + walkInFrom;
    if (GameObject* show = hero->pointShowHero.Get()) from = show->GetTransform().Position();
    runner.GetTransform().SetPosition(glm::vec3(from.x, Modules::pointHeroTerrain, from.z));
    for (const Ref<GameObject>& hidden : hero->listObjectHide) SetActive(hidden, false);
    float length = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
    // The walk-in lasts as long as its animation: a length of 1.8 is used as it is, while 0 or
    // less becomes 1. With a duration of 0 the first test in WalkInStep would fail and the runner
    // would jump to the target without walking.
    timeAniStart = length > 0.0f ? length : 1.0f;
    runTimeAniStart = 0.0f;
    mesAniStart = true;
    StartChaserWalkIn();
    // Counted from the start of the walk-in, not from its end.
    Invoke("HideCarPolice", 5.0f);
}

// Advances the walk-in by one frame. Time, not distance, decides when it is over: a runner that
// arrives early stands at the target until the time is up, and one that is late is put there by
// EndStartScene.
void PageMainGame::WalkInStep(float deltaTime) {
    // The time is added after the move, so the end comes one call later: with a duration of 1 and
    // frames of 0.25, four calls move the runner and the fifth ends the scene.
    if (runTimeAniStart < timeAniStart) {
        if (HeroController* hero = Runner()) {
            Transform& place = hero->GetTransform();
            glm::vec3 toTarget = pointHeroTarget - place.Position();
            float distance = glm::length(toTarget);
            // Limited to the distance left, so the runner cannot overshoot and swing back and
            // forth: with 0.05 to go and a full step of 0.2 it moves 0.05.
            float step = std::min(distance, walkInSpeed * deltaTime);
            // Once the runner has arrived the distance is 0, and dividing by it would give an
            // invalid position.
            if (distance > 0.0f) place.SetPosition(place.Position() + toTarget / distance * step);
        }
        WalkChaserIn(deltaTime);
        runTimeAniStart += deltaTime;
        return;
    }
    EndStartScene();
}

// Turns the walk-in into the run proper. It is reached when the walk-in's time is up, or at once
// when there is no runner. Clearing mesAniStart stops Update from calling WalkInStep again.
void PageMainGame::EndStartScene() {
    mesAniStart = false;
    // The walk is limited by time and may have stopped short, so the runner is set exactly on the
    // target.
    if (HeroController* hero = Runner()) hero->GetTransform().SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    SetActive(containUIPlay, true);
    // While startViewOnline is set, the run has no pause button.
    if (GameObject* pause = buttonPause.Get()) pause->SetActive(!Modules::startViewOnline);
    CreateButtonItemBuys();
    SetupCharacterPlay();
    Invoke("CheckAvatarEnemy", 1.0f);
    // Both panels are hidden first, so that the guide starts without them and
    // ShowMissionsChallenge begins from a known state.
    SetActive(panelMissions, false);
    SetActive(panelChallenge, false);
    // The flag is text, "YES" or "NO". With startViewOnline set the guide is not shown and the
    // flag goes to "NO"; otherwise the guide opens and the flag stays "YES" here, so this method
    // alone does not end it. Either way the return skips ShowMissionsChallenge for this run.
    if (Modules::gameGuide == "YES") {
        if (Modules::startViewOnline) {
            Modules::gameGuide = "NO";
        } else {
            Modules::SetAllowHoverbike(false);
            SetActive(panelGameGuide, true);
            ChangeAllLanguage();  // the guide's first hint in the current language
            Modules::distanceEnemy = 2;
        }
        return;
    }
    ShowMissionsChallenge();
}

// Called by EndStartScene once the runner is on its target and the status is play. Without a
// runner the chaser is not restarted either.
void PageMainGame::SetupCharacterPlay() {
    HeroController* hero = Runner();
    if (!hero) return;
    hero->SetupShowMenu(0);
    hero->SetRigibodyNormal();
    hero->ReStart();
    RestartChaser();
}

void PageMainGame::Update() {
    // A time scale of 0 is how a pause shows here. InputButtonUp is called in each such frame so
    // that no press is held across the pause, and the focus check, the keys and the walk-in wait
    // until time runs again.
    if (Time().timeScale == 0.0f) {
        InputButtonUp();
        ResumeStandInPause();
        return;
    }
    // Time is running again, so the pause after a focus loss is over. Restoring the music here,
    // and not where the game is resumed, covers every way of resuming.
    if (pausedByFocus && Modules::statusGame == StatusGame::play) {
        pausedByFocus = false;
        SetMusicMuted(false);
    }
    CheckFocus();
    ReadKeysAndPad();
    if (mesAniStart) WalkInStep(Time().deltaTime);
}

void PageMainGame::LateUpdate() {
    // After every dialog's own update: one that the back key closed this frame is closed by
    // now, and one that was open at the end of the last frame still keeps the key.
    if (Time().timeScale != 0.0f) BackKey();
    // Written after BackKey, so during that call it still holds the previous frame's value. If a
    // dialog is open at the end of frame 10 and the back key closes it in frame 11, the value is
    // still true for BackKey in frame 11 and false from frame 12 on. It is kept up to date during
    // a pause too.
    dialogShownLastFrame = !CheckNoMessageShow();
}

// Silences the music by volume and later gives back the volume it had, without stopping the clip.
// Does nothing when there is no AudioSource or the state is already the wanted one, so ResetGame
// can unmute without asking first.
void PageMainGame::SetMusicMuted(bool muted) {
    auto* music = GetGameObject().GetComponent<AudioSource>();
    // The second test protects the remembered volume. At 0.6, the first mute stores 0.6 and sets
    // 0; a repeated mute would store that 0, and unmuting would then leave the music silent.
    if (!music || muted == musicMuted) return;
    if (muted) {
        musicVolume = music->volume;
        music->SetVolume(0.0f);
    } else {
        music->SetVolume(musicVolume);
    }
    musicMuted = muted;
}
