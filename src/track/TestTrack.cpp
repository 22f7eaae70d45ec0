#include "track/TestTrack.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "track/TrackSpeed.h"

void TestTrack::Reflect(FieldVisitor& v) {
    v.Field("speed", speed);
}

void TestTrack::Update() {
    // Game time, so a paused game (time scale 0) holds the track where it is.
    Transform& transform = GetGameObject().GetTransform();
    glm::vec3 at = transform.LocalPosition();
    at.z -= TrackSpeed::UnitsPerSecond(speed) * GetWorld().Time().deltaTime;
    transform.SetLocalPosition(at);
}
