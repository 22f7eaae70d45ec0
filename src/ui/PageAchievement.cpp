/*
 * Fills the results labels from the values in Modules and leads back to the main screen. Both
 * buttons go through BackToMainScreen and differ only in the autoTapPlay flag they leave for
 * PageMainGame.
 */
#include "ui/PageAchievement.h"

#include <spdlog/spdlog.h>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/widgets/Text.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/PageMainGame.h"

void PageAchievement::Reflect(FieldVisitor& v) {
    v.Field("textScore", textScore);
    v.Field("textCoin", textCoin);
}

void PageAchievement::DeclareMethods(MethodTable<PageAchievement>& table) {
    table.Add("CallStart", &PageAchievement::CallStart);
    table.Add("ButtonPlayClick", &PageAchievement::ButtonPlayClick);
    table.Add("ButtonHomeClick", &PageAchievement::ButtonHomeClick);
}

void PageAchievement::CallStart() {
    if (Text* score = textScore.Get()) {
        // FormatScore fills this buffer and returns the length, so the text is assigned by length
        // and does not rely on a terminator.
        char digits[32];
        int length = TerrainController::FormatScore(Modules::scorePlayer, digits);
        score->text.assign(digits, static_cast<size_t>(length));
    }
    if (Text* coins = textCoin.Get()) coins->text = std::to_string(Modules::coinPlayer);
}

void PageAchievement::ButtonPlayClick() {
    BackToMainScreen(true);
}

void PageAchievement::ButtonHomeClick() {
    BackToMainScreen(false);
}

void PageAchievement::BackToMainScreen(bool playNow) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    GameObject* camera = GetWorld().FindObject("MainCamera");
    auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr;
    if (!page) {
        spdlog::error("results: there is no main screen to go back to");
        // Returns before autoTapPlay is touched, so a failed click leaves no request to start a
        // run behind.
        return;
    }
    // Must be set before ResetGame, which ends in CheckTapNow; that reads the flag and clears it.
    Modules::autoTapPlay = playNow;
    page->ResetGame();  // hides this page and, with autoTapPlay, starts the run
}
