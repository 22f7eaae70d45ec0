#pragma once
// On the main camera: follows the runner from behind and above with a smoothed lag, once the
// camera's own start animation (its Animator) has reached the running pose "CameraMenuRun".
// Position and Euler angles move toward the followed object plus the offsets by a critically
// damped smoothing of `timeFollow` seconds; under a roof the camera sits lower (height damping).
// The runner tunes the lag during jumps and flights, the balloon raises `deltaPoint`, a gate
// lends `objectFollow` for a moment and the bonus road parks the camera (SetPointAngle).
// Main thread only.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class GameObject;

class CameraController : public Component<CameraController> {
public:
    static constexpr const char* className = "CameraController";

    float timeFollow = 0.25f;          // smoothing time (s) now; small is stiff
    float originTimeFollow = 0.25f;    // the normal smoothing time, taken from timeFollow at start
    glm::vec3 originDeltaPoint{0.0f};  // the normal offset, set when following starts
    glm::vec3 originPoint{0.0f};       // reset position, also the offset from the runner
    glm::vec3 originAngle{0.0f};       // reset Euler angles, also the angle offset
    glm::vec3 deltaPoint{0.0f};        // offset from the followed object now
    glm::vec3 deltaAngle{0.0f};        // Euler-angle offset from the followed object now
    bool mesStartFollow = false;       // following has begun (not cleared by CallStart)
    glm::vec3 velocityPoint{0.0f};     // smoothing state of the position
    glm::vec3 velocityRotate{0.0f};    // smoothing state of the angles
    Ref<GameObject> objectFollow;      // the runner, or for a moment a gate's camera point
    float heightBasic = -1.0f;         // ground height of the height damping
    float heightUnder = -20.7f;        // ground height used while the object is below heightBasic
    float numConver = 2.5f;            // divisor of the height damping
    float heightMaxAllow = 15.0f;      // height above the ground up to which damping applies
    bool allowFollow = true;           // false while parked

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<CameraController>& table);

    // The reset at the start of every run: reset pose and lag, wait for the animation again.
    void CallStart();
    // Waits (every 0.1 s) for the animator to reach "CameraMenuRun", then starts following.
    void CheckDoneAnimation();
    void ResetPointAngle();  // position originPoint, Euler angles originAngle
    void ResetTimeFollow();  // timeFollow = originTimeFollow
    void ResetDeltaPoint();  // deltaPoint = originDeltaPoint
    void UpdateDeltaPoint(glm::vec3 addMore);
    void SetObjectFollow(Ref<GameObject> newObject);
    // Parks the camera at a pose for timeStay seconds, then eases back with lag newTimeFollow.
    void SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay, float newTimeFollow);
    void StartAllowFollow();  // following allowed again
    // The y offset after the height damping for a followed object at height y.
    float DampedHeightOffset(float y) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool DampsHeightFor(GameObject& followed) const;
};
