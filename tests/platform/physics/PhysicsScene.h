/*
 * Wraps a world and its physics so that a test can build objects, advance time and read back what
 * happened. The shape helpers return the collider they add, and that collider is the handle for
 * Body and Log, which attach a rigidbody or a recorder to the same object. Run then drives the
 * frames, while the recorder appends callbacks to its event list in the order they arrive.
 */
#pragma once
// A small world for physics tests: bodies made in one line, and a component that records every
// contact and trigger callback its object receives.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

struct ContactEvent {
    std::string kind;   // "enter", "stay", "exit", "triggerEnter", ...
    std::string other;  // the other object's name
    // Copied out of the collision, so they can be read after the callback has returned; empty for
    // the trigger kinds, which pass a collider and no points.
    std::vector<ContactPoint> points;
};

class ContactLog : public Component<ContactLog> {
public:
    static constexpr const char* className = "TestContactLog";

    std::vector<ContactEvent> events;

    int Count(const std::string& kind) const {
        int count = 0;
        for (const ContactEvent& event : events) count += event.kind == kind ? 1 : 0;
        return count;
    }
    // Gives the earliest event of that kind, or null if there is none. The pointer leads into the
    // events vector, so a callback recorded later may invalidate it: read it before running more
    // frames.
    const ContactEvent* First(const std::string& kind) const {
        for (const ContactEvent& event : events) {
            if (event.kind == kind) return &event;
        }
        return nullptr;
    }

    void OnCollisionEnter(const Collision& c) override { Record("enter", c); }
    void OnCollisionStay(const Collision& c) override { Record("stay", c); }
    void OnCollisionExit(const Collision& c) override { Record("exit", c); }
    void OnTriggerEnter(Collider& other) override { Record("triggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Record("triggerStay", other); }
    void OnTriggerExit(Collider& other) override { Record("triggerExit", other); }

private:
    void Record(const char* kind, const Collision& c) {
        events.push_back({kind, c.gameObject->Name(), {c.contacts.begin(), c.contacts.end()}});
    }
    void Record(const char* kind, Collider& other) {
        events.push_back({kind, other.GetGameObject().Name(), {}});
    }
};

class PhysicsScene {
public:
    static constexpr float frame = GameTime::fixedDeltaTime;

    World world;
    // Initialised from world, so it must stay declared below it: members are initialised in
    // declaration order.
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    GameObject* Object(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject* object = world.CreateObject(name);
        // The object has no parent, so this local position is also its world position.
        object->GetTransform().SetLocalPosition(position);
        object->SetLayer(layer);
        return object;
    }
    BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     int layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, const glm::vec3& position, float radius,
                           int layer = 0) {
        auto* sphere = Object(name, position, layer)->AddComponent<SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // A rigidbody on the collider's object; dynamic unless `kinematic`.
    static Rigidbody* Body(Collider& collider, bool kinematic = false, bool gravity = false) {
        auto* body = collider.GetGameObject().AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        body->useGravity = gravity;
        return body;
    }
    static ContactLog* Log(Collider& collider) {
        return collider.GetGameObject().AddComponent<ContactLog>();
    }
    // With the default length a frame is one fixed step, so 50 frames of 0.02 s make one second. A
    // shorter length, such as 0.007, leaves some frames without a step.
    void Run(int frames, float seconds = frame) {
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }
};
