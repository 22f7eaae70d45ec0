// The power-ups on the runner: their start, the models it carries while they last, how one
// replaces another, and their end. The flights (jetpack, hoverbike, trampoline) and their effect
// are in HeroControllerFlights.cpp. Main thread only; events, never per frame.
//
// Which power-up ends which when taken:
//   magnet, sneakers, multiplier, hoverboard   nothing
//   jetpack      the hoverbike's panel, flag and model; the trampoline's flag; hides the board
//   hoverbike    the jetpack's panel, flag and model; the trampoline's flag; hides the board
//   trampoline   both flight panels; the hoverbike and the jetpack (no clip); hides the board
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "runner/HeroAnimation.h"
#include "runner/HeroController.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

namespace {

// Timer-panel icons, by their place in Modules::listIconItem.
enum IconItem { iconSkis = 0, iconPower = 1, iconMagnet = 2, iconRocket = 3, iconXPoint = 4 };

constexpr float pointEffectSeconds = 0.3f;  // the floating "+N" of the multiplier

SpriteRef IconItem(int index) {
    const auto& icons = Modules::listIconItem;
    return index < static_cast<int>(icons.size()) ? icons[index] : SpriteRef();
}

void SetMultiplierLabel() {
    GameObject* label = Modules::textXPointPlay.Get();
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (text) text->SetText("x" + std::to_string(Modules::xPointPlayer));
}

void ShowGuideText(const std::string& message) {
    GameObject* panel = Modules::panelGameGuide.Get();
    GameObject* label = Modules::GetChildGameObject(panel, "TextGuide");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (text) text->SetText(message);
}

void EnableGuideIcon(bool enabled) {
    GameObject* panel = Modules::panelGameGuide.Get();
    GameObject* icon = Modules::GetChildGameObject(panel, "IconItemBuy");
    Image* image = icon ? icon->GetComponent<Image>() : nullptr;
    if (image) image->SetEnabled(enabled);
}

}  // namespace

void HeroController::DeclarePowerUpMethods(MethodTable<HeroController>& table) {
    table.Add("RemoveProgress", &HeroController::RemoveProgress);
    table.Add("CreateEffectItemFly", &HeroController::CreateEffectItemFly);
    table.Add("RemoveEffectItemFly", &HeroController::RemoveEffectItemFly);
    table.Add("SetLaneFollowItem", &HeroController::SetLaneFollowItem);
    table.Add("SetAniAddMagnet", &HeroController::SetAniAddMagnet);
    table.Add("SetAniAddRocket", &HeroController::SetAniAddRocket);
    table.Add("SetAniAddJumper", &HeroController::SetAniAddJumper);
    table.Add("SetAniAddCable", &HeroController::SetAniAddCable);
    table.Add("SetAniRemoveSkis", &HeroController::SetAniRemoveSkis);
    table.Add("SetAniRemoveMagnet", &HeroController::SetAniRemoveMagnet);
    table.Add("SetAniRemoveJumperRocketCable", &HeroController::SetAniRemoveJumperRocketCable);
    table.Add("UpdateXPoint", &HeroController::UpdateXPoint);
    table.Add("RemoveGuide", &HeroController::RemoveGuide);
}

void HeroController::StartPowerUp(TypeItems codeItem, float pointXItems, bool useBuy) {
    switch (codeItem) {
        case TypeItems::sneaker:
            StartSneakers();
            break;
        case TypeItems::magnet:
            StartMagnet();
            break;
        case TypeItems::jetpack:
            StartJetpack(pointXItems);
            break;
        case TypeItems::hoverbike:
            StartHoverbike(pointXItems);
            break;
        case TypeItems::trampoline:
            StartTrampoline(pointXItems);
            break;
        case TypeItems::xpoint:
            StartXPoint();
            break;
        case TypeItems::scoreBooster:
            if (useBuy) StartScoreBooster();
            break;
        default:
            break;
    }
}

// ---- carried models

GameObject* HeroController::AttachModel(const Ref<GameObject>& itemTemplate, const char* nameItem) {
    return Modules::SetModelUseItem(&GetGameObject(), codeBody, itemTemplate.Get(), nameItem, true);
}

void HeroController::RemoveModel(const char* nameItem) {
    Modules::RemoveModelUseItem(&GetGameObject(), nameItem);
}

// ---- sneakers, magnet, multiplier

void HeroController::StartSneakers() {
    if (!Modules::usePower) {
        AttachModel(Modules::itemShoeLeft, "ShoeLeft");
        AttachModel(Modules::itemShoeRight, "ShoeRight");
    }
    Modules::usePower = true;
    Modules::SetPanelShowItem(TypeItems::sneaker, IconItem(iconPower));
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveModel("ShoeLeft");
    RemoveModel("ShoeRight");
}

void HeroController::StartMagnet() {
    if (!Modules::useMagnet) AttachModel(Modules::itemMagnet, "Magnet");
    Modules::useMagnet = true;
    Modules::SetPanelShowItem(TypeItems::magnet, IconItem(iconMagnet));
    SetAniAddMagnet();
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveModel("Magnet");
    if (setAni) {
        SetAniRemoveMagnet();
        ResetDown(false, false);
    }
}

