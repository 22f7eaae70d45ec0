/*
 * Passes its own enable and disable on to Modules::poolTerrains, and does nothing while that is
 * unset.
 */
#include "ui/CheckActiveMain.h"

#include "platform/core/GameObject.h"
#include "state/Modules.h"

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(false);
}
