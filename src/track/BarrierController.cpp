/*
 * Decides by game state and chance whether a barrier appears, then moves it and sounds its horn
 * during a run. CallStart filters by state and position and hands over to Decide, which rolls the
 * chance and sets startNow; FixedUpdate does nothing without it. Each step moves the barrier if it
 * is near, switches it off once it is far enough behind, and otherwise passes its z to CheckHorn.
 */
#include "track/BarrierController.h"

#include <cmath>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "state/Modules.h"
#include "track/ContentStart.h"
#include "track/TrackRunner.h"

void BarrierController::Reflect(FieldVisitor& v) {
    v.Field("lengthBarrier", lengthBarrier, FieldRange{0, 10000});
    v.Field("percentShow", percentShow, FieldRange{0, 100});
    v.Field("speedMove", speedMove);
    v.Field("objectOther", objectOther);
    v.Field("farMoreHide", farMoreHide);
    v.Field("listLights", listLights);
    v.Field("audioHorn", audioHorn);
    v.Field("percentPlay", percentPlay, FieldRange{0, 100});
    v.Field("distancePlay", distancePlay);
    v.Field("statusPlay", statusPlay);
    v.Field("startNow", startNow);
}

void BarrierController::DeclareMethods(MethodTable<BarrierController>& table) {
    table.Add("CallStart", &BarrierController::CallStart);
    table.Add("ResetBarrier", &BarrierController::ResetBarrier);
}

void BarrierController::CallStart() {
    if (Modules::gameGuide == "YES") {
        GetGameObject().SetActive(false);
        return;
    }
    // Outside a run the start area stays clear: only barriers beyond it are decided.
    float nearEnd = GetTransform().Position().z - 0.5f * lengthBarrier;
    // Tests the near end, not the centre: a barrier of length 20 centred at z 40 counts as 30.
    bool beyondStart = nearEnd > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
        case StatusGame::play:
            Decide();
            return;
        case StatusGame::bonusEffect:
            if (Modules::useBonus || beyondStart) {
                Decide();
            } else {
                GetGameObject().SetActive(false);
            }
            return;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            if (beyondStart) {
                Decide();
            } else {
                GetGameObject().SetActive(false);
            }
            return;
        default:
            GetGameObject().SetActive(false);
            return;
    }
}

void BarrierController::Decide() {
    GameObject& self = GetGameObject();
    // Returns before the roll, so a barrier left out in flight brings up no replacement either.
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= flyingClearLength) {
        self.SetActive(false);
        return;
    }
    // Rolls 0 to 99, so 100 percent appears on every roll and 0 percent on none.
    if (Random::Range(0, 100) < percentShow) {
        // Clears what the last appearance left: the lights go off and the horn check is open
        // again.
        if (GameObject* lights = listLights.Get()) lights->SetActive(false);
        statusPlay = false;
        startNow = true;
        self.SetActive(true);
        return;
    }
    if (GameObject* other = objectOther.Get()) ContentStart::ShowReplacement(*other);
    self.SetActive(false);
}

// Clears startNow alone. The object keeps its active state, and FixedUpdate neither moves nor
// hides it until Decide sets the flag again.
void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play) return;
    Transform& transform = GetTransform();
    float z = transform.Position().z;
    float back = z - 0.5f * lengthBarrier;
    if (back <= Modules::rangeRunObj && speedMove != 0.0f) {
        // Segments are never turned or scaled, so a step along local z is one along world z.
        float step = speedMove * Modules::speedGame;
        glm::vec3 local = transform.LocalPosition();
        local.z += step;
        transform.SetLocalPosition(local);
        z += step;
    }
    // This amounts to testing the far end. With length 10, rangeHireBack 20 and farMoreHide 0,
    // back must reach -30, which puts the centre at -25 and the far end at -20.
    if (back <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        GetGameObject().SetActive(false);
        return;
    }
    CheckHorn(z);
}

void BarrierController::CheckHorn(float z) {
    if (statusPlay || z > distancePlay) return;
    statusPlay = true;  // once an appearance, wherever the runner is now
    glm::vec3 runner = TrackRunner::Position();
    glm::vec3 at = GetTransform().Position();
    if (!Modules::mainCharacter || std::abs(runner.y - at.y) >= hornReachY ||
        std::abs(runner.x - at.x) >= hornReachX) {
        return;
    }
    // statusPlay is already set, so a failed roll is final: no horn and no lights until Decide
    // opens the check again.
    if (Random::Range(0, 100) >= percentPlay) return;
    if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
    if (GameObject* lights = listLights.Get()) lights->SetActive(true);
}
