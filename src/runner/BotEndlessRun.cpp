/*
 * Puts the game scene into a running state in one call: it checks that everything needed exists,
 * clears the street's preview, resets the track and then restarts the runner, chaser and camera.
 * The checks come before any change, so a failed call leaves the scene as it was and can be
 * repeated later. Run state is shared through the statics in Modules.
 */
#include "runner/BotEndlessRun.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "runner/CameraController.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/StreetPreview.h"
#include "track/TerrainController.h"

namespace BotEndlessRun {

bool Start(World& world, std::string& error) {
    GameObject* camera = world.FindObject("MainCamera");
    GameObject* runnerObject = world.FindObject("Hero");
    HeroController* hero = runnerObject ? runnerObject->GetComponent<HeroController>() : nullptr;
    if (!camera || !hero) {
        error = "there is no street with a runner to run on yet";
        return false;
    }
    GameObject* poolObject = Modules::poolTerrains.Get();
    auto* pool = poolObject ? poolObject->GetComponent<CreatePoolTerrains>() : nullptr;
    // GetPercent must have reached 1, because the code below walks the pool's segments and lays
    // out the track.
    if (!pool || pool->GetPercent() < 1.0f) {
        error = "the track's segments are not built yet";
        return false;
    }
    if (GameObject* street = world.FindObject("Street")) {
        if (auto* preview = street->GetComponent<StreetPreview>()) preview->SetEnabled(false);
    }
    // Segments the street's preview left standing would stand still beside the track.
    for (const auto& scene : pool->listUseTerrain) {
        for (const auto& segment : scene.listTerrain) {
            if (GameObject* object = segment.Get()) object->SetActive(false);
        }
    }
    auto* track = camera->GetComponent<TerrainController>();
    if (!track) {
        // Only a controller added here gets these settings; one already on the camera keeps its
        // own.
        track = camera->AddComponent<TerrainController>();
        track->listIndexScenesNormal = {0, 1, 2};
        track->listIndexScenesBonus = {3};
        track->numEditSpeed = trackSpeedFactor;
    }
    // A fresh run: the chaser one step behind, the starting speed, no power-ups.
    Modules::gameGuide = "NO";
    // The status stays at menu while the track is reset and the run's values are set, and turns to
    // play just before the hero restarts.
    Modules::statusGame = StatusGame::menu;
    track->ResetTerrain();
    Modules::mainCharacter = Ref<GameObject>(runnerObject);
    Modules::distanceEnemy = 1;
    Modules::speedAddMoreUse = 1.0f;
    Modules::useSkis = Modules::usePower = Modules::useMagnet = false;
    Modules::statusGame = StatusGame::play;
    hero->SetRigibodyNormal();
    hero->ReStart();
    // Chaser and camera follower are optional: the run starts without them.
    if (EnemyController* chaser = EnemyController::OfMainScreen(world)) chaser->ReStart(false);
    if (auto* follow = camera->GetComponent<CameraController>()) follow->CallStart();
    return true;
}

}  // namespace BotEndlessRun
