/*
 * Connects the game to the engine at start-up. Register runs the steps in sequence: layer names
 * first, then the collision matrix that looks those names up, the component classes, the store and
 * key for saved values, and last the build settings and console target of Modules. RegisterAssets
 * stands apart. Register does not call it, so a program that needs the meshes, materials and clips
 * calls it with its own AssetLibrary. The layer table and the screen size at the top are shared by
 * the configuration steps.
 */
#include "state/GameSetup.h"

#include <array>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "online/GetCountryPlayer.h"
#include "platform/anim/AnimationClipBuilder.h"
#include "platform/content/AssetLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/Canvas.h"
#include "runner/AddChangeMesh.h"
#include "runner/CameraController.h"
#include "runner/CarriedMeshes.h"
#include "runner/ChangeMeshHoverboard.h"
#include "runner/ChaserClips.h"
#include "runner/ChaserFigure.h"
#include "runner/CheckUseSkis.h"
#include "runner/EnemyController.h"
#include "runner/HeroController.h"
#include "runner/ItemAddHero.h"
#include "runner/MagnetController.h"
#include "runner/MoveToMagnet.h"
#include "runner/RunnerClips.h"
#include "runner/RunnerFigure.h"
#include "services/ButtonLanguage.h"
#include "services/LocalizedText.h"
#include "services/MessageListLanguage.h"
#include "sounds/SoundBank.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/TextLoading.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/CreatePoolTerrains.h"
#include "track/HighItemsController.h"
#include "track/ItemInformation.h"
#include "track/ItemMeshes.h"
#include "track/ListCharacterUse.h"
#include "track/ListResourcesGame.h"
#include "track/ObstacleMeshes.h"
#include "track/PickupEffect.h"
#include "track/StreetOcclusion.h"
#include "track/StreetPreview.h"
#include "track/StreetSegmentMeshes.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "track/TestTrack.h"
#include "ui/ButtonDownItem.h"
#include "ui/ButtonItemBuy.h"
#include "ui/CheckActiveMain.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/DesktopSettings.h"
#include "ui/DialogComponents.h"
#include "ui/EffectUpScore.h"
#include "ui/HudIcons.h"
#include "ui/KeyBindingPage.h"
#include "ui/KeyBindingRow.h"
#include "ui/MessageSetting.h"
#include "ui/NoticeSaveProblem.h"
#include "ui/PageAchievement.h"
#include "ui/PageMainGame.h"
#include "ui/PanelShowUseItem.h"
#include "ui/SettingTabs.h"
#include "ui/SwipeThresholds.h"
#include "ui/UpdateCountTime.h"

namespace {

// The game's layers, from Layers::firstGameLayer on: scenes and prefabs name them.
constexpr std::array<std::string_view, 7> gameLayers = {
    "RQX-Hero", "RQX-Barrier", "RQX-Terrain", "RQX-Night", "RQX-Item", "RQX-Enemy", "RQX-Effect",
};

// Every screen of the game is laid out for a 480x800 portrait window.
constexpr glm::vec2 screenReferenceSize{480.0f, 800.0f};

}  // namespace

