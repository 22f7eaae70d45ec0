#pragma once
// The not-enough-keys dialog after a revival the player could not pay: how many keys it needs
// and how many the player owns. Trying again pays when keys came in meanwhile; cancelling ends
// the offer as letting the save-me ring run out does.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class MessageBuyKeys : public Component<MessageBuyKeys> {
public:
    static constexpr const char* className = "MessageBuyKeys";

    Ref<Text> textTotalKeySave;  // the keys owned
    Ref<Text> textNeedKeys;      // the price of the revival
    Ref<Text> textTitle, textButtonApply, textButtonCancel;
    Ref<GameObject> box;  // what shows and hides (none: this object)

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageBuyKeys>& table);

    void StartShowMessage();
    void ButtonCancel();
    void ButtonApply();
    bool IsShown() const;

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
    // Each choice is taken once: a second tap while the box closes does nothing.
    bool choosing = false;
};
