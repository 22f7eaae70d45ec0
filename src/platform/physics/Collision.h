#pragma once
// What the physics step tells components about a contact, and what queries answer.
#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

class Collider;
class Rigidbody;
class GameObject;

// One point of a contact, seen from the collider that receives the callback.
struct ContactPoint {
    glm::vec3 point{0.0f};       // world position, midway between the two surfaces
    glm::vec3 localPoint{0.0f};  // the same point in the receiving collider's object frame
    glm::vec3 normal{0.0f};      // world unit normal, pointing from the other collider to this one
    float separation = 0.0f;     // metres between the surfaces; negative while they overlap
};

// A contact between the receiving collider and another one (OnCollisionEnter/Stay/Exit).
// Valid only during the callback; an exit has no contact points.
struct Collision {
    Collider* thisCollider = nullptr;  // the receiver's own collider
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's rigidbody, or nullptr
    GameObject* gameObject = nullptr;  // the other collider's object
    std::span<const ContactPoint> contacts;
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { ignore, collide };

// The bit mask of every layer, for queries that filter nothing.
inline constexpr uint32_t allLayers = 0xffffffffu;

// The nearest hit of a ray cast.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // world unit normal of the surface hit
    float distance = 0.0f;   // metres along the ray from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's rigidbody, or nullptr
};
