#pragma once
// Conversions between the engine's glm types and Bullet's, and the smallest extent a shape may
// have. Only the physics layer's .cpp files include this (it pulls in Bullet).
#include <algorithm>
#include <cmath>
#include <string_view>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// A shape dimension in metres: zero, negative or not-a-number sizes from data would make Bullet
// misbehave, so they are logged and raised to a millimetre.
inline float ShapeExtent(float value, std::string_view what) {
    constexpr float smallest = 0.001f;
    if (std::isfinite(value) && value >= smallest) return value;
    spdlog::warn("collider {} of {} raised to {} m", what, value, smallest);
    return smallest;
}
