/*
 * Exposes the collider's settings as fields and fills in a missing parentBarrier at start.
 */
#include "track/BarrierInformation.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void BarrierInformation::Reflect(FieldVisitor& v) {
    v.Field("supportSkis", supportSkis);
    v.Field("typeBarrier", typeBarrier);
    v.Field("typeFalling", typeFalling);
    v.Field("isWallLeft", isWallLeft);
    v.Field("isWallRight", isWallRight);
    v.Field("neverDestroy", neverDestroy);
    v.Field("parentBarrier", parentBarrier);
}

void BarrierInformation::Start() {
    // A parent set in content is kept; the fallback gives clearing an object to switch off.
    if (!parentBarrier) parentBarrier = Ref<GameObject>(&GetGameObject());
}
