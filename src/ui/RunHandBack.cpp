#include "ui/RunHandBack.h"

#include <algorithm>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/ADSController.h"

namespace {

// Once a process per missing piece: a run may end many times.
void NotConnected(std::string_view what) {
    static std::vector<std::string> told;
    if (std::find(told.begin(), told.end(), what) != told.end()) return;
    told.emplace_back(what);
    spdlog::warn("run lifecycle: {} is not connected yet", what);
}

}  // namespace

namespace RunHandBack {

bool HandleReborn() {
    // 1, 2, 4, 8 ... keys for the successive revivals of one run.
    const int price = 1 << std::clamp(Modules::timeSaveMe, 0, 30);
    if (Modules::totalKey < price) return false;
    Modules::totalKey -= price;
    Modules::SaveKey();
    Modules::statusGame = StatusGame::play;
    Modules::timeSaveMe += 1;
    NotConnected("the revival of the runner (restart, clearing the way, the chaser)");
    return true;
}

void HandleGameOver(World& world) {
    CheckShowAds();
    UpdateIndexRunTerrain(world);
    Modules::showScorePlay = true;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    NotConnected("the page after a run (best score, mystery box, results)");
}

void ShowBonusFirst() {
    Modules::totalCoin += 5000;
    Modules::SaveCoin();
    auto& unlocked = Modules::listSkisUnlock;
    if (std::find(unlocked.begin(), unlocked.end(), Modules::codeSkisReward) == unlocked.end()) {
        unlocked.push_back(Modules::codeSkisReward);
        Modules::SaveListSkisUnlock();
    }
    Modules::bonusFirst = 1;
    Modules::SaveBonusWinFirst();
    if (GameObject* box = Modules::bonusFirstBox.Get()) {
        box->SetActive(true);
        if (auto* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    }
}

void CheckShowAds() {
    if (runTimeShowInterstitial < Modules::timeShowInterstitial - 1) {
        ++runTimeShowInterstitial;
        return;
    }
    if (ADSController* ads = ADSController::Instance()) ads->ShowInterstitial();
    runTimeShowInterstitial = 0;
}

void UpdateIndexRunTerrain(World& world) {
    // The sequencer stores nothing when it stands nowhere worth recording.
    if (auto* terrain = world.FindFirstActive<TerrainController>()) terrain->SaveRunPosition();
}

void RewardKeysSkis() {
    const std::string& reward = Modules::itemBonusViewAds;
    if (reward == "Skis") {
        const glm::vec2 range = Modules::numberSkisBonus;
        int n = Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
        Modules::totalSkis = std::min(Modules::totalSkis + n, Modules::maxHoverboard);
        Modules::SaveSkis();
    } else if (reward == "Key") {
        const glm::vec2 range = Modules::numberKeyBonus;
        Modules::totalKey += Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
        Modules::SaveKey();
    }
}

void ResetMainScreen(World& world) {
    (void)world;
    // The part of the reset that the dialogs' prices and counters read.
    Modules::statusGame = StatusGame::menu;
    Modules::timeSaveMe = 0;
    Modules::coinPlayer = 0;
    Modules::scorePlayer = 0.0f;
    Modules::showScorePlay = false;
    NotConnected("the main screen's reset (PageMainGame.ResetGame)");
}

void UpdateNeedKeys(World& world, int needKeys) {
    (void)world;
    (void)needKeys;
    NotConnected("the main screen's needed-keys counter (PageMainGame.UpdateNeedKeys)");
}

void SetStatusButShareVideo(GameObject* button) {
    (void)button;  // no social layer: the button keeps the state the scene gave it
}

}  // namespace RunHandBack
