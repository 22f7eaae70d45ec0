/*
 * Forwards the dialogs' decisions: most functions pass straight on to Modules, while the screen
 * reset and the key count go to the PageMainGame found on the "MainCamera" object. RewardKeysSkis
 * does its own work, adding to the totals on Modules and then saving them.
 */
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
#include "ui/PageMainGame.h"

namespace RunHandBack {

// The run's operations live on Modules (src/state/ModulesRun.cpp) and the main screen.
bool HandleReborn() {
    return Modules::HandleReborn();
}

void HandleGameOver(World& world) {
    (void)world;
    Modules::HandleGameOver();
}

void ShowBonusFirst() {
    Modules::ShowBonusFirst();
}

void CheckShowAds() {
    Modules::CheckShowAds();
}

void UpdateIndexRunTerrain(World& world) {
    (void)world;
    Modules::UpdateIndexRunTerrain();
}

// Any reward name other than the two below grants nothing and saves nothing.
void RewardKeysSkis() {
    const std::string& reward = Modules::itemBonusViewAds;
    if (reward == "Skis") {
        const glm::vec2 range = Modules::numberSkisBonus;
        int n = Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
        // Skis are capped at maxHoverboard, so a reward near the cap is partly lost; keys below
        // have no cap.
        Modules::totalSkis = std::min(Modules::totalSkis + n, Modules::maxHoverboard);
        Modules::SaveSkis();
    } else if (reward == "Key") {
        const glm::vec2 range = Modules::numberKeyBonus;
        Modules::totalKey += Random::Range(Mathf::RoundToInt(range.x), Mathf::RoundToInt(range.y));
        Modules::SaveKey();
    }
}

namespace {

// Looked up on each call, and null when either the camera or its page is absent.
PageMainGame* MainScreen(World& world) {
    GameObject* camera = world.FindObject("MainCamera");
    return camera ? camera->GetComponent<PageMainGame>() : nullptr;
}

}  // namespace

void ResetMainScreen(World& world) {
    if (PageMainGame* page = MainScreen(world)) {
        page->ResetGame();
        return;
    }
    spdlog::error("run lifecycle: there is no main screen to go back to");
    // Without a main screen the run state is still reset, directly on Modules.
    Modules::ResetGame();
}

void UpdateNeedKeys(World& world, int needKeys) {
    // Without a main screen the count is dropped silently.
    if (PageMainGame* page = MainScreen(world)) page->UpdateNeedKeys(needKeys);
}

void SetStatusButShareVideo(GameObject* button) {
    (void)button;  // no social layer: the button keeps the state the scene gave it
}

}  // namespace RunHandBack
