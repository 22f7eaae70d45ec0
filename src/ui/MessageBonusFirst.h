#pragma once
// The welcome notice after the very first run: 5000 coins and a hoverboard of the player's own
// (given by the run's welcome bonus, which opens this box). Closing it ends the run.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class MessageBonusFirst : public Component<MessageBonusFirst> {
public:
    static constexpr const char* className = "MessageBonusFirst";

    Ref<GameObject> box;  // what shows and hides (none: this object)

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageBonusFirst>& table);

    void ButtonCloseBox();
    bool IsShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
};
