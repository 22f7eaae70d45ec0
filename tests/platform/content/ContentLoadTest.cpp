/*
 * Loads small content folders from disk and checks the objects that come out of them. A test
 * writes JSON files into a temporary folder, LoadAndOpen has the library read them all and the
 * world open one scene, and the test then inspects the live objects. Assets, layer names and
 * persistent objects that the texts refer to must exist before that call, as references are
 * settled during loading. The tests cover scene trees, prefab overrides, references, persistence,
 * waking and animation, and keep checking that templates stay apart from their copies.
 */
#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentTestKit.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "support/TempDirectory.h"

namespace {

using namespace ContentTestKit;

// Holds one folder, world and library for each test. Members are destroyed in reverse order, so
// the library goes before the world it was built on.
class ContentLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponents();
        ComponentRegistry::Add<Animator>();
        // Must come before any loading, as a layer name that is not known is an error in the
        // content.
        Layers::NameGameLayers(layers);
    }

    // The layers the test data names, as a game would name them at start-up.
    static constexpr std::array<std::string_view, 3> layers = {"RQX-Terrain", "RQX-Item",
                                                               "RQX-Effect"};

    void Write(const std::string& relative, const std::string& text) {
        WriteFile(folder.Path(), relative, text);
    }
    // Loads the folder and opens `scene`; the test stops when either fails.
    void LoadAndOpen(const std::string& scene) {
        // Comparing with an empty list, instead of asking whether there were errors, prints the
        // error lines when loading fails.
        ASSERT_EQ(library.LoadAll(folder.Path()), std::vector<std::string>{});
        ASSERT_TRUE(world.LoadSceneNow(scene));
    }
    GameObject& Find(std::string_view name) {
        // The second argument includes inactive objects; without it Lamp and BigCoin, which their
        // files switch off, would not be found.
        GameObject* found = world.FindObject(name, true);
        EXPECT_NE(found, nullptr) << name;
        // A function that returns a value cannot use ASSERT, so after a failed search it hands
        // back a new placeholder object and the reference stays valid.
        return found ? *found : *world.CreateObject("missing");
    }

    TempDirectory folder;
    World world;
    ContentLibrary library{world};
};

TEST_F(ContentLoadTest, SceneBuildsTheTreeWithPlacementLayersTagsFlagsAndFields) {
    auto blip = std::make_shared<TestSound>("blip");
    // Added before loading, so that the text "blip" in the sound field can be resolved to this
    // object.
    library.Assets().Add(blip);
    Write("scenes/Street.json", R"({
        // Comments are fine: these files are written by hand.
        "objects": [
            {"name": "Street", "tag": "RQX-Terrain", "layer": "RQX-Terrain",
             "position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [2, 2, 2],
             "components": [{"type": "ContentSpinner", "fields": {
                 "speed": 2.5, "laps": 3, "clockwise": true, "label": "main",
                 "tint": "#ff0000", "sound": "blip"}}],
             "children": [
                 {"name": "Lamp", "active": false, "position": [1, 0, 0],
                  "components": [{"type": "ContentLamp", "enabled": false,
                                  "fields": {"intensity": 0.5}}]},
                 {"name": "Sign"}
             ]},
            {"name": "Sky"}
        ]
    })");
    LoadAndOpen("Street");

    ASSERT_EQ(world.ActiveScene().Name(), "Street");
    GameObject& street = Find("Street");
    EXPECT_EQ(street.Parent(), nullptr);
    EXPECT_EQ(street.Tag(), "RQX-Terrain");
    EXPECT_EQ(street.Layer(), Layers::NameToLayer("RQX-Terrain"));
    // Street is a root, but these are still the local values, exactly as written in the file.
    EXPECT_EQ(street.GetTransform().LocalPosition(), glm::vec3(0, 0, 10));
    EXPECT_NEAR(street.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(street.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    ASSERT_EQ(street.Children().size(), 2u);
    EXPECT_EQ(street.Children()[0]->Name(), "Lamp");
    EXPECT_EQ(street.Children()[1]->Name(), "Sign");

    auto* spinner = street.GetComponent<ContentSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->laps, 3);
    EXPECT_TRUE(spinner->clockwise);
    EXPECT_EQ(spinner->label, "main");
    EXPECT_EQ(spinner->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(spinner->sound, blip);
    // Exactly one, so building the tree and then opening the scene does not wake a component
    // twice.
    EXPECT_EQ(spinner->awakeCount, 1);
    EXPECT_EQ(spinner->speedAtAwake, 2.5f);  // fields are set before anything wakes

    GameObject& lamp = Find("Lamp");
    EXPECT_FALSE(lamp.ActiveSelf());
    // Under the parent's placement: turned a quarter about y, scaled twice, 10 ahead.
    glm::vec3 lampPosition = lamp.GetTransform().Position();
    // Lamp's local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about y to (0, 0, -2), then
    // moved by (0, 0, 10), which gives z = 8. Applying the steps in another order would give a
    // different place.
    EXPECT_NEAR(lampPosition.x, 0.0f, 1e-5f);
    EXPECT_NEAR(lampPosition.z, 8.0f, 1e-5f);
    auto* light = lamp.GetComponent<ContentLamp>();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Enabled());
    EXPECT_EQ(light->intensity, 0.5f);

    GameObject& sky = Find("Sky");
    EXPECT_EQ(sky.Parent(), nullptr);
    // Sky gives nothing but a name, so these are the defaults.
    EXPECT_EQ(sky.Tag(), "Untagged");
    EXPECT_TRUE(sky.ActiveSelf());
}

