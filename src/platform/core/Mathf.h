#pragma once
// Small numeric helpers shared by engine and game.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Mathf {

// Nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever
// the floating-point rounding mode. Every "rounded to the nearest integer" of the game uses it.
double RoundHalfToEven(double value);
int RoundToInt(double value);

// Moves `current` toward `target` by one step of `deltaTime` seconds of a critically damped
// spring that gets there in about `smoothTime` seconds (small is stiff), with no speed limit and
// no overshoot. `velocity` is the spring's state (units per second), kept by the caller between
// steps. The vector form treats the three numbers as one point, so they arrive together.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime);

// Rotations as Euler degrees: applied about z, then x, then y (y is up, z is forward), the usual
// order for a yaw-pitch-roll camera and character. Angles come back in [0, 360).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);

// Placement matrices (translation, rotation, scale; the last row 0 0 0 1), built and combined
// with far fewer multiplications than glm's general forms and the same results (but for the
// sign of a zero): placing the track's objects anew each frame is mostly these.
glm::mat4 PlacementMatrix(const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& scale);
// a * b for two placement matrices.
glm::mat4 CombinePlacements(const glm::mat4& a, const glm::mat4& b);

}  // namespace Mathf
