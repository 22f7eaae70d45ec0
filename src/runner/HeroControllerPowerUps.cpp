// The power-ups on the runner: their start, the models it carries while they last, how one
// replaces another, and their end.
#include "runner/HeroController.h"
#include "state/Modules.h"

void HeroController::StartPowerUp(TypeItems codeItem, float pointXItems, bool useBuy) {
    (void)codeItem;
    (void)pointXItems;
    (void)useBuy;
}

void HeroController::UseSkis() {}
void HeroController::ResetItemUse() {}
void HeroController::RemoveSkisItem(bool setAni) {
    (void)setAni;
}
void HeroController::RemovePowerItem() {}
void HeroController::RemoveMagnetItem(bool setAni) {
    (void)setAni;
}
void HeroController::RemoveXPointItem() {}
void HeroController::RemoveJumperItem(bool setAni) {
    (void)setAni;
}
void HeroController::RemoveRocketItem(bool setAni) {
    (void)setAni;
}
void HeroController::RemoveCableItem(bool setAni) {
    (void)setAni;
}
