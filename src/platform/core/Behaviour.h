#pragma once
// The base of every component. The world calls the hooks below in the usual order:
//   Awake        once, when its object is first active in the hierarchy (even if disabled)
//   OnEnable     each time it becomes enabled and active
//   Start        once, before its first FixedUpdate or Update, if it is enabled then
//   FixedUpdate  every 0.02 s of game time; Update every frame; LateUpdate after all Updates
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    when it or its object is destroyed, if Awake ran
// Game components derive from Component<T> (below), which names the class.
#include <string_view>

#include "platform/core/ComponentClass.h"
#include "platform/core/FieldType.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Value.h"

class GameObject;
class Transform;
class World;
struct GameTime;
struct Collision;
class Collider;

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    virtual const ComponentClass& Class() const = 0;
    // Declares the reflected fields: visitor.Field("name", member) for each.
    virtual void Reflect(FieldVisitor& visitor) { (void)visitor; }

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const GameTime& Time() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;

    // Named timers on game time (see TimerQueue). The method must be listed in DeclareMethods.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Routines owned by this component: they end when it is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls a named method of this component; false (and a log line) when it has none.
    bool CallMethod(std::string_view method, const Value& argument = {});

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After every Update, timer and routine of the frame and before any LateUpdate: animation
    // players pose their objects here, so a late update (a camera following a bone) sees this
    // frame's pose.
    virtual void AnimationUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics contacts, called by the physics step.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;     // OnEnable has run and OnDisable has not
    size_t liveIndex = 0;  // its place in the world's update list while live
};

template <class T>
class Component : public Behaviour {
public:
    const ComponentClass& Class() const final { return ComponentClass::Of<T>(); }
};
