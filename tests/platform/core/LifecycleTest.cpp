/*
 * Checks when the world runs component hooks, and when destroying, scene loading and activation
 * changes take effect. Recorder components write each hook they receive to one shared journal, and
 * Take hands over what was written since the last call, so a test reads as an action followed by
 * the hooks it caused. Hooked components run an action from inside a chosen hook, for changes made
 * while the world is busy. Destruction and scene changes asked for during a frame wait for its
 * end, and changes made in a construction scope wait for the end of the scope. The parameterized
 * tests run one procedure over a table of such changes.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes each hook it receives as "<object>.<Hook>" into a shared journal.
class Recorder : public Component<Recorder> {
public:
    static constexpr const char* className = "Recorder";
    // One journal for all recorders, so the order of hooks across different objects can be checked
    // too. It outlives each test's world, so the fixture has to empty it before a test starts.
    static inline std::vector<std::string> journal;
    int mark = 0;

    void Reflect(FieldVisitor& v) override { v.Field("mark", mark); }

protected:
    void Note(const char* hook) { journal.push_back(GetGameObject().Name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Runs a test's action once, from the hook it is told.
class Hooked : public Component<Hooked> {
public:
    static constexpr const char* className = "LifecycleHooked";
    enum class Hook { awake, update, lateUpdate, onDestroy };
    // Both `hook` and `action` are set after AddComponent. Outside a construction scope or a scene
    // builder, Awake has already run by then, so an action for Hook::awake would not fire.
    Hook hook = Hook::update;
    std::function<void(Hooked&)> action;

protected:
    void Awake() override { RunIn(Hook::awake); }
    void Update() override { RunIn(Hook::update); }
    void LateUpdate() override { RunIn(Hook::lateUpdate); }
    void OnDestroy() override { RunIn(Hook::onDestroy); }

private:
    void RunIn(Hook current) {
        // The exchange empties the member before the call, so the action runs at most once even
        // when its hook comes every frame. While it runs, the function lives in a temporary and
        // not in the component.
        if (hook == current && action) std::exchange(action, nullptr)(*this);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::journal.clear(); }
    // Returns the journal and leaves it empty, so each check sees only the hooks since the
    // previous one. Some tests call it just to discard the hooks of their preparation.
    std::vector<std::string> Take() { return std::exchange(Recorder::journal, {}); }
    World world;
};

constexpr float fixedFrame = 0.02f;  // one frame, one fixed step

TEST_F(LifecycleTest, HooksRunInOrderFromCreationThroughTheFirstFrame) {
    world.CreateObject("a")->AddComponent<Recorder>();
    // Adding a component to an active object wakes and enables it at once, before any frame has
    // run.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    world.RunFrame(fixedFrame);
    // Start waits for the first frame and runs ahead of that frame's fixed step. The second frame
    // below shows that it isn't repeated.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    world.RunFrame(fixedFrame);
    EXPECT_THAT(Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledComponentsOnlyAwake) {
    GameObject* parent = world.CreateObject("p");
    // Switched off before the child exists, so the child's recorder is added to an object that is
    // already inactive in the hierarchy and doesn't wake.
    parent->SetActive(false);
    GameObject* child = world.CreateObject("c", parent);
    child->AddComponent<Recorder>();
    auto* disabled = world.CreateObject("d")->AddComponent<Recorder>();
    // Drops the waking and enabling of the "d" recorder, which was still enabled when it was
    // added.
    Take();
    disabled->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("d.OnDisable"));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent's state; only the combined state in the
    // hierarchy is false.
    EXPECT_TRUE(child->ActiveSelf());

    world.RunFrame(fixedFrame);
    // Neither recorder gets a hook: one has not woken yet, and the other is disabled and isn't
    // even started.
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true);
    // Activating the parent wakes the child at once, without waiting for a frame.
    EXPECT_THAT(Take(), ElementsAre("c.Awake", "c.OnEnable"));
    world.RunFrame(fixedFrame);
    EXPECT_THAT(Take(), ElementsAre("c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"));

    // Switching off and on again re-enables, never re-awakes or re-starts.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnEnable"));
    disabled->SetEnabled(true);
    world.RunFrame(fixedFrame);
    // The "d" recorder was disabled through every earlier frame, so its Start comes only now,
    // while "c" started long ago. Each hook runs for all components before the next kind of hook
    // begins, so the two alternate instead of each finishing its frame alone.
    EXPECT_THAT(Take(), ElementsAre("d.OnEnable", "d.Start", "c.FixedUpdate", "d.FixedUpdate",
                                    "c.Update", "d.Update", "c.LateUpdate", "d.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
    GameObject* parent = world.CreateObject("p");
    parent->AddComponent<Recorder>();
    world.CreateObject("c", parent)->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    world.RunFrame(fixedFrame);
    Take();

    world.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there for the rest of the frame
    // Until the end of the frame the condemned tree can still be searched, and the parent still
    // lists its child.
    EXPECT_EQ(world.FindObject("c"), parent->Children()[0]);
    world.RunFrame(fixedFrame);
    // Both objects go through a full frame before they are torn down. Each then gets OnDisable
    // followed by OnDestroy, the parent ahead of the child. Only the parent was passed to Destroy;
    // the child goes with it.
    EXPECT_THAT(Take(), ElementsAre("p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                                    "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "p.OnDestroy",
                                    "c.OnDisable", "c.OnDestroy"));
    // The reference notices that its object is gone: it tests false and gives nullptr instead of
    // an old address.
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    // The second argument includes inactive objects in the search, so this shows the child is gone
    // and not merely switched off.
    EXPECT_EQ(world.FindObject("c", true), nullptr);
    world.Destroy(parentRef.Get());  // destroying nothing is harmless
    world.RunFrame(fixedFrame);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTimeAndDestroyingAComponentKeepsItsObject) {
    GameObject* object = world.CreateObject("a");
    Ref<Recorder> component = object->AddComponent<Recorder>();
    Ref<GameObject> other = world.CreateObject("b");
    // The delay counts in game time. The frames of 0.05 s before and after the freeze add up to
    // the 0.1 s, and the frozen second between them adds nothing.
    world.Destroy(other.Get(), 0.1f);
    world.Destroy(component.Get());
    world.Destroy(component.Get());  // twice in one frame: destroyed once
    world.RunFrame(0.05f);
    EXPECT_FALSE(component);
    // Destroying a component removes only that component; its object lives on with an empty list.
    EXPECT_TRUE(object->Components().empty());
    EXPECT_TRUE(other);
    world.Time().timeScale = 0.0f;
    world.RunFrame(1.0f);
    EXPECT_TRUE(other);  // frozen game time
    world.Time().timeScale = 1.0f;
    world.RunFrame(0.05f);
    EXPECT_FALSE(other);
}

TEST_F(LifecycleTest, LoadingASceneReplacesThePreviousButKeepsPersistentObjects) {
    world.RegisterScene("One", [](World& w) { w.CreateObject("one")->AddComponent<Recorder>(); });
    world.RegisterScene("Two", [](World& w) { w.CreateObject("two")->AddComponent<Recorder>(); });
    // Called between frames, LoadSceneNow switches scenes at once, so the next object is created
    // in scene One.
    ASSERT_TRUE(world.LoadSceneNow("One"));
    GameObject* keeper = world.CreateObject("keeper");
    keeper->AddComponent<Recorder>();
    // Without this call the keeper would go the way of "one" when scene Two replaces scene One.
    world.DontDestroyOnLoad(*keeper);
    Take();

    world.LoadScene("Two");
    EXPECT_EQ(world.ActiveScene().Name(), "One");  // takes effect at the end of the frame
    world.RunFrame(fixedFrame);
    EXPECT_EQ(world.ActiveScene().Name(), "Two");
    std::vector<std::string> journal = Take();
    // The frame's ordinary hooks of both recorders come first in the journal, so only the last
    // four entries are compared. They show the old scene being torn down completely before the new
    // one wakes, with no OnDisable for the keeper among them.
    EXPECT_THAT(std::vector(journal.end() - 4, journal.end()),
                ElementsAre("one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"));
    EXPECT_NE(world.FindObject("keeper"), nullptr);
    EXPECT_EQ(world.FindObject("one"), nullptr);

    world.LoadScene("Missing");  // logged and ignored
    world.RunFrame(fixedFrame);
    EXPECT_EQ(world.ActiveScene().Name(), "Two");
}

class ReadsMarkOnAwake : public Component<ReadsMarkOnAwake> {
public:
    static constexpr const char* className = "ReadsMarkOnAwake";
    int mark = 0;
    // Starts at -1, which no test assigns to `mark`, so it tells "not awake yet" apart from having
    // seen the default 0.
    int markSeenOnAwake = -1;

protected:
    void Awake() override { markSeenOnAwake = mark; }
};

TEST_F(LifecycleTest, ObjectsBuiltInAConstructionScopeAwakeWithTheirFieldsSet) {
    ReadsMarkOnAwake* component = nullptr;
    {
        // Holds Awake back until the closing brace. Without the scope, AddComponent would wake the
        // component straight away and it would see mark 0, because the 7 is assigned only
        // afterwards.
        World::ConstructionScope scope(world);
        component = world.CreateObject("a")->AddComponent<ReadsMarkOnAwake>();
        component->mark = 7;
        EXPECT_EQ(component->markSeenOnAwake, -1);
    }
    EXPECT_EQ(component->markSeenOnAwake, 7);
}

// Activation changes made inside a construction scope, to objects that are older than it.
struct ScopedActivation {
    const char* name;
    // May be null when a case needs no preparation. It runs ahead of a full frame, so its hooks
    // are over and discarded before the scope opens.
    std::function<void(World&, GameObject& a)> before;   // outside the scope
    std::function<void(World&, GameObject& a)> inScope;  // `a` was made before the scope
    // The exact hooks in order; an empty list means that closing the scope must run none.
    std::vector<std::string> hooksWhenTheScopeEnds;
    bool updatesAfterwards;
    // Makes the test framework print a case by its name instead of dumping its bytes.
    friend void PrintTo(const ScopedActivation& test, std::ostream* out) { *out << test.name; }
};

class ScopedActivationTest : public LifecycleTest,
                             public ::testing::WithParamInterface<ScopedActivation> {};

TEST_P(ScopedActivationTest, TakesEffectWhenTheScopeEnds) {
    GameObject* a = world.CreateObject("a");
    a->AddComponent<Recorder>();
    // An inactive object for the case that moves `a` under one. It has no recorder, so it never
    // adds to the journal.
    world.CreateObject("off")->SetActive(false);
    if (GetParam().before) GetParam().before(world, *a);
    // Lets an active `a` get through Start before the scope, so the hooks seen later come from the
    // change alone.
    world.RunFrame(fixedFrame);
    Take();
    {
        World::ConstructionScope scope(world);
        GetParam().inScope(world, *a);
        // Nothing may run while the scope is open, even though `a` was awake before it began.
        EXPECT_THAT(Take(), IsEmpty());
    }
    EXPECT_EQ(Take(), GetParam().hooksWhenTheScopeEnds);
    world.RunFrame(fixedFrame);
    // Matches turns the matcher into a plain true or false, which can be compared with the flag;
    // the same line thus checks both that updates go on and that they stop.
    EXPECT_EQ(::testing::Matches(::testing::Contains("a.Update"))(Take()),
              GetParam().updatesAfterwards);
}

INSTANTIATE_TEST_SUITE_P(
    OlderObjects, ScopedActivationTest,
    ::testing::Values(ScopedActivation{"DeactivateObject",
                                       nullptr,
                                       [](World&, GameObject& a) { a.SetActive(false); },
                                       {"a.OnDisable"},
                                       false},
                      ScopedActivation{"DisableComponent",
                                       nullptr,
                                       [](World&, GameObject& a) {
                                           a.GetComponent<Recorder>()->SetEnabled(false);
                                       },
                                       {"a.OnDisable"},
                                       false},
                      ScopedActivation{
                          "ParentUnderAnInactiveObject",
                          nullptr,
                          [](World& w, GameObject& a) { a.SetParent(w.FindObject("off", true)); },
                          {"a.OnDisable"},
                          false},
                      ScopedActivation{"ReactivateObject",
                                       [](World&, GameObject& a) { a.SetActive(false); },
                                       [](World&, GameObject& a) { a.SetActive(true); },
                                       {"a.OnEnable"},
                                       true},
                      ScopedActivation{"OffAndOnAgain",
                                       nullptr,
                                       [](World&, GameObject& a) {
                                           // The scope compares the state at its end with the one
                                           // before it, so switching off and on again cancels out
                                           // and runs no hook. Outside a scope the same two calls
                                           // run OnDisable and OnEnable.
                                           a.SetActive(false);
                                           a.SetActive(true);
                                       },
                                       {},
                                       true},
                      ScopedActivation{"NewChildOfAReactivatedObject",
                                       [](World&, GameObject& a) { a.SetActive(false); },
                                       [](World& w, GameObject& a) {
                                           // The new child wakes and is enabled first, and `a` is
                                           // enabled after it. `a` gets no second Awake, because
                                           // it had woken before the scope.
                                           w.CreateObject("c", &a)->AddComponent<Recorder>();
                                           a.SetActive(true);
                                       },
                                       {"c.Awake", "c.OnEnable", "a.OnEnable"},
                                       true}),
    [](const auto& test) { return std::string(test.param.name); });

// Tree edits that an OnDestroy hook makes under the object being destroyed.
struct DyingTreeEdit {
    const char* name;
    std::function<void(World&, GameObject& dying)> edit;
    // Null when the edit tries to rescue a part of the dying tree, since nothing is then meant to
    // outlive it.
    const char* survivor;         // the object that must outlive the dying one, if any
    const char* survivorsParent;  // nullptr: at the scene root
    friend void PrintTo(const DyingTreeEdit& test, std::ostream* out) { *out << test.name; }
};

class DyingTreeEditTest : public LifecycleTest,
                          public ::testing::WithParamInterface<DyingTreeEdit> {};

TEST_P(DyingTreeEditTest, IsRefusedAndLeavesNoDanglingParent) {
    // Everything here is left at the origin, so the survivor's world position must still be zero
    // wherever it ends up.
    GameObject* home = world.CreateObject("home");
    world.CreateObject("outsider", home);
    world.CreateObject("template");
    GameObject* dying = world.CreateObject("dying");
    world.CreateObject("dyingChild", dying);
    auto* hooked = dying->AddComponent<Hooked>();
    hooked->hook = Hooked::Hook::onDestroy;
    // Runs from inside the world's own teardown at the end of the frame, when the object is
    // already being destroyed but can still be reached.
    hooked->action = [this](Hooked& self) { GetParam().edit(world, self.GetGameObject()); };
    Ref<GameObject> dyingRef = dying;

    world.Destroy(dying);
    world.RunFrame(fixedFrame);

    EXPECT_FALSE(dyingRef);
    // The child dies with its parent even when the edit tried to move it elsewhere.
    EXPECT_EQ(world.FindObject("dyingChild", true), nullptr);
    // Home must hold the outsider and nothing else: the outsider did not leave, and the dying
    // child did not move in.
    ASSERT_EQ(home->Children().size(), 1u);
    EXPECT_EQ(home->Children()[0]->Name(), "outsider");
    if (!GetParam().survivor) return;
    GameObject* survivor = world.FindObject(GetParam().survivor, true);
    ASSERT_NE(survivor, nullptr);
    // An object created or copied under the dying one ends up at the scene root, while an existing
    // object that was to move under it keeps the parent it had.
    if (GetParam().survivorsParent) {
        ASSERT_NE(survivor->Parent(), nullptr);
        EXPECT_EQ(survivor->Parent()->Name(), GetParam().survivorsParent);
    } else {
        ASSERT_EQ(survivor->Parent(), nullptr);
    }
    EXPECT_EQ(survivor->GetTransform().Position(), glm::vec3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    FromOnDestroy, DyingTreeEditTest,
    ::testing::Values(
        DyingTreeEdit{"CreateAChild",
                      [](World& w, GameObject& dying) { w.CreateObject("late", &dying); }, "late",
                      nullptr},
        DyingTreeEdit{
            "InstantiateUnderIt",
            [](World& w, GameObject& dying) { w.Instantiate(*w.FindObject("template"), &dying); },
            "template(Clone)", nullptr},
        DyingTreeEdit{
            "ParentAnOutsiderUnderIt",
            [](World& w, GameObject& dying) { w.FindObject("outsider")->SetParent(&dying); },
            "outsider", "home"},
        DyingTreeEdit{"MoveItsChildOut",
                      [](World& w, GameObject& dying) {
                          // The move is refused, so the child remains part of the dying tree and
                          // is destroyed with it.
                          dying.FindChild("dyingChild")->SetParent(w.FindObject("home"));
                      },
                      nullptr, nullptr},
        DyingTreeEdit{
            "MoveItsChildToTheRoot",
            [](World&, GameObject& dying) { dying.FindChild("dyingChild")->SetParent(nullptr); },
            nullptr, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// LoadSceneNow called by game code while the world is running its hooks.
struct SceneChangeFromHook {
    const char* name;
    Hooked::Hook hook;
    friend void PrintTo(const SceneChangeFromHook& test, std::ostream* out) { *out << test.name; }
};

class SceneChangeFromHookTest : public LifecycleTest,
                                public ::testing::WithParamInterface<SceneChangeFromHook> {};

TEST_P(SceneChangeFromHookTest, WaitsForTheEndOfTheFrame) {
    Hooked::Hook hook = GetParam().hook;
    // The builder takes a copy of `hook`, as it is kept by the world and called later, from
    // LoadSceneNow.
    world.RegisterScene("One", [hook](World& w) {
        auto* caller = w.CreateObject("caller")->AddComponent<Hooked>();
        // These are set after AddComponent, yet the awake case works too: objects made by a
        // scene's builder don't wake until it has set them up.
        caller->hook = hook;
        caller->action = [](Hooked& self) {
            World& owner = self.GetWorld();
            // True means that the request was accepted, not that the scene has changed: the
            // journal entry written next still names scene One.
            EXPECT_TRUE(owner.LoadSceneNow("Two"));
            // The caller is still there, and so is its scene.
            Recorder::journal.push_back(self.GetGameObject().Name() + " sees " +
                                        owner.ActiveScene().Name());
        };
    });
    world.RegisterScene("Two", [](World& w) { w.CreateObject("two"); });
    ASSERT_TRUE(world.LoadSceneNow("One"));
    // OnDestroy needs something to destroy the caller. Destroy only marks it, so it is still in
    // place until the frame below ends.
    if (hook == Hooked::Hook::onDestroy) world.Destroy(world.FindObject("caller"));
    // In the awake case the request for scene Two was already made while One was loading, and One
    // is still active until a frame has run.
    EXPECT_EQ(world.ActiveScene().Name(), "One");

    world.RunFrame(fixedFrame);
    // A single entry shows that the action ran once and that both the caller and its scene were
    // still there at that moment.
    EXPECT_THAT(Take(), ElementsAre("caller sees One"));
    EXPECT_EQ(world.ActiveScene().Name(), "Two");
    EXPECT_NE(world.FindObject("two"), nullptr);
    EXPECT_EQ(world.FindObject("caller", true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, SceneChangeFromHookTest,
    ::testing::Values(SceneChangeFromHook{"Update", Hooked::Hook::update},
                      SceneChangeFromHook{"LateUpdate", Hooked::Hook::lateUpdate},
                      SceneChangeFromHook{"OnDestroyAtTheEndOfTheFrame", Hooked::Hook::onDestroy},
                      SceneChangeFromHook{"AwakeWhileTheSceneLoads", Hooked::Hook::awake}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LifecycleTest, TimeScaleZeroFreezesGameTimeAndFixedSteps) {
    world.CreateObject("a")->AddComponent<Recorder>();
    // This frame of about 0.0167 s is shorter than a fixed step of 0.02 s, so it only adds game
    // time.
    world.RunFrame(1.0f / 60.0f);
    Take();
    world.Time().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) world.RunFrame(1.0f / 60.0f);
    EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("a.FixedUpdate")));
    // Game time still equals the single frame before the freeze; the ten frozen frames added
    // nothing.
    EXPECT_FLOAT_EQ(static_cast<float>(world.Time().time), 1.0f / 60.0f);
    // Frames are counted even with time frozen: 1 + 10 = 11.
    EXPECT_EQ(world.Time().frameCount, 11);

    // 60 frames of 1/60 s make 50 fixed steps of 0.02 s.
    world.Time().timeScale = 1.0f;
    for (int i = 0; i < 60; ++i) world.RunFrame(1.0f / 60.0f);
    auto journal = Take();
    // The time left over from the first frame counts as well: 61 frames of 1/60 s are about 1.0167
    // s, which holds 50 whole steps and leaves about 0.0167 s, too little for another.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 50);
}

}  // namespace