// Overrides are addressed by component type, or by child and type as in "Glow:ContentLamp". The
// scene uses Coin directly and also through Row, which itself overrides one of its coins, so two
// layers of overrides meet.
TEST_F(ContentLoadTest, PrefabInstancesTakeTheirOverridesAndLeaveTheTemplateAlone) {
    Write("prefabs/Coin.json", R"({
        "name": "Coin", "tag": "Item", "layer": "RQX-Item", "position": [0, 1, 0],
        "components": [{"type": "ContentSpinner", "fields": {"speed": 1, "label": "coin"}}],
        "children": [{"name": "Glow", "components": [{"type": "ContentLamp"}]}]
    })");
    Write("prefabs/Row.json", R"({
        "name": "Row",
        "children": [
            {"prefab": "Coin", "position": [-5, 1, 0]},
            {"prefab": "Coin", "name": "RightCoin", "position": [5, 1, 0],
             "fields": {"ContentSpinner": {"laps": 2}}}
        ]
    })");
    Write("scenes/Track.json", R"({"objects": [
        {"prefab": "Coin"},
        {"prefab": "Coin", "name": "BigCoin", "position": [5, 2, 0], "scale": [3, 3, 3],
         "active": false, "layer": "RQX-Effect",
         "fields": {"ContentSpinner": {"speed": 4}, "Glow:ContentLamp": {"intensity": 0.25}},
         "components": [{"type": "ContentLamp", "fields": {"intensity": 3}}],
         "children": [{"name": "Extra"}]},
        {"prefab": "Row", "fields": {"RightCoin:ContentSpinner": {"laps": 7}}}
    ]})");
    LoadAndOpen("Track");

    const auto& roots = world.ActiveScene().Objects();
    // Taken by position in the file, as the name Coin is also carried by Row's first child and by
    // the template.
    GameObject& plain = *roots.front();
    EXPECT_EQ(plain.Name(), "Coin");
    EXPECT_EQ(plain.Tag(), "Item");
    EXPECT_EQ(plain.Layer(), Layers::NameToLayer("RQX-Item"));
    EXPECT_EQ(plain.GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(plain.GetComponent<ContentSpinner>()->speed, 1.0f);
    EXPECT_EQ(plain.FindChild("Glow")->GetComponent<ContentLamp>()->intensity, 1.0f);

    GameObject& big = Find("BigCoin");
    EXPECT_FALSE(big.ActiveSelf());
    EXPECT_EQ(big.Tag(), "Item");
    EXPECT_EQ(big.Layer(), Layers::NameToLayer("RQX-Effect"));
    // The instance's position replaces the prefab's (0, 1, 0) and is not added to it; otherwise y
    // would be 3.
    EXPECT_EQ(big.GetTransform().LocalPosition(), glm::vec3(5, 2, 0));
    EXPECT_EQ(big.GetTransform().LocalScale(), glm::vec3(3, 3, 3));
    auto* bigSpinner = big.GetComponent<ContentSpinner>();
    EXPECT_EQ(bigSpinner->speed, 4.0f);
    EXPECT_EQ(bigSpinner->label, "coin");  // what is not overridden stays the prefab's
    EXPECT_EQ(bigSpinner->awakeCount, 0);  // inactive instance
    EXPECT_EQ(big.FindChild("Glow")->GetComponent<ContentLamp>()->intensity, 0.25f);
    std::vector<ContentLamp*> lamps;
    big.GetComponents(lamps);
    // One, not two: the lamp on the child Glow is not a component of BigCoin itself.
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0]->intensity, 3.0f);  // a component the instance adds
    // The prefab's own child comes first and the one the instance adds comes after it.
    ASSERT_EQ(big.Children().size(), 2u);
    EXPECT_EQ(big.Children()[1]->Name(), "Extra");

    // Nested prefabs: the inner file's override, then the outer one, which wins.
    GameObject& row = Find("Row");
    ASSERT_EQ(row.Children().size(), 2u);
    EXPECT_EQ(row.Children()[0]->Name(), "Coin");
    EXPECT_EQ(row.Children()[0]->GetTransform().LocalPosition(), glm::vec3(-5, 1, 0));
    // Only RightCoin is overridden in Row, so its sibling from the same prefab keeps the default.
    EXPECT_EQ(row.Children()[0]->GetComponent<ContentSpinner>()->laps, 0);
    EXPECT_EQ(row.FindChild("RightCoin")->GetComponent<ContentSpinner>()->laps, 7);

    GameObject* coinTemplate = library.Prefab("Coin");
    ASSERT_NE(coinTemplate, nullptr);
    // Both templates must still hold their files' values after the instances were changed: speed 1
    // and not BigCoin's 4, and further down laps 2 and not the scene's 7.
    EXPECT_EQ(coinTemplate->GetComponent<ContentSpinner>()->speed, 1.0f);
    EXPECT_EQ(coinTemplate->FindChild("Glow")->GetComponent<ContentLamp>()->intensity, 1.0f);
    EXPECT_EQ(library.Prefab("Row")->FindChild("RightCoin")->GetComponent<ContentSpinner>()->laps,
              2);
}

