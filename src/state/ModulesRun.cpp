// A run from its reset to its end: the reset before each run, the paid revival, the end of the
// run and the page after it, the interstitial cadence, the track snapshot, the welcome bonus and
// the head-start lock. Main thread only.
#include <algorithm>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "ui/ADSController.h"
#include "ui/ButtonItemBuy.h"

namespace {

void Hide(const Ref<GameObject>& object) {
    if (GameObject* found = object.Get()) found->SetActive(false);
}

// The world the game's scene objects live in; nullptr before any scene published them.
World* GameWorld() {
    for (const Ref<GameObject>* object :
         {&Modules::containMainGame, &Modules::mainCharacter, &Modules::poolOthers}) {
        if (GameObject* found = object->Get()) return &found->GetWorld();
    }
    return nullptr;
}

TerrainController* Track() {
    World* world = GameWorld();
    GameObject* camera = world ? world->FindObject("MainCamera") : nullptr;
    return camera ? camera->GetComponent<TerrainController>() : nullptr;
}

void DestroyChildren(const Ref<GameObject>& parent) {
    GameObject* found = parent.Get();
    if (!found) return;
    for (GameObject* child : found->Children()) found->GetWorld().Destroy(child);
}

void SetText(GameObject* object, const std::string& value) {
    if (Text* text = object ? object->GetComponent<Text>() : nullptr) text->text = value;
}

// The tutorial panel back at its first step: every part shown, the first hint, the arrow
// pointing left, no boost icon.
void ResetGuidePanel() {
    GameObject* panel = Modules::panelGameGuide.Get();
    if (!panel) return;
    for (GameObject* child : panel->Children()) child->SetActive(true);
    GameObject* hint = Modules::GetChildGameObject(panel, "TextGuide");
    if (Text* text = hint ? hint->GetComponent<Text>() : nullptr) {
        text->text = AllLanguages::playSwipeLeft[Modules::indexLanguage];
        text->font = AllLanguages::listFontFamilyA[Modules::indexLanguage];
    }
    if (GameObject* arrow = Modules::GetChildGameObject(panel, "ArrowGuide"))
        arrow->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    GameObject* icon = Modules::GetChildGameObject(panel, "IconItemBuy");
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr) image->SetEnabled(false);
}

// Shows a page container and starts the page on it. False when the scene has no such page.
bool OpenPage(const Ref<GameObject>& container) {
    GameObject* page = container.Get();
    if (!page) return false;
    page->SetActive(true);
    Hide(Modules::containMainGame);
    page->SendMessage("CallStart", {}, /*requireReceiver=*/false);
    return true;
}

// Through the advert layer when the scene has one; counted either way.
void ShowInterstitial() {
    ++Modules::interstitialsRequested;
    if (ADSController* ads = ADSController::Instance()) {
        ads->ShowInterstitial();
    } else {
        spdlog::info("adverts: no advert layer in this scene for the interstitial");
    }
}

void PlayParticles(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    std::vector<ParticleSystem*> emitters;  // a revival, not a frame: allocating is fine
    effect->GetComponentsInChildren(emitters);
    for (ParticleSystem* emitter : emitters) emitter->Play();
}

// The obstacles and pickups near a revived runner are cleared away, except the markers the
// track needs (gates and tunnels) and obstacles that must stay.
void ClearAround(GameObject& runner) {
    PhysicsWorld* physics = PhysicsWorld::Find(runner.GetWorld());
    if (!physics) return;
    std::vector<Collider*> nearby;
    physics->OverlapSphere(runner.GetTransform().Position(),
                           Modules::rangeReborn * Modules::speedGame, nearby);
    for (Collider* collider : nearby) {
        GameObject& object = collider->GetGameObject();
        if (auto* barrier = object.GetComponent<BarrierInformation>()) {
            GameObject* root = barrier->parentBarrier.Get();
            if (root && !barrier->neverDestroy) {
                if (auto* controller = root->GetComponent<BarrierController>())
                    controller->ResetBarrier();
                root->SetActive(false);
            }
        }
        if (auto* item = object.GetComponent<ItemInformation>()) {
            TypeItems kind = item->typeItem;
            if (kind != TypeItems::nextGate && kind != TypeItems::startTunner &&
                kind != TypeItems::endTunner) {
                item->ResetItem();
                object.SetActive(false);
            }
        }
    }
}

}  // namespace

void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1.0f;
    coinPlayer = 0;
    scorePlayer = 0.0f;
    xPointPlayer = 1;
    numberXpoint = 1;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus =
        false;
    allowUseHoverbike = true;
    distanceEnemy = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0.0f;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;
    // Missions, challenges and the rival loader join here once the game has them.
    Hide(panelCrackGlass);
    for (const Ref<GameObject>* panel :
         {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
          &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline}) {
        Hide(*panel);
    }
    if (gameGuide == "YES") {
        stepGuide = 0;
        ResetGuidePanel();
    }
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    SetText(textXPointPlay.Get(), "x" + std::to_string(xPointPlayer));
    if (HighItemsController* high = HighItemsController::Shared()) high->ResetAllItems();
    startViewOnline = false;
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus =
        false;
    distanceEnemy = 2;
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

int Modules::PriceSaveMe() {
    // 1, 2, 4, 8 ... keys; capped so a long run of revivals cannot overflow the price.
    return 1 << std::clamp(timeSaveMe, 0, 30);
}

bool Modules::HandleReborn() {
    const int price = PriceSaveMe();
    if (totalKey < price) return false;
    totalKey -= price;
    SaveKey();
    GameObject* runner = mainCharacter.Get();
    HeroController* hero = runner ? runner->GetComponent<HeroController>() : nullptr;
    // The power-ups' own reset joins when the runner carries them.
    if (runner) runner->SendMessage("ResetItemUse", {}, /*requireReceiver=*/false);
    RebornGame();
    if (hero) hero->ReStart();
    PlayParticles(parReborn.Get());
    PlayAudioClipFree(audioParReborn, false);
    if (runner) ClearAround(*runner);
    if (World* world = GameWorld()) {
        if (EnemyController* chaser = EnemyController::OfMainScreen(*world)) chaser->ReStart(false);
    }
    if (hero) hero->statusHero = StatusHero::run;
    return true;
}

void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();
    SaveRunPickups();
    // Pages the game does not have yet fall through to the results page, so a run always ends
    // on a page with a way back.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        if (OpenPage(containHighScore)) return;
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        if (OpenPage(containOpenBox)) return;
    }
    if (!OpenPage(containAchievement))
        spdlog::error("the run ended but the scene has no results page (containAchievement)");
}

void Modules::SaveRunPickups() {
    // Picking these up only counts them; without this they would be lost with the process.
    SaveKey();
    SaveSkis();
    SaveHeadStart();
    SaveScoreBooster();
}

void Modules::CheckShowAds() {
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        runTimeShowInterstitial += 1;
        return;
    }
    ShowInterstitial();
    runTimeShowInterstitial = 0;
}

void Modules::UpdateIndexRunTerrain() {
    if (TerrainController* track = Track()) track->SaveRunPosition();
}

void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) ==
        listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (GameObject* box = bonusFirstBox.Get()) {
        box->SetActive(true);
        if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    }
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    ButtonItemBuy::ShowHeadStartLocks(!valueSet);
}
