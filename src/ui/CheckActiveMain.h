#pragma once
// Keeps the pool of track segments switched on and off together with its own object.
#include "platform/core/Behaviour.h"

class CheckActiveMain : public Component<CheckActiveMain> {
public:
    static constexpr const char* className = "CheckActiveMain";

protected:
    void OnEnable() override;
    void OnDisable() override;
};
