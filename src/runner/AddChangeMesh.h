#pragma once
// At start, puts a copy of objectCheck under its own object (a model's part chosen per scene).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class AddChangeMesh : public Component<AddChangeMesh> {
public:
    static constexpr const char* className = "AddChangeMesh";

    Ref<GameObject> objectCheck;

    void Reflect(FieldVisitor& v) override;

protected:
    void Start() override;
};
