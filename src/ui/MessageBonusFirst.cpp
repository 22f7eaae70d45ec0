#include "ui/MessageBonusFirst.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/RunHandBack.h"

void MessageBonusFirst::Reflect(FieldVisitor& v) {
    v.Field("box", box);
}

void MessageBonusFirst::DeclareMethods(MethodTable<MessageBonusFirst>& table) {
    table.Add("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
    table.Add("IsShown", &MessageBonusFirst::IsShown);
}

void MessageBonusFirst::Awake() {
    // The welcome bonus shows the box itself; its labels follow the language on their own.
    Modules::bonusFirstBox = &Box();
}

void MessageBonusFirst::ButtonCloseBox() {
    // Once: a second tap while the box closes must not end the run twice.
    if (!Box().ActiveInHierarchy()) return;
    Box().SetActive(false);
    RunHandBack::HandleGameOver(GetWorld());
    DialogBox::PlayButtonSound();
}

bool MessageBonusFirst::IsShown() const {
    return Box().ActiveInHierarchy();
}

void MessageBonusFirst::Update() {
    if (Box().ActiveInHierarchy() && DialogBox::BackKeyDown(GetGameObject())) ButtonCloseBox();
}
