/*
 * Shows a whole-number countdown that others drive. Start puts timeBegin into the Text of its own
 * object, and each call lowers and shows it; from 3, the third call shows 0 and runs the closing
 * steps.
 */
#include "ui/UpdateCountTime.h"

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/widgets/Text.h"

void UpdateCountTime::Reflect(FieldVisitor& v) {
    v.Field("parentMe", parentMe);
    v.Field("timeBegin", timeBegin);
    v.Field("myText", myText);
}

void UpdateCountTime::DeclareMethods(MethodTable<UpdateCountTime>& table) {
    table.Add("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Start() {
    // Replaces whatever myText held; without a Text the count still runs, unseen.
    myText = GetGameObject().GetComponent<Text>();
    if (myText) myText->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    --timeBegin;
    if (myText) myText->text = std::to_string(timeBegin);
    if (timeBegin > 0) return;
    GetWorld().Time().timeScale = 1.0f;
    if (parentMe) parentMe->SetActive(false);
    GetWorld().Destroy(&GetGameObject());
}
