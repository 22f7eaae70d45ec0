// Pickups collected by the runner: what touching each kind does, which kind does what, and the
// counters and tokens of the kinds that are not power-ups.
#include <algorithm>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "runner/CameraController.h"
#include "runner/HeroController.h"
#include "runner/MoveToMagnet.h"
#include "state/Modules.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

namespace {

// How long the camera stays on a gate's point, and how loosely it follows it there.
constexpr float gateFollowSeconds = 2.0f;
constexpr float gateFollowLag = 0.5f;
// How long the challenge panel shows after a letter.
constexpr float challengePanelSeconds = 2.0f;

const Color letterTaken{1.0f, 0.92f, 0.016f, 1.0f};
const Color letterWaiting{0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f};

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* found = object.Get()) found->SetActive(active);
}

Text* LabelOf(GameObject* object) {
    return object ? object->GetComponent<Text>() : nullptr;
}

// The mission panel: the token's icon and "taken/needed".
void UpdateValueMissions() {
    GameObject* panel = Modules::panelMissions.Get();
    if (!panel) return;
    int index = Modules::indexItemMissions;
    if (GameObject* icon = Modules::GetChildGameObject(panel, "IconMissions")) {
        auto* image = icon->GetComponent<Image>();
        if (image && index >= 0 && index < static_cast<int>(Modules::listMissions.size()))
            image->sprite = Modules::listMissions[index].icon;
    }
    GameObject* holder = Modules::GetChildGameObject(panel, "TextMissions");
    GameObject* label = holder ? Modules::GetChildGameObject(holder, "TextMissions") : nullptr;
    if (Text* text = LabelOf(label ? label : holder)) {
        text->text = std::to_string(Modules::runItemMissions) + "/" +
                     std::to_string(Modules::totalItemMissions);
    }
}

// The challenge panel: the word's letters, the ones taken in yellow.
void UpdateValueChallenge() {
    GameObject* panel = Modules::panelChallenge.Get();
    GameObject* content = panel ? Modules::GetChildGameObject(panel, "Content") : nullptr;
    if (!content) return;
    World& world = content->GetWorld();
    GameObject* first = nullptr;
    for (GameObject* child : content->Children()) {
        if (child->Name() == "Text" && !first) {
            first = child;
        } else {
            world.Destroy(child);
        }
    }
    if (!first) return;
    const auto& word = Modules::listTextRequire;
    for (size_t i = 0; i < word.size(); ++i) {
        GameObject* letter = i == 0 ? first : world.Instantiate(*first, content);
        if (Text* text = LabelOf(letter)) {
            text->text = word[i];
            text->color = i < Modules::listTextColect.size() ? letterTaken : letterWaiting;
        }
    }
}

