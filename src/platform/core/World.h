#pragma once
// The running game world: the loaded scene and the persistent objects, the components' lifecycle,
// the frame loop, game time, timers and routines. One World per game; tests make their own.
// Main thread only.
//
// A frame (RunFrame) runs, in order: the systems' input step; pending Starts; fixed steps (every
// FixedUpdate, then the systems' physics step, as often as 0.02 s of game time have passed);
// the systems' after-fixed-steps step (interpolated poses); Updates; timers and routine waits; the
// animation step (AnimationUpdate); LateUpdates; the systems' render step; end-of-frame routines;
// destroys that are due; a requested scene load. That last step is the one point of the frame
// where scenes change: game code asks with LoadScene (or LoadSceneNow, which waits for it too
// while a frame runs).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/SystemRegistration.h"
#include "platform/core/TimerQueue.h"
#include "platform/core/WorldServices.h"

// Engine services that take part in every frame (input, physics, rendering, audio).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeFrame(World& world) { (void)world; }
    virtual void AfterFixedStep(World& world) { (void)world; }
    // Once a frame after its fixed steps (also when none ran), before any Update.
    virtual void AfterFixedSteps(World& world) { (void)world; }
    virtual void Render(World& world) { (void)world; }
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects. New objects go under `parent`, or to the root of the active scene. A parent that
    // is being destroyed takes no children: the object is made at its scene's root (logged).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a subtree with all its components; references into the original point into the
    // copy. The copy's root is named "<name>(Clone)", keeps its local placement under `parent`,
    // or its original's world placement at the scene root (also when `parent` is being
    // destroyed, as for CreateObject).
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys an object (with its subtree) or a component at the end of the frame, or once
    // `delaySeconds` of game time have passed. Once its OnDisable/OnDestroy hooks begin, the
    // dying tree is closed: nothing is made or moved under it, and nothing in it moves out.
    void Destroy(Object* target, float delaySeconds = 0.0f);
    // Moves a root object to the persistent set, which survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Scenes, built by name. LoadScene takes effect at the end of the current frame (the
    // frame's last step, after the due destroys), or of the next one when asked for outside a
    // frame. LoadSceneNow loads at once, for start-up and tests, only where no frame, scene
    // load or teardown of the world is running; asked for inside one it is logged and waits
    // for the end of the frame like LoadScene. An unknown name is logged and ignored (false).
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    void LoadScene(std::string_view name);
    bool LoadSceneNow(std::string_view name);
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }

    // Calls fn(object) for every object of the active scene, then of the persistent set.
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (const Scene* scene : {activeScene.get(), persistentScene.get()}) {
            for (const auto& object : scene->Objects()) fn(*object);
        }
    }
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    // The first enabled, active instance of a class in the loaded scenes.
    Behaviour* FindFirstActive(const ComponentClass& componentClass) const;
    template <class T>
    T* FindFirstActive() const {
        return static_cast<T*>(FindFirstActive(ComponentClass::Of<T>()));
    }

    // The frame loop.
    void RunFrame(float frameSeconds);
    GameTime& Time() { return time; }
    const GameTime& Time() const { return time; }
    // Adds a system to every frame for as long as the returned registration lives.
    [[nodiscard]] SystemRegistration AddSystem(FrameSystem& system);

    // The engine services this world runs with (input, physics, rendering...), by type.
    WorldServices& Services() { return services; }

    TimerQueue& Timers() { return timers; }
    RoutineRunner& Routines() { return routines; }

    // While a ConstructionScope lives, new objects and components wait; when the outermost
    // scope ends they are awoken and enabled in creation order, their fields already set. The
    // hooks of activation changes made in the scope (SetActive, SetEnabled, SetParent), to old
    // objects as to new ones, wait too and run after those wake-ups, in the order asked.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        World& world;
    };

    size_t LiveComponentCount() const { return liveCount; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SystemRegistration;

    GameObject* MakeObject(std::string name, GameObject* parent, Scene& scene);
    Behaviour* AttachComponent(GameObject& object, std::unique_ptr<Behaviour> component);
    void MoveTree(GameObject& root, Scene& scene);
    GameObject* CloneTree(const GameObject& original, GameObject* parent, RemapTable& table);

    // Lifecycle.
    void Activate(Behaviour& component);
    void Deactivate(Behaviour& component);
    void RefreshActivation(GameObject& root);
    void RefreshComponent(Behaviour& component);
    // An activation change: its hooks run now, or when the construction scope ends.
    void ActivationChanged(GameObject& root);
    void EnabledChanged(Behaviour& component);
    void RunStarts();
    void FinishConstruction();
    void SetHierarchyActive(GameObject& object, bool parentActive);

    // Frame steps.
    void AdvanceClocks(float frameSeconds);
    void RunFixedSteps();
    template <class Hook>
    void ForEachLive(Hook hook);
    void ForEachSystem(void (FrameSystem::*step)(World&));
    void ProcessDestroys();
    void DestroyNow(Object& target);
    // removeFromScene = false leaves the scene to be cleared at once (unloading).
    void DestroyObjectTree(GameObject& object, bool removeFromScene = true);
    void DestroyComponent(Behaviour& component);
    void RemoveFromScene(GameObject& object);
    void ProcessSceneLoad();
    void SwitchScene(std::string name);
    void UnloadScene(Scene& scene);
    void CompactLive();
    void RemoveSystem(FrameSystem& system);

    WorldServices services;  // first member: outlives everything the scenes hold
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
    std::string pendingScene;

    std::vector<Behaviour*> live;  // components that get updates; nullptr = left this frame
    size_t liveCount = 0;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<GameObject*> constructed;
    std::vector<Ref<Object>> pendingActivation;  // changed inside a construction scope
    int constructionDepth = 0;
    int busyDepth = 0;  // frames, scene loads and teardown under way: scenes wait for the end

    struct PendingDestroy {
        Ref<Object> target;
        double due = 0.0;
    };
    std::vector<PendingDestroy> destroyQueue;
    std::vector<Ref<Object>> destroyNow;

    GameTime time;
    double fixedAccumulator = 0.0;
    TimerQueue timers;
    RoutineRunner routines;
    std::vector<FrameSystem*> systems;  // nullptr = removed during a system step
    int systemStepDepth = 0;
    // Expires with the world, so registrations that outlive it know.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
