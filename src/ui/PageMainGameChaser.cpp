/*
 * Builds the police car and the chaser as copies of scene templates and moves the chaser through
 * the start scene. CreateChaser leaves its copy in createEnemyLeft, and Chaser() finds the
 * controller there for the later steps, which do nothing when there is none. StartChaserWalkIn has
 * to come before WalkChaserIn, because it sets the target that the frame steps head for.
 * RestartChaser then hands the chaser over to its own controller.
 */
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "runner/EnemyController.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/PageMainGame.h"

// PageMainGame's chase: a fresh chaser and police car for every run, the chaser's walk-in to
// its near place in the start scene, and its restart when play begins.

EnemyController* PageMainGame::Chaser() const {
    GameObject* chaser = createEnemyLeft.Get();
    return chaser ? chaser->GetComponent<EnemyController>() : nullptr;
}

void PageMainGame::CreatePoliceCar() {
    // A hide still pending from an earlier car would act on whatever carPolice holds when it
    // fires, and so hide the new one.
    CancelInvoke("HideCarPolice");
    GameObject* car = policeCar.Get();
    if (!car) return;
    if (GameObject* old = carPolice.Get()) GetWorld().Destroy(old);
    // Cleared before the segment check, so the early return below leaves no reference to the
    // destroyed car.
    carPolice = Ref<GameObject>();
    // Parked on the first segment, so the track carries it away when the run starts.
    auto* track = GetGameObject().GetComponent<TerrainController>();
    GameObject* segment =
        track && !track->listShowTerrain.empty() ? track->listShowTerrain.front().Get() : nullptr;
    if (!segment) {
        spdlog::warn("main screen: no laid-out segment to park the police car on");
        return;
    }
    GameObject* copy = GetWorld().Instantiate(*car, segment);
    copy->SetName("PoliceCar");
    copy->SetActive(true);
    // The place is set after parenting and in world space, so the segment's own position does not
    // shift it.
    copy->GetTransform().SetPosition(
        {pointPoliceCar.x, pointPoliceCar.y + Modules::pointHeroTerrain, pointPoliceCar.z});
    carPolice = Ref<GameObject>(copy);
}

void PageMainGame::CreateChaser() {
    if (GameObject* old = createEnemyLeft.Get()) GetWorld().Destroy(old);
    createEnemyLeft = Ref<GameObject>();
    GameObject* chaser = enemyLeft.Get();
    if (!chaser) return;
    GameObject* copy = GetWorld().Instantiate(*chaser, Modules::containMainGame.Get());
    copy->SetName("Chaser");
    copy->SetActive(true);
    copy->GetTransform().SetPosition({pointStartEnemyLeft.x,
                                      pointStartEnemyLeft.y + Modules::pointHeroTerrain,
                                      pointStartEnemyLeft.z});
    copy->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    createEnemyLeft = Ref<GameObject>(copy);
    if (EnemyController* enemy = Chaser()) enemy->CallAniMenu(enemy->aniIdleStart, 1.0f);
}

void PageMainGame::StartChaserWalkIn() {
    EnemyController* enemy = Chaser();
    if (!enemy) return;
    enemy->CallAniMenu(enemy->aniRun, 1.0f);
    // The target keeps his present height, so the walk is level and just x and z change.
    pointEnemyLeftTarget =
        glm::vec3(enemy->pointX, enemy->GetTransform().Position().y, enemy->pointZNear);
}

void PageMainGame::WalkChaserIn(float deltaTime) {
    EnemyController* enemy = Chaser();
    if (!enemy) return;
    Transform& place = enemy->GetTransform();
    glm::vec3 toTarget = pointEnemyLeftTarget - place.Position();
    float distance = glm::length(toTarget);
    // Capped at the distance left, so he cannot overshoot: a frame of 1/60 s allows 7.5 / 60 =
    // 0.125 units. The check for zero distance below avoids a division by zero once he is there.
    float step = std::min(distance, walkInSpeed * deltaTime);
    if (distance > 0.0f) place.SetPosition(place.Position() + toTarget / distance * step);
    // He runs the way he goes, and once there turns to face the way the run will go.
    const bool arrived = distance <= step + 0.01f;
    // The yaw is measured from +z, hence x before z: a target straight to +x gives atan2(3, 0), 90
    // degrees. The distance is the one before this frame's move, so he already faces forward in
    // the frame whose step brings him there.
    const float yaw = arrived ? 0.0f : glm::degrees(std::atan2(toTarget.x, toTarget.z));
    place.SetRotation(Mathf::EulerToQuat({0.0f, yaw, 0.0f}));
}

void PageMainGame::RestartChaser() {
    EnemyController* enemy = Chaser();
    if (!enemy) return;
    // The walk-in may have left him turned toward his target, so he is set straight before the
    // controller restarts.
    enemy->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    enemy->ReStart(false);
}
