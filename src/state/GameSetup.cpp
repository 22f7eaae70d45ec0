#include "state/GameSetup.h"

#include "online/GetCountryPlayer.h"
#include "platform/core/Console.h"
#include "platform/core/World.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace GameSetup {

namespace {

void BuildMainGame(World& world) {
    // Loading the saved game comes first; the country code reads it with the device key.
    GameObject* data = world.CreateObject("GameData");
    data->AddComponent<LoadDataGame>();
    data->AddComponent<GetCountryPlayer>();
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
