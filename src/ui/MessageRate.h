#pragma once
// The request to rate the game, opened by the main screen: rating opens the game's store page
// (through the game server's redirect) and is remembered, so the request is not made again.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

class MessageRate : public Component<MessageRate> {
public:
    static constexpr const char* className = "MessageRate";

    Ref<Text> textTitle, textNote, textButton;
    Ref<GameObject> box;  // what shows and hides (none: this object)

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<MessageRate>& table);

    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();
    bool IsShown() const;

protected:
    void Update() override;

private:
    GameObject& Box() const { return box ? *box : GetGameObject(); }
    bool shown = false;  // between showing and the player's choice
};