// Covers each way to write a reference: "#id", "#id/child/path", "prefab:name", "none" and the
// bare name of a persistent object. Camera stands before the objects it points to, so references
// can only be settled once all of them are built.
TEST_F(ContentLoadTest, ReferencesResolveForwardIntoInstancesToTemplatesAndPersistentObjects) {
    GameObject* services = world.CreateObject("Services");
    // A bare name is looked up among persistent objects only, so this has to be done before the
    // scene is loaded.
    world.DontDestroyOnLoad(*services);
    Write("prefabs/Coin.json", R"({"name": "Coin"})");
    Write("prefabs/Runner.json", R"({
        "name": "Runner",
        "components": [{"type": "ContentSpinner", "fields": {"target": "#head"}}],
        "children": [{"name": "Body", "children": [{"name": "Head", "id": "head"}]}]
    })");
    Write("scenes/Run.json", R"({"objects": [
        {"name": "Camera", "components": [{"type": "ContentSpinner", "fields": {
            "target": "#hero/Body/Head", "peer": "#hero", "targets": ["#exit", "none", "#hero"],
            "spawn": "prefab:Coin"}}]},
        {"prefab": "Runner", "id": "hero"},
        {"name": "Exit", "id": "exit",
         "components": [{"type": "ContentSpinner", "fields": {"target": "Services"}}]}
    ]})");
    LoadAndOpen("Run");

    GameObject& hero = Find("Runner");
    GameObject* head = hero.FindChild("Body/Head");
    // Stops here on null, as an unresolved reference would otherwise compare equal to a child that
    // was not found.
    ASSERT_NE(head, nullptr);
    auto* camera = Find("Camera").GetComponent<ContentSpinner>();
    EXPECT_EQ(camera->target.Get(), head);
    // The same text "#hero" gives the component in a field that holds components, and the object
    // itself in targets below.
    EXPECT_EQ(camera->peer.Get(), hero.GetComponent<ContentSpinner>());
    ASSERT_EQ(camera->targets.size(), 3u);
    EXPECT_EQ(camera->targets[0].Get(), &Find("Exit"));
    EXPECT_EQ(camera->targets[1].Get(), nullptr);
    EXPECT_EQ(camera->targets[2].Get(), &hero);
    // The reference is to the template itself, ready to be copied, and not to an instance of it.
    EXPECT_EQ(camera->spawn.Get(), library.Prefab("Coin"));
    // The prefab's own id names the part of this instance, not of the template.
    EXPECT_EQ(hero.GetComponent<ContentSpinner>()->target.Get(), head);
    EXPECT_EQ(Find("Exit").GetComponent<ContentSpinner>()->target.Get(), services);
}

TEST_F(ContentLoadTest, PersistentRootsSurviveASceneChange) {
    Write("scenes/Loading.json", R"({"objects": [
        {"name": "Pool", "persistent": true, "children": [{"name": "Segment"}]},
        {"name": "LoadingBar"}
    ]})");
    Write("scenes/MainGame.json", R"({"objects": [{"name": "Hud"}]})");
    LoadAndOpen("Loading");
    GameObject* pool = world.FindObject("Pool");
    ASSERT_NE(pool, nullptr);
    // Pool has already moved to the persistent scene when loading ends, before any scene change.
    EXPECT_EQ(&pool->GetScene(), &world.PersistentScene());

    world.LoadScene("MainGame");
    // LoadScene only asks for the change, and the frame carries it out; LoadSceneNow needs no
    // frame.
    world.RunFrame(0.02f);

    EXPECT_EQ(world.ActiveScene().Name(), "MainGame");
    // The same pointer, so the object was kept and not built anew.
    EXPECT_EQ(world.FindObject("Pool"), pool);
    EXPECT_NE(pool->FindChild("Segment"), nullptr);
    // Inactive objects are searched as well, so LoadingBar is really gone and not just switched
    // off.
    EXPECT_EQ(world.FindObject("LoadingBar", true), nullptr);
    EXPECT_NE(world.FindObject("Hud"), nullptr);
}

