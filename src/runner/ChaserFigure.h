#pragma once
// Puts a model of the chase under its object when it wakes, on the object's own layer:
// `model` "Chaser" builds the guard and his dog (ChaserModel) for the chaser's clips, "PoliceCar"
// the police car parked on the menu. Another name logs one line and builds nothing.
#include <string>

#include "platform/core/Behaviour.h"

class ChaserFigure : public Component<ChaserFigure> {
public:
    static constexpr const char* className = "ChaserFigure";

    std::string model = "Chaser";

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
};
