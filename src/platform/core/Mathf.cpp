#include "platform/core/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace Mathf {

double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int RoundToInt(double value) {
    double rounded = RoundHalfToEven(value);
    // Out-of-range values saturate instead of being undefined behaviour.
    if (!(rounded > static_cast<double>(INT_MIN))) return std::isnan(rounded) ? 0 : INT_MIN;
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(rounded);
}

namespace {

// The decay of one step of a critically damped spring of angular frequency omega: a close
// rational fit of exp(-omega * dt) that stays stable for any step.
float SpringDecay(float omegaDt) {
    return 1.0f /
           (1.0f + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega * deltaTime);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (result > target)) {  // would pass the target: stop on it
        result = target;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SpringDecay(omega * deltaTime);
    glm::vec3 change = current - target;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    if (glm::dot(target - current, result - target) > 0.0f) {  // passed the target
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 radians = glm::radians(degrees);
    glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    glm::quat roll = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value a hair below 0 can land on exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // m[column][row]; for R = Ry * Rx * Rz, element (1,2) is -sin(x).
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinX = -m[2][1];
    glm::vec3 radians;
    if (std::abs(sinX) < 0.99999f) {
        radians.x = std::asin(sinX);
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll and yaw share one axis, so roll is taken as 0.
        radians.x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0.0f;
    }
    glm::vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

glm::mat4 PlacementMatrix(const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& scale) {
    glm::mat3 turn = glm::mat3_cast(rotation);
    return glm::mat4(glm::vec4(turn[0] * scale.x, 0.0f), glm::vec4(turn[1] * scale.y, 0.0f),
                     glm::vec4(turn[2] * scale.z, 0.0f), glm::vec4(position, 1.0f));
}

glm::mat4 CombinePlacements(const glm::mat4& a, const glm::mat4& b) {
    // glm's sums in glm's order, less the terms that are products with the zeros of the last row.
    glm::mat4 result;
    for (int column = 0; column < 3; ++column) {
        const glm::vec4& c = b[column];
        result[column] = a[0] * c.x + a[1] * c.y + a[2] * c.z;
    }
    const glm::vec4& t = b[3];
    result[3] = a[0] * t.x + a[1] * t.y + a[2] * t.z + a[3];
    return result;
}

}  // namespace Mathf
