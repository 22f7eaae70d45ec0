#include "runner/MagnetController.h"

#include <glm/common.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "runner/MoveToMagnet.h"
#include "state/Modules.h"
#include "track/ItemInformation.h"

namespace {

// Room for every coin a reach of a few lanes holds; a fuller scan grows it once.
constexpr size_t reservedColliders = 128;

}  // namespace

void MagnetController::Reflect(FieldVisitor& v) {
    v.Field("radiusMagnet", radiusMagnet);
    v.Field("speedMove", speedMove);
    v.Field("radiusEnd", radiusEnd);
    v.Field("typeMagnet", typeMagnet);
    v.Field("oldTime", oldTime);
}

void MagnetController::DeclareMethods(MethodTable<MagnetController>& table) {
    (void)table;
}

void MagnetController::Awake() {
    found.reserve(reservedColliders);
    int layer = Layers::NameToLayer("RQX-Item");
    itemLayers = layer >= 0 ? 1u << layer : allLayers;
}

bool MagnetController::WorksNow() const {
    switch (typeMagnet) {
        case TypeMagnet::magnet:
            return true;
        case TypeMagnet::sneaker:
            return !Modules::useMagnet;
        case TypeMagnet::hoverboard:
            return !Modules::useMagnet && !Modules::usePower;
    }
    return false;
}

bool MagnetController::Pullable(const GameObject& object) {
    auto* item = object.GetComponent<ItemInformation>();
    if (!item || item->typeItem != TypeItems::coin || MoveToMagnet::Pulling(object)) return false;
    const auto& children = object.Children();
    return !children.empty() && children.front()->ActiveSelf();
}

bool MagnetController::JumpedOver(const GameObject& coin, const GameObject& runner) {
    glm::vec3 at = coin.GetTransform().Position();
    glm::vec3 hero = runner.GetTransform().Position();
    return glm::abs(hero.x - at.x) <= 0.5f && at.y < hero.y && at.z < hero.z;
}

void MagnetController::FixedUpdate() {
    float now = static_cast<float>(GetWorld().Time().time);
    // oldTime ahead of the clock (a fresh world, a copied model): scan now and start again.
    if (now - oldTime < scanInterval && now >= oldTime) return;
    oldTime = now;
    // Only in a run: a coin pulled after a crash would be sent back hidden at once (the run is
    // over), lost to a runner that is revived.
    if (Modules::statusGame != StatusGame::play || !WorksNow()) return;
    PhysicsWorld* physics = PhysicsWorld::Find(GetWorld());
    if (!physics) return;
    GameObject* runner = Modules::mainCharacter.Get();
    bool toSelf = typeMagnet == TypeMagnet::magnet;
    if (!toSelf && !runner) return;
    physics->OverlapSphere(GetTransform().Position(), radiusMagnet, found, itemLayers,
                           QueryTriggers::collide);
    for (Collider* collider : found) {
        GameObject& coin = collider->GetGameObject();
        if (!Pullable(coin)) continue;
        if (toSelf) {
            SetupCoins(&coin, &GetGameObject());
        } else if (JumpedOver(coin, *runner)) {
            SetupCoins(&coin, runner);
        }
    }
}

void MagnetController::SetupCoins(GameObject* coinSet, GameObject* objectFollow) {
    if (!coinSet || !objectFollow) return;
    MoveToMagnet::Attach(*coinSet, *objectFollow, speedMove, radiusEnd);
}
