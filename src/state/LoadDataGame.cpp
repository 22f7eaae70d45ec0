/*
 * Counts the launch in the preferences, then fills Modules with the saved values and the scene's
 * shared resource object.
 */
#include "state/LoadDataGame.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "state/Modules.h"

void LoadDataGame::Reflect(FieldVisitor& visitor) {
    visitor.Field("listResources", listResources);
}

void LoadDataGame::Awake() {
    // The desktop keeps the screen-saver policy of the system; only the time scale is ours.
    GetWorld().Time().timeScale = 1.0f;

    PlayerPrefs& prefs = GetWorld().Services().Get<PlayerPrefs>();
    Modules::totalUseGame = prefs.GetInt("SaveTotalUseGame", 0);
    // Tested before the count is raised: a fresh store reads 0, starts both timers and saves 1, so
    // the next launch skips this.
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    // The count stops at 1000, so it can neither overflow nor return to 0.
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, maxUseGame);
    prefs.SetInt("SaveTotalUseGame", Modules::totalUseGame);
    prefs.Save();

    Modules::LoadDataSave();
    Modules::listResources = listResources;
}
