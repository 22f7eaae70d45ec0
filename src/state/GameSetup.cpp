#include "state/GameSetup.h"

#include "online/GetCountryPlayer.h"
#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "runner/RunnerModel.h"
#include "track/CreatePoolTerrains.h"
#include "track/StreetPreview.h"
#include "track/StreetSegmentMeshes.h"
#include "track/TerrainInformation.h"

namespace GameSetup {

namespace {

void BuildMainGame(World& world) {
    // Loading the saved game comes first; the country code reads it with the device key.
    GameObject* data = world.CreateObject("GameData");
    data->AddComponent<LoadDataGame>();
    data->AddComponent<GetCountryPlayer>();

    GameObject* camera = world.CreateObject("MainCamera");
    camera->SetTag("MainCamera");
    camera->GetTransform().localPosition = {0, 6.5f, -9.0f};
    camera->GetTransform().SetLocalEulerAngles({18, 0, 0});
    camera->AddComponent<Camera>();
    GameObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetLocalEulerAngles({50, -35, 0});
    sun->AddComponent<Light>();

    static auto city = std::make_shared<Material>("City");
    GameObject* templates = world.CreateObject("SegmentTemplates");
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
    world.CreateObject("Street")->AddComponent<StreetPreview>()->pool = poolObject;
    RunnerModel::Build(world, RunnerModel::LookOf("001"), "Hero");
}

}  // namespace

void Register(World& world, Console& console) {
    ComponentRegistry::Add<LoadDataGame>();
    ComponentRegistry::Add<GetCountryPlayer>();

    SaveLoadData::UseConfiguredKey();
    Modules::ApplyBuildSettings();
    console.AddStaticTarget("Modules", &Modules::Reflect, &Modules::Methods());

    world.RegisterScene(firstScene, BuildMainGame);
}

}  // namespace GameSetup
