/*
 * Moves the camera after a followed object, in two stages. First a check re-invokes itself until
 * the Animator reaches the running state, then switches that Animator off, sets the offsets and
 * raises mesStartFollow. From then on LateUpdate eases position and angles toward the target plus
 * those offsets, as long as allowFollow holds and the target exists. The other methods only change
 * the shared offsets, lag and flags that LateUpdate reads on its next run.
 */
#include "runner/CameraController.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Mathf.h"
#include "runner/HeroController.h"
#include "state/Modules.h"

namespace {

constexpr float checkAnimationSeconds = 0.1f;
constexpr const char* runningState = "CameraMenuRun";

}  // namespace

void CameraController::Reflect(FieldVisitor& v) {
    v.Field("timeFollow", timeFollow);
    v.Field("originTimeFollow", originTimeFollow);
    v.Field("originDeltaPoint", originDeltaPoint);
    v.Field("originPoint", originPoint);
    v.Field("originAngle", originAngle);
    v.Field("deltaPoint", deltaPoint);
    v.Field("deltaAngle", deltaAngle);
    v.Field("mesStartFollow", mesStartFollow);
    v.Field("velocityPoint", velocityPoint);
    v.Field("velocityRotate", velocityRotate);
    v.Field("objectFollow", objectFollow);
    v.Field("heightBasic", heightBasic);
    v.Field("heightUnder", heightUnder);
    v.Field("numConver", numConver);
    v.Field("heightMaxAllow", heightMaxAllow);
    v.Field("allowFollow", allowFollow);
}

// The strings this class passes to Invoke, CheckDoneAnimation and StartAllowFollow, are among
// these names, so a rename has to change both places.
void CameraController::DeclareMethods(MethodTable<CameraController>& table) {
    table.Add("CallStart", &CameraController::CallStart);
    table.Add("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
    table.Add("ResetPointAngle", &CameraController::ResetPointAngle);
    table.Add("ResetTimeFollow", &CameraController::ResetTimeFollow);
    table.Add("ResetDeltaPoint", &CameraController::ResetDeltaPoint);
    table.Add("UpdateDeltaPoint", &CameraController::UpdateDeltaPoint);
    table.Add("StartAllowFollow", &CameraController::StartAllowFollow);
}

void CameraController::Start() {
    originTimeFollow = timeFollow;
    allowFollow = true;
}

void CameraController::OnEnable() {
    // CheckDoneAnimation re-arms itself, so a check still pending would otherwise run on beside
    // the new one.
    CancelInvoke();
    Invoke("CheckDoneAnimation", checkAnimationSeconds);
}

void CameraController::OnDisable() {
    CancelInvoke();
}

void CameraController::CallStart() {
    CancelInvoke();
    deltaPoint = glm::vec3(0.0f);
    deltaAngle = glm::vec3(0.0f);
    // The CancelInvoke above also drops a StartAllowFollow left pending by SetPointAngle, so a
    // parked camera has to be released here.
    allowFollow = true;
    ResetPointAngle();
    timeFollow = originTimeFollow;
    Invoke("CheckDoneAnimation", checkAnimationSeconds);
}

void CameraController::CheckDoneAnimation() {
    // A camera without a start animation has nothing to wait for.
    Animator* animator = GetGameObject().GetComponent<Animator>();
    if (animator && !animator->IsInState(runningState, 0)) {
        Invoke("CheckDoneAnimation", checkAnimationSeconds);
        return;
    }
    objectFollow = Modules::mainCharacter;
    if (animator) animator->SetEnabled(false);  // it no longer moves the camera
    // The reset position doubles as the offset: for a runner at the world origin the camera's goal
    // is exactly the pose ResetPointAngle sets.
    deltaPoint = originPoint;
    originDeltaPoint = originPoint;
    deltaAngle = originAngle;
    mesStartFollow = true;
}

void CameraController::ResetPointAngle() {
    GetTransform().SetPosition(originPoint);
    GetTransform().SetEulerAngles(originAngle);
}

void CameraController::ResetTimeFollow() {
    timeFollow = originTimeFollow;
}

void CameraController::ResetDeltaPoint() {
    deltaPoint = originDeltaPoint;
}

void CameraController::UpdateDeltaPoint(glm::vec3 addMore) {
    // Calls add up until ResetDeltaPoint or the next start puts the offset back.
    deltaPoint += addMore;
}

void CameraController::SetObjectFollow(Ref<GameObject> newObject) {
    objectFollow = newObject;
}

void CameraController::SetPointAngle(glm::vec3 newPoint, glm::vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
    // This lag stays in force after the parking ends, until ResetTimeFollow, CallStart or another
    // writer changes it.
    timeFollow = newTimeFollow;
    allowFollow = false;
    GetTransform().SetPosition(newPoint);
    GetTransform().SetEulerAngles(newAngle);
    Invoke("StartAllowFollow", timeStay);
}

void CameraController::StartAllowFollow() {
    allowFollow = true;
}

float CameraController::DampedHeightOffset(float y) const {
    // With the defaults, y = 4 measures from -1 and lowers the offset by 5 / 2.5 = 2, so the
    // camera rises 3 for the runner's 5. From y = 14 up the full offset returns. Below -1 the
    // reference is -20.7, so damping ends at -5.7 and heights from there to -1 keep the full
    // offset. numConver must not be zero.
    float reference = y < heightBasic ? heightUnder : heightBasic;
    if (y < reference + heightMaxAllow) return deltaPoint.y - (y - reference) / numConver;
    return deltaPoint.y;
}

// Under a roof (the head start locked) and on foot, the camera keeps lower so the roof does not
// hide the runner; flights, the balloon, the bonus road's hidden runner and the open sky keep
// the full offset.
bool CameraController::DampsHeightFor(GameObject& followed) const {
    if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
    if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return false;
    const HeroController* hero = followed.GetComponent<HeroController>();
    // A followed object without a HeroController, such as a gate's camera point, gets the full
    // offset.
    return hero && !hero->hideMeshBonus;
}

void CameraController::LateUpdate() {
    GameObject* followed = objectFollow.Get();
    if (!mesStartFollow || !followed || !allowFollow) return;
    const Transform& target = followed->GetTransform();
    // A local copy, so the damping is worked out afresh each frame and never builds up in
    // deltaPoint.
    glm::vec3 offset = deltaPoint;
    if (DampsHeightFor(*followed)) offset.y = DampedHeightOffset(target.Position().y);
    float dt = Time().deltaTime;
    Transform& camera = GetTransform();
    // The offset is added along world axes and does not turn with the target. velocityPoint
    // carries the speed from frame to frame, which keeps the motion smooth when the goal jumps.
    camera.SetPosition(Mathf::SmoothDamp(camera.Position(), target.Position() + offset,
                                         velocityPoint, timeFollow, dt));
    camera.SetEulerAngles(Mathf::SmoothDamp(camera.EulerAngles(), target.EulerAngles() + deltaAngle,
                                            velocityRotate, timeFollow, dt));
}
