/*
 * Flies a coin to its magnet one physics step at a time, then hands it back to its old parent.
 * Attach stores the target and calls Begin, which records the parent and rotation; FixedUpdate
 * then moves the coin. Arrival, a lost magnet and a finished run all leave through DestroyMe,
 * which puts back what Begin recorded.
 */
#include "runner/MoveToMagnet.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"

void MoveToMagnet::Reflect(FieldVisitor& v) {
    v.Field("myMagnet", myMagnet);
    v.Field("speedMove", speedMove);
    v.Field("radiusEnd", radiusEnd);
    v.Field("oldParent", oldParent);
}

void MoveToMagnet::DeclareMethods(MethodTable<MoveToMagnet>& table) {
    table.Add("DestroyMe", &MoveToMagnet::DestroyMe);
}

bool MoveToMagnet::Pulling(const GameObject& coin) {
    auto* pull = coin.GetComponent<MoveToMagnet>();
    return pull && pull->Enabled();
}

MoveToMagnet* MoveToMagnet::Attach(GameObject& coin, GameObject& magnet, float speedMove,
                                   float radiusEnd) {
    auto* pull = coin.GetComponent<MoveToMagnet>();
    if (!pull) pull = coin.AddComponent<MoveToMagnet>();
    pull->myMagnet = &magnet;
    pull->speedMove = speedMove;
    pull->radiusEnd = radiusEnd;
    pull->SetEnabled(true);
    pull->Begin();
    return pull;
}

void MoveToMagnet::Begin() {
    GameObject& coin = GetGameObject();
    // Read before the coin is detached. Beginning again in mid-flight would record a null parent,
    // and DestroyMe could not put the coin back, so callers check Pulling first.
    oldParent = coin.Parent();
    oldRotation = coin.GetTransform().LocalRotation();
    // Off the segment: the track no longer carries it, so it flies straight at the magnet.
    coin.SetParent(nullptr, true);
    SetCollidersEnabled(false);
}

void MoveToMagnet::SetCollidersEnabled(bool on) {
    for (const auto& component : GetGameObject().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(on);
    }
}

void MoveToMagnet::FixedUpdate() {
    GameObject* magnet = myMagnet.Get();
    if (!magnet || Modules::statusGame == StatusGame::over) {
        DestroyMe();
        return;
    }
    Transform& coin = GetTransform();
    glm::vec3 at = coin.Position();
    glm::vec3 toMagnet = magnet->GetTransform().Position() - at;
    float distance = glm::length(toMagnet);
    // With speedMove and radiusEnd both 0.1 and a still magnet 0.25 away, two steps leave 0.15 and
    // then 0.05, and the third call collects the coin.
    if (distance > radiusEnd) {
        glm::vec3 facing = toMagnet / distance;
        // Looking almost straight up or down runs parallel to the up vector and gives no usable
        // sideways axis, so the coin keeps its last rotation.
        if (glm::abs(facing.y) < 0.999f) coin.SetRotation(glm::quatLookAtLH(facing, {0, 1, 0}));
        // Never past the magnet: a step longer than what is left would swing it back and forth.
        coin.SetPosition(at + facing * glm::min(speedMove, distance));
        return;
    }
    if (HighItemsController* effects = HighItemsController::Shared())
        effects->PlayEffectEatCoins(at);
    HeroController::AddCoinPlayer();
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    GameObject& coin = GetGameObject();
    coin.SetParent(oldParent.Get(), true);
    // A local rotation is relative to the parent, so it is set only after the old parent is back.
    coin.GetTransform().SetLocalRotation(oldRotation);
    oldParent = nullptr;
    myMagnet = nullptr;
    SetEnabled(false);
    SetCollidersEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
}
