#pragma once
// Puts a runner's body under its object when it wakes: the figure of `codeHero`, on the
// object's own layer, with a clip player holding the runners' clips and playing `clip`.
#include <string>

#include "platform/core/Behaviour.h"

class RunnerFigure : public Component<RunnerFigure> {
public:
    static constexpr const char* className = "RunnerFigure";

    std::string codeHero = "001";
    std::string clip = "Runner.Idle";

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
};
