#pragma once
// The runner and hoverboard models of the game, in catalogue order; published to Modules at
// start and kept across scene loads.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ListCharacterUse : public Component<ListCharacterUse> {
public:
    static constexpr const char* className = "ListCharacterUse";

    std::vector<Ref<GameObject>> listHeroUse;
    std::vector<Ref<GameObject>> listSkisUse;

    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
};
