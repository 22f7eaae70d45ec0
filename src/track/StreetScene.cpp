/*
 * Assembles the opening street in a world: camera and sun first, then a set of segment templates,
 * the pool that draws on them, the preview that lays the pooled segments along z, and the runner.
 * The pool must have its templates and its scene list before its build is started.
 */
#include "track/StreetScene.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "runner/RunnerModel.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/StreetPreview.h"
#include "track/StreetSegmentMeshes.h"
#include "track/TerrainInformation.h"

namespace StreetScene {

void Build(World& world) {
    GameObject* camera = world.CreateObject("MainCamera");
    camera->SetTag("MainCamera");
    // 9 behind the runner's start; the preview lays its first segment from z = -20, so the street
    // already runs beneath the camera.
    camera->GetTransform().localPosition = {0, 6.5f, -9.0f};
    camera->GetTransform().SetLocalEulerAngles({18, 0, 0});
    camera->AddComponent<Camera>();
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetLocalEulerAngles({50, -35, 0});
    sun->AddComponent<Light>();

    // One material shared by the segments, kept for later calls too.
    static auto city = std::make_shared<Material>("City");
    GameObject* templates = world.CreateObject("SegmentTemplates");
    // The templates exist to be copied, so their parent stays inactive and they are not drawn
    // themselves.
    templates->SetActive(false);
    GameObject* poolObject = world.CreateObject("PoolTerrains");
    auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
    for (const std::string& code : StreetSegmentMeshes::Codes()) {
        GameObject* segment = world.CreateObject(code, templates);
        auto* information = segment->AddComponent<TerrainInformation>();
        information->codeTerrain = code;
        information->lengthTerrain = StreetSegmentMeshes::segmentLength;
        auto* renderer = segment->AddComponent<MeshRenderer>();
        renderer->mesh = StreetSegmentMeshes::Build(code);
        renderer->material = city;
        pool->listTypeTerrain.emplace_back(segment);
    }
    pool->listSceneTerrain.push_back({{"A00", "A01", "A02", "A03", "A01", "A00", "A03", "A02",
                                       "A00", "A01"}});
    pool->CallStart();
    // Set before the preview starts, as it would otherwise fall back on the pool in Modules.
    world.CreateObject("Street")->AddComponent<StreetPreview>()->pool = poolObject;
    GameObject* hero = RunnerModel::Build(world, RunnerModel::LookOf("001"), "Hero");
    Modules::SetLayer(hero, "RQX-Hero", /*includeChildren=*/true);
}

}  // namespace StreetScene
