#pragma once
// Runs the start-up sequence when the game scene is created: counts the launch, starts the
// free-reward timers on the first one, and loads every saved value.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LoadDataGame : public Component<LoadDataGame> {
public:
    static constexpr const char* className = "LoadDataGame";
    static constexpr int maxUseGame = 1000;

    // The scene object holding the shared resources and the rival loader.
    Ref<GameObject> listResources;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void Awake() override;
};