void HeroController::SetAniAddMagnet() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runNormal:
            typeAniRun = T::runMagnet;
            break;
        case T::runSkis:
            typeAniRun = T::runSkisMagnet;
            break;
        case T::runRocket:
            typeAniRun = T::runRocketMagnet;
            break;
        case T::runCable:
            typeAniRun = T::runCableMagnet;
            break;
        default:
            ResetDown(false, false);
            return;
    }
    HeroAnimation(*this).PlayRunning();
    ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
    using T = TypeAniRun;
    switch (typeAniRun) {
        case T::runMagnet:
            typeAniRun = T::runNormal;
            break;
        case T::runSkisMagnet:
            typeAniRun = T::runSkis;
            break;
        case T::runRocketMagnet:
            typeAniRun = T::runRocket;
            break;
        case T::runCableMagnet:
            typeAniRun = T::runCable;
            break;
        default:
            return;
    }
    HeroAnimation(*this).PlayRunning();
}

void HeroController::StartXPoint() {
    if (!Modules::useXPoint) {
        // Doubles the multiplier as it stands (bought boosters included); its end takes back
        // only this share.
        Modules::numberXpoint = Modules::xPointPlayer;
        Modules::xPointPlayer += Modules::numberXpoint;
        Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, glm::vec3(0.0f),
                                         Modules::containEffectAddPoint.Get(), pointEffectSeconds);
        Invoke("UpdateXPoint", pointEffectSeconds);
    }
    Modules::useXPoint = true;
    Modules::SetPanelShowItem(TypeItems::xpoint, IconItem(iconXPoint));
}

void HeroController::RemoveXPointItem() {
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        SetMultiplierLabel();
    }
    Modules::useXPoint = false;
}

void HeroController::StartScoreBooster() {
    // The boost counter was spent by its button; the extra 1 stays for the rest of the run.
    Modules::xPointPlayer += 1;
    Modules::ShowPanelEffectAddPoint(1, glm::vec3(0.0f), Modules::containEffectAddPoint.Get(),
                                     pointEffectSeconds);
    Invoke("UpdateXPoint", pointEffectSeconds);
}

void HeroController::UpdateXPoint() {
    SetMultiplierLabel();
}

// ---- hoverboard

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() ||
        Modules::totalSkis < 1) {
        return;
    }
    if (!GuideSkisStep()) return;
    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    Modules::SetPanelShowItem(TypeItems::hoverboard, IconItem(iconSkis));
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow.Reset(AttachModel(mySkis, "Skis"));

    using T = TypeAniRun;
    HeroAnimation animation(*this);
    const bool boardFamily = typeAniRun == T::runMagnet || typeAniRun == T::runNormal;
    if (boardFamily) typeAniRun = typeAniRun == T::runMagnet ? T::runSkisMagnet : T::runSkis;
    if (aniCallSkis) {
        // The summoning clip; its end leads to the board's running clip.
        animation.Play(aniCallSkis, T::callSkis, HeroAnimation::OneShot());
    } else {
        RemoveSpeedSlow();
        if (boardFamily) {
            animation.Play(typeAniRun == T::runSkisMagnet ? aniRunSkisMagnet : aniRunSkis,
                           typeAniRun, HeroAnimation::OneShot());
        }
    }
    ResetDown(false, false);
}

bool HeroController::GuideSkisStep() {
    if (Modules::gameGuide != "YES") return true;
    if (Modules::stepGuide == 4) {
        Modules::stepGuide = 5;
        const int language = Modules::indexLanguage;
        if (Modules::totalHeadStart < 1) {
            // Nothing left to learn: the tutorial is over, its panel goes a moment later.
            ShowGuideText(AllLanguages::playBeginMove[language]);
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            Invoke("RemoveGuide", 1.0f);
        } else {
            // On to the head start, whose button ends the tutorial.
            Modules::SetAllowHoverbike(true);
            ShowGuideText(AllLanguages::playUseHoverbike[language]);
            EnableGuideIcon(true);
        }
    }
    // In the earlier steps the board cannot be used yet.
    return Modules::gameGuide != "YES" || Modules::stepGuide == 5;
}

void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    RemoveModel("Skis");
    skisNow.Reset(nullptr);
    if (setAni) {
        SetAniRemoveSkis();
        ResetDown(false, false);
    }
}

void HeroController::SetAniRemoveSkis() {
    HeroAnimation animation(*this);
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        typeAniRun = TypeAniRun::runMagnet;
        animation.Play(aniRunMagnet, typeAniRun, HeroAnimation::Running());
    } else if (typeAniRun == TypeAniRun::runSkis) {
        typeAniRun = TypeAniRun::runNormal;
        animation.Play(aniRunNormal, typeAniRun, HeroAnimation::Running());
    }
}

// ---- revival and the tutorial's end

void HeroController::ResetItemUse() {
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"}) {
        RemoveModel(name);
    }
    skisNow.Reset(nullptr);
    skisHide.Reset(nullptr);
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        SetMultiplierLabel();
    }
    // Flights leave their effect behind otherwise: the revival runs at the normal speed.
    RemoveEffectItemFly();
}

void HeroController::RemoveGuide() {
    if (GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    if (GameObject* camera = GetWorld().FindObject("MainCamera")) {
        camera->SendMessage("ShowMissionsChallenge", {}, /*requireReceiver=*/false);
    }
}