namespace GameSetup {

// Both settings go through static functions, so they belong to no particular World and can be made
// before one exists. The order of gameLayers decides the layer numbers: "RQX-Hero" at index 0 gets
// Layers::firstGameLayer and "RQX-Item" at index 4 gets four more. Inserting a name in the middle
// therefore renumbers every layer after it.
void ConfigureEngine() {
    Layers::NameGameLayers(gameLayers);
    Canvas::SetDefaultReferenceResolution(screenReferenceSize);
}

// Needs ConfigureEngine to have run, since the layers are found by name. The runner's layer is
// taken as the front of gameLayers, so that entry has to stay first or another layer would become
// the one that keeps its contacts.
void ConfigurePhysics(World& world) {
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    int hero = Layers::NameToLayer(gameLayers.front());
    for (std::string_view nameA : gameLayers) {
        for (std::string_view nameB : gameLayers) {
            int a = Layers::NameToLayer(nameA), b = Layers::NameToLayer(nameB);
            // Pairs that include the runner are skipped, not switched on, so they keep the setting
            // the physics world already had. The loops visit 49 ordered pairs: 13 include the
            // runner and are left alone, and the other 36 are switched off. Those 36 include each
            // layer paired with itself, which stops coins from being tested against other coins.
            if (a != hero && b != hero) physics.SetLayerCollision(a, b, false);
        }
    }
}

// The registry is filled through static calls, so the list serves the process and not one world. A
// new component class needs its own line here or in DialogComponents::Register before content can
// name it.
void RegisterComponents() {
    ComponentRegistry::Add<LoadDataGame>();
    ComponentRegistry::Add<GetCountryPlayer>();
    ComponentRegistry::Add<CreatePoolTerrains>();
    ComponentRegistry::Add<TerrainInformation>();
    ComponentRegistry::Add<BarrierInformation>();
    ComponentRegistry::Add<BarrierController>();
    ComponentRegistry::Add<ItemInformation>();
    ComponentRegistry::Add<HighItemsController>();
    ComponentRegistry::Add<PickupEffect>();
    ComponentRegistry::Add<TerrainController>();
    ComponentRegistry::Add<TestTrack>();
    ComponentRegistry::Add<StreetPreview>();
    ComponentRegistry::Add<StreetOcclusion>();
    ComponentRegistry::Add<ListCharacterUse>();
    ComponentRegistry::Add<ListResourcesGame>();
    ComponentRegistry::Add<RunnerFigure>();
    ComponentRegistry::Add<ItemAddHero>();
    ComponentRegistry::Add<HeroController>();
    ComponentRegistry::Add<ChaserFigure>();
    ComponentRegistry::Add<EnemyController>();
    ComponentRegistry::Add<MagnetController>();
    ComponentRegistry::Add<MoveToMagnet>();
    ComponentRegistry::Add<CameraController>();
    ComponentRegistry::Add<LoadController>();
    ComponentRegistry::Add<TextLoading>();
    ComponentRegistry::Add<EffectUpScore>();
    ComponentRegistry::Add<UpdateCountTime>();
    ComponentRegistry::Add<LocalizedText>();
    ComponentRegistry::Add<MessageListLanguage>();
    ComponentRegistry::Add<ButtonLanguage>();
    ComponentRegistry::Add<DeactiveMessageBox>();
    ComponentRegistry::Add<NoticeSaveProblem>();
    ComponentRegistry::Add<CheckActiveMain>();
    ComponentRegistry::Add<ButtonDownItem>();
    ComponentRegistry::Add<PanelShowUseItem>();
    ComponentRegistry::Add<ButtonItemBuy>();
    ComponentRegistry::Add<ChangeMeshHoverboard>();
    ComponentRegistry::Add<CheckUseSkis>();
    ComponentRegistry::Add<AddChangeMesh>();
    ComponentRegistry::Add<MessageSetting>();
    ComponentRegistry::Add<DesktopSettings>();
    ComponentRegistry::Add<KeyBindingPage>();
    ComponentRegistry::Add<KeyBindingRow>();
    ComponentRegistry::Add<SettingTabs>();
    ComponentRegistry::Add<SwipeThresholds>();
    ComponentRegistry::Add<PageMainGame>();
    ComponentRegistry::Add<PageAchievement>();
    // The dialogs keep a registration list of their own, which is why their classes do not appear
    // above.
    DialogComponents::Register();
}

// Add is given no separate key: each asset is filed under the name it carries itself. For the
// generated meshes and icons, the string from the list is also the argument of Build, so a list
// and its builder have to agree on every entry.
void RegisterAssets(AssetLibrary& assets) {
    // The city's static geometry is vertex-coloured and bent with the world.
    auto city = std::make_shared<Material>("City");
    assets.Add(city);
    // Lamps that shine whatever the light: a train's headlights.
    auto glow = std::make_shared<Material>("CityGlow");
    // Set on this material alone, so "City" stays lit while both can be used side by side on one
    // train.
    glow->unlit = true;
    assets.Add(glow);
    for (const std::string& key : StreetSegmentMeshes::MeshKeys()) {
        assets.Add(StreetSegmentMeshes::Build(key));
    }
    for (const std::string& kind : ObstacleMeshes::Kinds()) assets.Add(ObstacleMeshes::Build(kind));
    for (const std::string& kind : ItemMeshes::Kinds()) assets.Add(ItemMeshes::Build(kind));
    for (const std::string& kind : CarriedMeshes::Kinds()) assets.Add(CarriedMeshes::Build(kind));
    // Structures are listed apart from Kinds but made by the same Build, so a name must not stand
    // for one thing in one list and something else in the other.
    for (const std::string& name : ObstacleMeshes::Structures()) {
        assets.Add(ObstacleMeshes::Build(name));
    }
    // Covers the extras as well as the clips the game binds, 24 + 3 = 27 in all. A clip may be
    // added while its samples are still being made; reading a length or sample in this loop would
    // make start-up wait for that clip.
    for (const AudioClipRef& clip : SoundBank::All()) assets.Add(clip);
    for (const std::string& kind : HudIcons::Kinds()) assets.Add(HudIcons::Build(kind));
    RunnerClips::Register(assets);
    ChaserClips::Register(assets);
    // The loading screen's closing transition: a veil fading in over a second.
    assets.Add(
        AnimationClipBuilder("Loading.Close").FloatProperty("", "alpha", {{0, 0}, {1, 1}}).Build());
}

// ConfigureEngine must come before ConfigurePhysics, which resolves layer names. Calling this
// again for another world would also point the saved values at that world's preferences.
void Register(World& world, Console& console) {
    ConfigureEngine();
    ConfigurePhysics(world);
    RegisterComponents();
    // The address belongs to a service of this world, so saved values may be read or written
    // through it only while that world exists.
    SaveLoadData::UsePrefs(&world.Services().Get<PlayerPrefs>());
    SaveLoadData::UseConfiguredKey();
    Modules::ApplyBuildSettings();
    // Modules is reached through static functions, so the console gets a field visitor and a
    // method table where an object would otherwise stand. The table lives until the process ends,
    // so its address stays valid for the console.
    console.AddStaticTarget("Modules", &Modules::Reflect, &Modules::Methods());
}

}  // namespace GameSetup
