/*
 * Hides its object when opened and, after a game over, ends the run through Modules.
 */
#include "ui/SaveMeStandIn.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "state/Modules.h"

void SaveMeStandIn::DeclareMethods(MethodTable<SaveMeStandIn>& table) {
    table.Add("StartShowMessage", &SaveMeStandIn::StartShowMessage);
}

void SaveMeStandIn::StartShowMessage() {
    GetGameObject().SetActive(false);
    // Opened in any other state it only hides, and the run goes on.
    if (Modules::statusGame != StatusGame::over) return;
    spdlog::info("the save-me offer is not in the game yet: the run ends");
    if (Modules::bonusFirst < 1) Modules::ShowBonusFirst();
    Modules::HandleGameOver();
}