TEST_F(ContentLoadTest, TemplatesNeverWakeButTheirCopiesDo) {
    Write("prefabs/Coin.json", R"({"name": "Coin",
        "components": [{"type": "ContentSpinner", "fields": {"speed": 6}}]})");
    Write("scenes/Empty.json", R"({"objects": []})");
    LoadAndOpen("Empty");

    GameObject* coin = library.Prefab("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(library.Prefab("Nope"), nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    // Active by itself but not in the hierarchy: the template hangs under an inactive holder. That
    // keeps it asleep while its own flag stays as a copy should have it.
    EXPECT_FALSE(coin->ActiveInHierarchy());
    EXPECT_EQ(coin->Parent()->Name(), ContentLibrary::holderName);
    EXPECT_EQ(&coin->GetScene(), &world.PersistentScene());
    // Gives the template a chance to wake, so that the zero below means something.
    world.RunFrame(0.02f);
    EXPECT_EQ(coin->GetComponent<ContentSpinner>()->awakeCount, 0);

    GameObject* copy = world.Instantiate(*coin);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    auto* copied = copy->GetComponent<ContentSpinner>();
    // No frame has run since Instantiate, so the copy woke inside that call, with the template's
    // field values already in place.
    EXPECT_EQ(copied->awakeCount, 1);
    EXPECT_EQ(copied->speedAtAwake, 6.0f);
    EXPECT_EQ(coin->GetComponent<ContentSpinner>()->awakeCount, 0);

    // Templates outlive scene loads; copies in the scene do not.
    ASSERT_TRUE(world.LoadSceneNow("Empty"));
    EXPECT_EQ(library.Prefab("Coin"), coin);
    // Looked up by name, since the pointer to the copy is no longer valid once its scene is
    // replaced.
    EXPECT_EQ(world.FindObject("Coin(Clone)", true), nullptr);
}

// Runs an open and close pair from files to final scale. PanelOpenClose uses the short "openClose"
// form, whose states and triggers, such as Hidden and TriOpen, are not written in the file; Blink
// spells its states out and is only checked for being loaded.
TEST_F(ContentLoadTest, AnimatorsPlayControllersAndClipsFromTheAnimationFiles) {
    Write("clips/PanelOpen.json", R"({"name": "PanelOpen", "length": 0.2,
        "curves": [{"property": "localScale.x", "keys": [[0, 0.5], [0.2, 1]]}]})");
    Write("clips/PanelClose.json", R"({"name": "PanelClose", "length": 0.2,
        "curves": [{"property": "localScale.x", "keys": [[0, 1], [0.2, 0]]}]})");
    // Comments are allowed, as in every content file.
    Write("controllers/PanelOpenClose.json", R"({"name": "PanelOpenClose", // the dialog pair
        "openClose": {"open": "PanelOpen", "close": "PanelClose"}})");
    Write("controllers/Blink.json", R"({"name": "Blink", "default": "Shown",
        "states": [{"name": "Shown", "clip": "PanelOpen"}], "transitions": []})");
    Write("prefabs/Panel.json", R"({"name": "Panel", "components": [
        {"type": "Animator", "fields": {"controller": "PanelOpenClose"}}]})");
    Write("scenes/Empty.json", R"({"objects": []})");
    LoadAndOpen("Empty");
    EXPECT_NE(library.Assets().Find<AnimatorController>("Blink"), nullptr);

    GameObject* panel = world.Instantiate(*library.Prefab("Panel"));
    auto* animator = panel->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // One frame lets the animator enter its first state before a trigger is set.
    world.RunFrame(0.02f);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    animator->SetTrigger("TriOpen");
    // 15 frames of 0.02 are 0.3 seconds, enough to pass the end of the 0.2 second clip, so the
    // scale rests on its last key, 1.
    for (int frame = 0; frame < 15; ++frame) world.RunFrame(0.02f);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.0f);
    animator->SetTrigger("TriClose");
    for (int frame = 0; frame < 15; ++frame) world.RunFrame(0.02f);
    // The closing clip ends at 0, and a float comparison with 0 leaves practically no margin, so
    // the last key must really be reached.
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
