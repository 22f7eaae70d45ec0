#pragma once
// On a runner model: shows meshShowSkis (a board under the feet) exactly while the player owns a
// hoverboard (Modules::totalSkis > 0) and nothing is attached under boneControllSkis (no board
// ridden there). Checked each physics step; the object is switched only when its state differs.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CheckUseSkis : public Component<CheckUseSkis> {
public:
    static constexpr const char* className = "CheckUseSkis";

    Ref<GameObject> boneControllSkis;
    Ref<GameObject> meshShowSkis;

    void Reflect(FieldVisitor& v) override;

protected:
    void FixedUpdate() override;
};
