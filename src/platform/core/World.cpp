/*
 * Owns the scenes and their objects, and drives components from Awake to OnDestroy as frames pass.
 * Changes that would upset a walk under way are put off: starts, destroys and scene loads wait in
 * queues that RunFrame empties at fixed points, and a construction scope holds back wake-ups until
 * its objects are complete. RefreshComponent is the one place that decides whether a component
 * should be live, so creation, activation and enabling all lead there. Lists that hooks can change
 * are walked by index, with entries emptied in place and removed later.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/Reflection.h"

namespace {

// Counts the world's game code under way (frames, scene loads, teardown) for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(int& counter) : depth(counter) { ++depth; }
    ~BusyScope() { --depth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth;
};

}  // namespace

World::World()
    : activeScene(std::make_unique<Scene>("")),
      persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")),
      routines(time) {
    // Room for a busy scene, so steady frames never grow these lists.
    live.reserve(16384);
    startQueue.reserve(1024);
    destroyQueue.reserve(256);
    destroyNow.reserve(256);
    timers.Reserve(4096);
}

World::~World() {
    BusyScope busy(busyDepth);  // a scene asked for by the last hooks is never loaded
    // Components see OnDisable and OnDestroy on the way out, as on any unload.
    UnloadScene(*activeScene);
    // The persistent scene goes second, so hooks of the active scene can still find its objects.
    // Services are cleared after both, because each Transform gives its pose block back to a store
    // held there.
    UnloadScene(*persistentScene);
    services.Clear();
}

// ---- objects --------------------------------------------------------------------------------

GameObject* World::MakeObject(std::string name, GameObject* parent, Scene& scene) {
    if (parent && parent->destroying) {
        // Its tree is already gathered for destruction: a child added now would outlive it.
        spdlog::error("{} is being destroyed and takes no children: {} made at the scene root",
                      parent->name, name);
        parent = nullptr;
    }
    auto made = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject* object = made.get();
    // The scene owns the object; parent and children are plain pointers, so a child's lifetime
    // depends on its scene's list and not on its parent.
    scene.objects.push_back(std::move(made));
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
        object->activeInHierarchy = parent->activeInHierarchy;
    }
    // Inside a scope the object is noted for FinishConstruction. Parents are made before their
    // children, so they also wake first.
    if (constructionDepth > 0) constructed.push_back(object);
    return object;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // A child joins its parent's scene, which keeps a whole tree in one scene; MoveTree and
    // RemoveFromScene search a single list and depend on that.
    return MakeObject(std::move(name), parent, parent ? *parent->scene : *activeScene);
}

Behaviour* World::AttachComponent(GameObject& object, std::unique_ptr<Behaviour> component) {
    Behaviour* attached = component.get();
    attached->gameObject = &object;
    object.components.push_back(std::move(component));
    if (constructionDepth > 0) {
        // Avoids a second entry in the usual case, where components are added right after their
        // object is made. A repeated entry would do no harm, as RefreshComponent changes nothing
        // on a settled component.
        if (constructed.empty() || constructed.back() != &object) constructed.push_back(&object);
    } else {
        RefreshComponent(*attached);
    }
    return attached;
}

// Copies the tree depth first and records each original with its copy in the table. It needs an
// open construction scope: otherwise AttachComponent would wake a component while its references
// still point into the original tree.
GameObject* World::CloneTree(const GameObject& original, GameObject* parent, RemapTable& table) {
    GameObject* copy = MakeObject(original.name, parent, parent ? *parent->scene : *activeScene);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    // MakeObject took the parent's state alone, so the copied activeSelf has to be worked in
    // before children are cloned and inherit the result.
    copy->activeInHierarchy =
        original.activeSelf && (!copy->parent || copy->parent->activeInHierarchy);
    copy->transform.SetLocalPosition(original.transform.LocalPosition());
    copy->transform.SetLocalRotation(original.transform.LocalRotation());
    copy->transform.SetLocalScale(original.transform.LocalScale());
    table[&original] = copy;
    for (const auto& component : original.components) {
        std::unique_ptr<Behaviour> made = component->Class().create();
        made->enabled = component->enabled;
        Reflection::CopyFields(*component, *made);
        table[component.get()] = AttachComponent(*copy, std::move(made));
    }
    for (const GameObject* child : original.children) CloneTree(*child, copy, table);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    // Declared first so that it ends last: the wake-ups run after the references are remapped and
    // the root is placed. Inside an outer scope they wait for that one to end.
    ConstructionScope scope(*this);
    RemapTable table;
    GameObject* root = CloneTree(original, parent, table);
    root->name += "(Clone)";
    if (!root->parent) {
        // A copy without a parent takes the original's world placement as its local one, so it
        // appears where the original stands. With a parent, the local values from CloneTree are
        // kept.
        root->transform.SetLocalPosition(original.transform.Position());
        root->transform.SetLocalRotation(original.transform.Rotation());
        root->transform.SetLocalScale(original.transform.LossyScale());
    }
    for (auto& [source, copy] : table) {
        if (auto* component = dynamic_cast<Behaviour*>(copy)) {
            // A second pass, since a field may refer to an object or component that was cloned
            // later than the one holding it.
            Reflection::RemapFields(*component, table);
        }
    }
    return root;
}

// Nothing is deleted here, so a component may destroy itself and finish its method. A delay counts
// in game time: asked for at 10 s with a delay of 2, the target goes in the first frame whose time
// reaches 12. Zero or a negative delay means the next ProcessDestroys.
void World::Destroy(Object* target, float delaySeconds) {
    if (!target) return;
    if (delaySeconds > 0.0f) {
        destroyQueue.push_back({Ref<Object>(target), time.time + delaySeconds});
    } else {
        destroyNow.emplace_back(target);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent) root = root->parent;
    if (root != &object) spdlog::warn("DontDestroyOnLoad({}): moving its root", object.name);
    MoveTree(*root, *persistentScene);
}

void World::MoveTree(GameObject& root, Scene& scene) {
    if (root.scene == &scene) return;
    // Flattens the tree level by level before anything moves; the list grows while the loop reads
    // it by index.
    std::vector<GameObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->children) tree.push_back(child);
    }
    auto& from = root.scene->objects;
    for (GameObject* member : tree) {
        auto found = std::find_if(from.begin(), from.end(),
                                  [member](const auto& owned) { return owned.get() == member; });
        // Only ownership moves. The objects keep their addresses, so parent links and other
        // pointers to them stay valid. Erasing in place keeps the order of those left behind,
        // which FindObject's result depends on.
        scene.objects.push_back(std::move(*found));
        from.erase(found);
        member->scene = &scene;
    }
}

// Looks through the active scene before the persistent one, each in list order, so among objects
// of the same name the first listed wins. Objects being destroyed are passed over even when
// inactive ones are wanted.
GameObject* World::FindObject(std::string_view name, bool includeInactive) const {
    for (const Scene* scene : {activeScene.get(), persistentScene.get()}) {
        for (const auto& object : scene->objects) {
            if (object->destroying || object->name != name) continue;
            if (includeInactive || object->activeInHierarchy) return object.get();
        }
    }
    return nullptr;
}

Behaviour* World::FindFirstActive(const ComponentClass& componentClass) const {
    for (const Scene* scene : {activeScene.get(), persistentScene.get()}) {
        for (const auto& object : scene->objects) {
            if (object->destroying || !object->activeInHierarchy) continue;
            for (const auto& component : object->components) {
                // Compares the class exactly: a component of a derived class is not a match.
                if (&component->Class() == &componentClass && component->enabled) {
                    return component.get();
                }
            }
        }
    }
    return nullptr;
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::Activate(Behaviour& component) {
    if (component.live) return;
    // State is settled before the hook runs, so an OnEnable that disables its own component finds
    // it live and is undone properly by Deactivate.
    component.live = true;
    component.liveIndex = live.size();
    live.push_back(&component);
    ++liveCount;
    // A component disabled and enabled again before its Start is queued twice; RunStarts checks
    // the started flag and runs Start once.
    if (!component.started) startQueue.emplace_back(&component);
    component.OnEnable();
}

void World::Deactivate(Behaviour& component) {
    if (!component.live) return;
    component.live = false;
    // The slot is emptied and not erased, because ForEachLive may be walking the list and the
    // other components' liveIndex values must hold until CompactLive.
    live[component.liveIndex] = nullptr;
    --liveCount;
    routines.StopAll(component);
    component.OnDisable();
}

// Brings a component in line with its object's state and its own enabled flag; repeating it
// without a change does nothing. Awake runs once, when the object is first active, even if the
// component is disabled. The awoken flag is set before the call, so a refresh caused by Awake
// itself does not run it again.
void World::RefreshComponent(Behaviour& component) {
    GameObject& object = *component.gameObject;
    if (object.destroying || !object.activeInHierarchy) {
        Deactivate(component);
        return;
    }
    if (!component.awoken) {
        component.awoken = true;
        component.Awake();
    }
    // Awake may have switched things off again.
    if (component.enabled && object.activeInHierarchy && !object.destroying) {
        Activate(component);
    } else {
        Deactivate(component);
    }
}

void World::RefreshActivation(GameObject& root) {
    // Indexes, not iterators: hooks may add components or children.
    for (size_t i = 0; i < root.components.size(); ++i) RefreshComponent(*root.components[i]);
    for (size_t i = 0; i < root.children.size(); ++i) RefreshActivation(*root.children[i]);
}

void World::ActivationChanged(GameObject& root) {
    // During construction only a reference is kept; the state is read when the scope ends, so
    // switching off and on again inside it leaves no trace in hooks.
    if (constructionDepth > 0) {
        pendingActivation.emplace_back(&root);
    } else {
        RefreshActivation(root);
    }
}

void World::EnabledChanged(Behaviour& component) {
    if (constructionDepth > 0) {
        pendingActivation.emplace_back(&component);
    } else {
        RefreshComponent(component);
    }
}

// Writes flags and runs no hooks; RefreshActivation is what acts on them. An inactive parent makes
// the whole subtree inactive, while each activeSelf is kept for when the parent returns.
void World::SetHierarchyActive(GameObject& object, bool parentActive) {
    object.activeInHierarchy = parentActive && object.activeSelf;
    for (GameObject* child : object.children) SetHierarchyActive(*child, object.activeInHierarchy);
}

void World::RunStarts() {
    // The size is read on each turn, so components that a Start brings to life are started in this
    // same pass. One that is no longer live is dropped here and queued again by its next Activate.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Behaviour* component = startQueue[i].Get();
        if (component && component->live && !component->started) {
            component->started = true;
            component->Start();
        }
    }
    startQueue.clear();
}

World::ConstructionScope::ConstructionScope(World& owner) : world(owner) {
    ++world.constructionDepth;
}

World::ConstructionScope::~ConstructionScope() {
    // Scopes nest, and the outermost one does the waking. The depth is already zero by then, so
    // objects that hooks make outside a scope of their own wake at once.
    if (--world.constructionDepth == 0) world.FinishConstruction();
}

// Wakes what the scope built, in order of making. References are held in place of pointers because
// a hook may lead to the removal of an object still waiting its turn.
void World::FinishConstruction() {
    // Taken out first: hooks may open scopes of their own.
    std::vector<Ref<GameObject>> pending(constructed.begin(), constructed.end());
    constructed.clear();
    std::vector<Ref<Object>> changed;
    changed.swap(pendingActivation);
    for (const Ref<GameObject>& reference : pending) {
        GameObject* object = reference.Get();
        if (!object) continue;
        for (size_t i = 0; i < object->components.size(); ++i) {
            RefreshComponent(*object->components[i]);
        }
    }
    // Then what was switched on or off in the scope, older objects included (new ones are
    // already settled, so for them this changes nothing).
    for (const Ref<Object>& reference : changed) {
        Object* target = reference.Get();
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            if (!object->destroying) RefreshActivation(*object);
        } else if (auto* component = dynamic_cast<Behaviour*>(target)) {
            RefreshComponent(*component);
        }
    }
}

// ---- the frame ------------------------------------------------------------------------------

template <class Hook>
void World::ForEachLive(Hook hook) {
    // Components enabled during this pass wait for the next one.
    size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* component = live[i];
        // Components that have not had their Start are skipped, so no update hook comes before it.
        // One disabled and enabled again during the pass gets a new slot past count and is not
        // called twice.
        if (component && component->started) hook(*component);
    }
}

// The order matters to game code: starts run before the fixed steps and again before Update,
// timers and then routines follow Update, and LateUpdate sees the results of all of them. Destroys
// wait until after rendering, the scene load follows so that it also serves requests made by
// OnDestroy, and compaction comes last, when no pass holds an index.
void World::RunFrame(float frameSeconds) {
    BusyScope busy(busyDepth);
    AdvanceClocks(frameSeconds);
    ForEachSystem(&FrameSystem::BeforeFrame);
    RunStarts();
    RunFixedSteps();
    ForEachSystem(&FrameSystem::AfterFixedSteps);
    RunStarts();
    ForEachLive([](Behaviour& component) { component.Update(); });
    timers.RunDue(time.time);
    routines.ResumeDue();
    ForEachLive([](Behaviour& component) { component.AnimationUpdate(); });
    ForEachLive([](Behaviour& component) { component.LateUpdate(); });
    ForEachSystem(&FrameSystem::Render);
    routines.ResumeEndOfFrame();
    ProcessDestroys();
    ProcessSceneLoad();
    CompactLive();
}

// A tiny tolerance keeps 1/60 s frames from dropping a step to rounding.
constexpr double stepTolerance = 1e-9;

void World::AdvanceClocks(float frameSeconds) {
    ++time.frameCount;
    // Unscaled time takes the full frame and is not reduced by the step limit below.
    time.unscaledDeltaTime = frameSeconds;
    time.unscaledTime += frameSeconds;
    time.deltaTime = frameSeconds * time.timeScale;
    double advance = time.deltaTime;
    // Past the step limit (a stall in a window) the steps over it are skipped, and their time
    // with them: game time, timers and routine waits stay in step with what the steps ran.
    const double step = GameTime::fixedDeltaTime;
    const int limit = time.maxFixedStepsPerFrame;
    // Counts the steps this frame would run. With a step of 0.02 s, a limit of 3, an empty
    // accumulator and 0.1 s of game time, 5 are due: 0.04 s is dropped and game time advances 0.06
    // s. A limit of zero or less turns this off.
    double due = std::floor((fixedAccumulator + advance + stepTolerance) / step);
    if (limit > 0 && due > limit) {
        double skipped = (due - limit) * step;
        advance -= skipped;
        time.deltaTime = static_cast<float>(advance);
        time.droppedTime += skipped;
        spdlog::warn(
            "frame {} took {:.3f} s: {} fixed steps over the limit of {} skipped, and "
            "{:.3f} s of game time with them",
            time.frameCount, frameSeconds, due - limit, limit, skipped);
    }
    time.time += advance;
    fixedAccumulator += advance;
}

void World::RunFixedSteps() {
    const float frameDelta = time.deltaTime;
    const double frameTime = time.time;
    const int limit = time.maxFixedStepsPerFrame;
    int steps = 0;
    // Uses the same tolerance as AdvanceClocks, so the steps run here match the steps counted
    // there.
    while (fixedAccumulator + stepTolerance >= GameTime::fixedDeltaTime &&
           (limit <= 0 || steps < limit)) {
        fixedAccumulator -= GameTime::fixedDeltaTime;
        time.fixedTime += GameTime::fixedDeltaTime;
        // Inside the step its own time is the time: what it schedules counts from there.
        time.inFixedStep = true;
        time.time = time.fixedTime;
        time.deltaTime = GameTime::fixedDeltaTime;
        ForEachLive([](Behaviour& component) { component.FixedUpdate(); });
        ForEachSystem(&FrameSystem::AfterFixedStep);
        time.inFixedStep = false;
        // The frame's clock is put back before RunStarts, so a Start called between steps sees
        // frame time and not step time.
        time.time = frameTime;
        time.deltaTime = frameDelta;
        ++steps;
        RunStarts();
    }
    // Rounding may leave the accumulator a hair outside one step; the fraction stays in [0, 1).
    double fraction = fixedAccumulator / GameTime::fixedDeltaTime;
    // How far the frame lies between two steps: 0.005 s left over from a step of 0.02 s gives
    // 0.25. The upper bound is the largest float below 1.
    time.interpolationFraction =
        std::clamp(static_cast<float>(fraction), 0.0f, std::nextafter(1.0f, 0.0f));
}

void World::ProcessDestroys() {
    for (const PendingDestroy& pending : destroyQueue) {
        // The loop and the erase below test the same condition against an unchanged clock, so each
        // entry is either handed over or kept.
        if (pending.due <= time.time) destroyNow.push_back(pending.target);
    }
    std::erase_if(destroyQueue,
                  [this](const PendingDestroy& pending) { return pending.due <= time.time; });
    // OnDestroy hooks may destroy more: the list grows while it is walked.
    for (size_t i = 0; i < destroyNow.size(); ++i) {
        // The check passes over targets that have already gone, such as one listed twice or a
        // child removed with its parent.
        if (Object* target = destroyNow[i].Get()) DestroyNow(*target);
    }
    destroyNow.clear();
}

void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyObjectTree(*object);
    } else if (auto* component = dynamic_cast<Behaviour*>(&target)) {
        // Hooks run while the object still owns the component; the erase that follows deletes it.
        DestroyComponent(*component);
        auto& owned = component->gameObject->components;
        std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
    }
}

void World::DestroyComponent(Behaviour& component) {
    Deactivate(component);
    // A component that never woke gets no OnDestroy, which keeps the two hooks paired.
    if (component.awoken) component.OnDestroy();
    // Stopped a second time, as OnDisable or OnDestroy may have started routines after Deactivate
    // stopped them. Timers end here and not in Deactivate because they run on while a component is
    // disabled.
    routines.StopAll(component);
    timers.Cancel(component, {});
}

// Marks the whole tree before the first hook runs. From then on MakeObject refuses new children
// for it, so the gathered list stays complete, and searches no longer find its members. Hooks run
// from the top level down, with every member still in memory.
void World::DestroyObjectTree(GameObject& object, bool removeFromScene) {
    if (object.destroying) return;
    std::vector<GameObject*> tree{&object};
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroying = true;
        tree[i]->activeInHierarchy = false;
        for (GameObject* child : tree[i]->children) tree.push_back(child);
    }
    for (GameObject* member : tree) {
        for (size_t i = 0; i < member->components.size(); ++i) {
            DestroyComponent(*member->components[i]);
        }
    }
    // UnloadScene passes false because it is walking roots of the same scene and frees the full
    // list itself at the end.
    if (!removeFromScene) return;
    if (object.parent) std::erase(object.parent->children, &object);
    object.parent = nullptr;
    RemoveFromScene(object);
}

void World::RemoveFromScene(GameObject& object) {
    // Only the tree just marked is destroying at this point.
    std::erase_if(object.scene->objects, [](const auto& owned) { return owned->destroying; });
}

// Closes the gaps left by Deactivate and keeps the order. A list of A, empty, B becomes A, B, and
// B's liveIndex changes from 2 to 1. It must not run during a ForEachLive pass, whose indexes
// would then skip components.
void World::CompactLive() {
    if (liveCount == live.size()) return;
    size_t kept = 0;
    for (Behaviour* component : live) {
        if (!component) continue;
        component->liveIndex = kept;
        live[kept++] = component;
    }
    live.resize(kept);
}

SystemRegistration World::AddSystem(FrameSystem& system) {
    systems.push_back(&system);
    return SystemRegistration(*this, system, alive);
}

void World::RemoveSystem(FrameSystem& system) {
    // One entry a registration: a system added twice stays until both registrations go. The
    // entry is emptied, not erased, so a system may come or go from inside another's step.
    auto found = std::find(systems.begin(), systems.end(), &system);
    if (found != systems.end()) *found = nullptr;
    // Emptied entries are erased only when no system step is under way; otherwise the outermost
    // ForEachSystem clears them as it ends.
    std::erase_if(systems, [this](FrameSystem* entry) { return !entry && systemStepDepth == 0; });
}

void World::ForEachSystem(void (FrameSystem::*step)(World&)) {
    // By index: a step may add systems (they join at once) or remove them (emptied entries).
    ++systemStepDepth;
    for (size_t i = 0; i < systems.size(); ++i) {
        if (FrameSystem* system = systems[i]) (system->*step)(*this);
    }
    if (--systemStepDepth == 0) std::erase(systems, nullptr);
}

// ---- scenes ---------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return sceneBuilders.find(name) != sceneBuilders.end();
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        spdlog::error("scene \"{}\" does not exist; staying in \"{}\"", name, activeScene->name);
        return;
    }
    // A later request replaces an earlier one, so the last scene asked for before the frame ends
    // is loaded.
    pendingScene.assign(name);
}

void World::ProcessSceneLoad() {
    if (pendingScene.empty()) return;
    // The request is taken out before the switch, so one made by unload hooks or by the builder is
    // kept for the end of the next frame. The explicit clear is needed because a moved-from string
    // has no guaranteed content.
    std::string name = std::move(pendingScene);
    pendingScene.clear();
    SwitchScene(std::move(name));
}

// True means the scene exists and was loaded or queued; after a deferred call the old scene is
// still the active one.
bool World::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        spdlog::error("scene \"{}\" does not exist; staying in \"{}\"", name, activeScene->name);
        return false;
    }
    if (busyDepth > 0) {
        // Loading now would delete the caller, and whatever the world is walking, under them.
        spdlog::warn("LoadSceneNow(\"{}\") inside a frame or a load: deferred to the frame's end",
                     name);
        LoadScene(name);
        return true;
    }
    SwitchScene(std::string(name));
    return true;
}

// The name must be registered, as the lookup is not checked here; LoadScene and LoadSceneNow test
// it first.
void World::SwitchScene(std::string name) {
    BusyScope busy(busyDepth);  // declared first: it outlasts the scope's wake-ups below
    SceneBuilder builder = sceneBuilders.find(name)->second;  // it may register scenes itself
    // The old scene is still the active one while its hooks run, so objects they create land in it
    // and are unloaded too.
    UnloadScene(*activeScene);
    activeScene = std::make_unique<Scene>(std::move(name));
    // Holds back Awake until the builder has finished, so a hook can find any object of the new
    // scene whatever the order of building.
    ConstructionScope scope(*this);
    builder(*this);
}

void World::UnloadScene(Scene& scene) {
    // Hooks may make new objects while the scene goes; those go with it, hooks and all.
    std::vector<GameObject*> roots;
    // Each round gathers the roots first, since hooks can grow the object list. If an OnDestroy in
    // the first round makes an object, the second round finds it unmarked and destroys it; the
    // loop ends when a round finds nothing.
    do {
        roots.clear();
        for (const auto& object : scene.objects) {
            bool parentGone = !object->parent || object->parent->destroying;
            if (!object->destroying && parentGone) roots.push_back(object.get());
        }
        for (GameObject* root : roots) DestroyObjectTree(*root, /*removeFromScene=*/false);
    } while (!roots.empty());
    // Memory is freed only after the last hook, so hooks can still reach other objects of the
    // scene.
    scene.objects.clear();
}
