#include "state/GameSetup.h"

#include "online/GetCountryPlayer.h"
#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "track/CreatePoolTerrains.h"
#include "track/ListCharacterUse.h"
#include "track/ListResourcesGame.h"
#include "track/StreetPreview.h"
#include "track/StreetScene.h"
#include "track/TerrainInformation.h"

namespace GameSetup {

namespace {

void BuildMainGame(World& world) {
    // Loading the saved game comes first; the country code reads it with the device key.
    GameObject* data = world.CreateObject("GameData");
    data->AddComponent<LoadDataGame>();
    data->AddComponent<GetCountryPlayer>();

    StreetScene::Build(world);
}

}  // namespace

void Register(World& world, Console& console) {
    ComponentRegistry::Add<LoadDataGame>();
    ComponentRegistry::Add<GetCountryPlayer>();
    ComponentRegistry::Add<CreatePoolTerrains>();
    ComponentRegistry::Add<TerrainInformation>();
    ComponentRegistry::Add<StreetPreview>();
    ComponentRegistry::Add<ListCharacterUse>();
    ComponentRegistry::Add<ListResourcesGame>();

    SaveLoadData::UseConfiguredKey();
    Modules::ApplyBuildSettings();
    console.AddStaticTarget("Modules", &Modules::Reflect, &Modules::Methods());

    world.RegisterScene(firstScene, BuildMainGame);
}

}  // namespace GameSetup
