/*
 * Runs the loading screen as a chain of delayed calls: CallStart publishes the pools and waits a
 * second, CallRun starts the building, CheckProgress repeats until the pool is full, and NextScene
 * changes the scene. Each step schedules the next by a string, so those strings must match the
 * names added in DeclareMethods.
 */
#include "state/LoadController.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/widgets/Image.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"

namespace {

// Linear in each channel, alpha included, and t is not clamped. With the default colours, red at t
// = 0.5 is 1.0 + (0.3 - 1.0) * 0.5 = 0.65.
Color Blend(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace

void LoadController::Reflect(FieldVisitor& v) {
    v.Field("nameSceneLoad", nameSceneLoad);
    v.Field("poolTerrains", poolTerrains);
    v.Field("poolOthers", poolOthers);
    v.Field("imgProgress", imgProgress);
    v.Field("colorStart", colorStart);
    v.Field("colorEnd", colorEnd);
    v.Field("effectPanel", effectPanel);
    v.Field("startOnAwake", startOnAwake);
}

void LoadController::DeclareMethods(MethodTable<LoadController>& table) {
    table.Add("CallStart", &LoadController::CallStart);
    table.Add("CallRun", &LoadController::CallRun);
    table.Add("CheckProgress", &LoadController::CheckProgress);
    table.Add("NextScene", &LoadController::NextScene);
}

void LoadController::Start() {
    if (startOnAwake) CallStart();
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", 1.0f);
}

void LoadController::CallRun() {
    if (auto* pool = poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr) {
        pool->CallStart();
    }
    Invoke("CheckProgress", 0.02f);
}

void LoadController::CheckProgress() {
    auto* pool = poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
    // Without a pool there is nothing to wait for.
    float fill = pool ? pool->GetPercent() : 1.0f;
    if (imgProgress) {
        imgProgress->fillAmount = fill;
        imgProgress->color = Blend(colorStart, colorEnd, fill);
    }
    // Returning here keeps the closing transition and NextScene from being scheduled until the
    // pool is full.
    if (fill < 1.0f) {
        Invoke("CheckProgress", 0.02f);
        return;
    }
    if (effectPanel) {
        effectPanel->SetActive(true);
        if (auto* animator = effectPanel->GetComponent<Animator>())
            animator->SetTrigger("TriClose");
    }
    // The "Loading.Close" fade lasts one second, so 1.2 leaves 0.2 seconds with the veil fully
    // drawn.
    Invoke("NextScene", 1.2f);
}

void LoadController::NextScene() {
    // Drops calls still pending on this component, so none comes due while the scene is being
    // replaced.
    CancelInvoke();
    GetWorld().LoadScene(nameSceneLoad);
}
