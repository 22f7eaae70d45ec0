// Pickups collected by the runner: which kind does what, and the counters and tokens of the
// kinds that are not power-ups.
#include <spdlog/spdlog.h>

#include "runner/HeroController.h"
#include "state/Modules.h"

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
    (void)other;
}

void HeroController::CountPickup(TypeItems codeItem) {
    (void)codeItem;
}
