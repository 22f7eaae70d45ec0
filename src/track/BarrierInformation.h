#pragma once
// What a collider the runner can hit is: how a contact with it counts, which fall a crash into
// it causes, whether it is a wall on one side, whether a hoverboard rides it, and which object
// goes away as a whole when it is cleared. Pure data, set in content and read by the runner.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "track/TypeBarrier.h"
#include "track/TypeFalling.h"

class BarrierInformation : public Component<BarrierInformation> {
public:
    static constexpr const char* className = "BarrierInformation";

    bool supportSkis = false;  // riding a hoverboard into it takes the hoverboard's way
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;        // a front contact counts as a hit on the runner's left
    bool isWallRight = false;       // a front contact counts as a hit on the runner's right
    bool neverDestroy = false;      // kept when the barriers around a revived runner are cleared
    Ref<GameObject> parentBarrier;  // switched off as a whole when cleared; empty: this object

    void Reflect(FieldVisitor& v) override;

protected:
    // An empty parentBarrier becomes this object.
    void Start() override;
};