// The reward of a mission or challenge completed in the run: credited and saved at once.
void BonusMissionsChallenge(int indexBonus, int valueBonus) {
    switch (indexBonus) {
        case 0:
            // Coins come in hundreds, at least one.
            valueBonus = std::max(valueBonus, 100);
            valueBonus = static_cast<int>(std::lround(valueBonus / 100.0)) * 100;
            Modules::totalCoin += valueBonus;
            Modules::SaveCoin();
            break;
        case 1:
            Modules::totalKey += valueBonus;
            Modules::SaveKey();
            break;
        case 2:
            Modules::totalSkis = std::min(Modules::totalSkis + valueBonus, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 3:
            Modules::totalHeadStart =
                std::min(Modules::totalHeadStart + valueBonus, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case 4:
            Modules::totalScoreBooster =
                std::min(Modules::totalScoreBooster + valueBonus, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        default:
            spdlog::warn("a reward of unknown kind {} is not credited", indexBonus);
            return;
    }
    // The reward panel itself comes with the missions and challenges screens.
    spdlog::info("reward of kind {} credited: {}", indexBonus, valueBonus);
}

}  // namespace

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    switch (codeItem) {
        case TypeItems::coin:
        case TypeItems::key:
        case TypeItems::hoverboard:
        case TypeItems::headStart:
        case TypeItems::mysteryBox:
        case TypeItems::missions:
        case TypeItems::challenge:
            CountPickup(codeItem);
            break;
        case TypeItems::scoreBooster:
            // Picked up it is a stored boost; bought at the start it raises the multiplier.
            useBuy ? StartPowerUp(codeItem, pointXItems, useBuy) : CountPickup(codeItem);
            break;
        case TypeItems::sneaker:
        case TypeItems::magnet:
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::xpoint:
        case TypeItems::hoverbike:
            StartPowerUp(codeItem, pointXItems, useBuy);
            break;
        case TypeItems::balloon:
        case TypeItems::roadBonus:
        case TypeItems::boxBonus:
            spdlog::debug("RunFunctionItem: the bonus rides come later");
            break;
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            break;
    }
}

void HeroController::OnTriggerEnter(Collider& other) {
    // Pickups touched outside a run (the menu's walk-in, a crash, a pause) stay where they are.
    if (Modules::statusGame != StatusGame::play) return;
    auto* item = other.GetGameObject().GetComponent<ItemInformation>();
    if (!item) return;
    float pointX = other.GetTransform().Position().x;
    if (TakePickup(*item)) RunFunctionItem(item->typeItem, pointX, false);
}

bool HeroController::TakePickup(ItemInformation& item) {
    GameObject& pickup = item.GetGameObject();
    glm::vec3 at = pickup.GetTransform().Position();
    HighItemsController* effects = HighItemsController::Shared();
    switch (item.typeItem) {
        case TypeItems::trampoline:
        case TypeItems::roadBonus: {
            // Onto the pad, then up from it; the pad stays for the look of it. The runner keeps
            // its own z: it stands still and the track slides by.
            GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
            if (effects) effects->PlayEffectEatItems(at);
            item.ResetItem();
            return true;
        }
        case TypeItems::balloon:
            GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
            TakeBalloon(pickup);
            item.ResetItem();
            pickup.SetActive(false);
            return true;
        case TypeItems::challenge:
            valueChallenge = item.valueText;
            indexChallenge = item.indexText;
            break;
        case TypeItems::nextGate:
            if (item.pointFllow) FollowGate(item);
            return false;
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(item.typeItem == TypeItems::endTunner);
            return false;
        case TypeItems::coin: {
            // A coin on its way to a magnet counts when it gets there; one not shown yet is not
            // there to take.
            const auto& children = pickup.Children();
            if (MoveToMagnet::Pulling(pickup) || children.empty() ||
                !children.front()->ActiveSelf()) {
                return false;
            }
            if (effects) effects->PlayEffectEatCoins(at);
            item.ResetItem();
            pickup.SetActive(false);
            return true;
        }
        default:
            break;
    }
    if (effects) effects->PlayEffectEatItems(at);
    item.ResetItem();
    pickup.SetActive(false);
    return true;
}

void HeroController::TakeBalloon(GameObject& balloon) {
    World& world = GetWorld();
    if (GameObject* old = myHotAirBalloon.Get()) world.Destroy(old);
    // The runner carries a copy up; the one on the track goes with its segment.
    GameObject* copy = world.Instantiate(balloon, &GetGameObject());
    copy->GetTransform().SetPosition(balloon.GetTransform().Position());
    copy->GetTransform().SetRotation(balloon.GetTransform().Rotation());
    for (const auto& component : copy->Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(false);
    }
    if (auto* item = copy->GetComponent<ItemInformation>()) item->ResetItem();
    myHotAirBalloon = copy;
}

void HeroController::FollowGate(ItemInformation& gate) {
    GameObject& object = gate.GetGameObject();
    ReturnGate();  // a gate still lent from before goes back first
    itemCamera = &object;
    gateParent = object.Parent();
    gateLocalPosition = object.GetTransform().LocalPosition();
    // Off the track: the point stays where the runner passed it while the camera swoops to it.
    object.SetParent(nullptr, true);
    if (CameraController* camera = MainCamera()) {
        camera->objectFollow = gate.pointFllow;
        camera->timeFollow = gateFollowLag;
    }
    Invoke("SetBackObjectFollow", gateFollowSeconds);
}

void HeroController::ReturnGate() {
    GameObject* gate = itemCamera.Get();
    itemCamera = nullptr;
    if (!gate) return;
    GameObject* arch = gateParent.Get();
    gateParent = nullptr;
    if (!arch) {
        // Its arch is gone: nothing to give it back to.
        GetWorld().Destroy(gate);
        return;
    }
    gate->SetParent(arch, false);
    gate->GetTransform().SetLocalPosition(gateLocalPosition);
}

void HeroController::AddCoinPlayer() {
    Modules::coinPlayer += 1;
    if (Text* text = LabelOf(Modules::textCoinPlay.Get()))
        text->text = std::to_string(Modules::coinPlayer);
}

void HeroController::CountPickup(TypeItems codeItem) {
    switch (codeItem) {
        case TypeItems::coin:
            // Coins fill the wallet at the end of the run; they add nothing to the score.
            AddCoinPlayer();
            break;
        case TypeItems::key:
            Modules::totalKey += 1;
            break;
        case TypeItems::hoverboard:
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            break;
        case TypeItems::scoreBooster:
            Modules::totalScoreBooster =
                std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            break;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            break;
        case TypeItems::missions:
            AdvanceMission();
            break;
        case TypeItems::challenge:
            AdvanceChallenge();
            break;
        default:
            break;
    }
}

void HeroController::AdvanceMission() {
    Modules::runItemMissions += 1;
    if (Modules::runItemMissions == Modules::totalItemMissions) {
        Modules::newMissions = false;
        Modules::dataMissionsOld = Modules::dataMissionsUse;
        Modules::SaveDataMissionsOld();
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
        SetActive(Modules::panelMissions, false);
        BonusMissionsChallenge(Modules::indexBonusMissions, Modules::totalBonusMissions);
        return;
    }
    if (Modules::dataMissionsUse.empty()) return;
    UpdateValueMissions();
    SetActive(Modules::panelMissions, true);
}

void HeroController::AdvanceChallenge() {
    // Letters count only in the word's order: one taken out of turn goes for nothing.
    if (indexChallenge != static_cast<int>(Modules::listTextColect.size())) return;
    Modules::listTextColect.push_back(valueChallenge);
    if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
        Modules::newChallenge = false;
        Modules::dataChallengeOld = Modules::dataChallengeUse;
        Modules::SaveDataChallengeOld();
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
        SetActive(Modules::panelChallenge, false);
        BonusMissionsChallenge(Modules::indexBonusChallenge, Modules::totalBonusChallenge);
        return;
    }
    if (Modules::dataChallengeUse.empty()) return;
    UpdateValueChallenge();
    SetActive(Modules::panelChallenge, true);
    Invoke("AudoHideChallenge", challengePanelSeconds);
}

void HeroController::AudoHideChallenge() {
    SetActive(Modules::panelChallenge, false);
}
