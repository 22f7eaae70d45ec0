/*
 * Puts a countdown number under this object and takes it away again. StartCount sets the caption,
 * copies the number's template as a child, places it and gives it its owner and first value; from
 * then on the copy's UpdateCountTime does the counting. StopCount finds the copy by that
 * component, so no pointer to it is kept between the two calls.
 */
#include "ui/MessageTimeCount.h"

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"
#include "ui/DialogBox.h"
#include "ui/UpdateCountTime.h"

void MessageTimeCount::Reflect(FieldVisitor& v) {
    v.Field("effectTimeShow", effectTimeShow);
    v.Field("pointShow", pointShow);
    v.Field("numberBegin", numberBegin);
    v.Field("textStartIn", textStartIn);
}

void MessageTimeCount::DeclareMethods(MethodTable<MessageTimeCount>& table) {
    table.Add("StartCount", &MessageTimeCount::StartCount);
    table.Add("StopCount", &MessageTimeCount::StopCount);
}

void MessageTimeCount::StartCount() {
    DialogBox::SetLabel(textStartIn, AllLanguages::playStartIn[Modules::indexLanguage]);
    if (!effectTimeShow) {
        // Without a number nothing would ever restart the game: restart it now.
        spdlog::warn("resume countdown: no number to count with; the game goes on at once");
        GetWorld().Time().timeScale = 1.0f;
        GetGameObject().SetActive(false);
        return;
    }
    GameObject* number = GetWorld().Instantiate(*effectTimeShow, &GetGameObject());
    // A widget takes pointShow as its anchored position and ignores z, so the default gives (0,
    // -35); an object without a RectTransform uses all three coordinates.
    if (auto* rect = number->GetComponent<RectTransform>()) {
        rect->anchoredPosition = {pointShow.x, pointShow.y};
    } else {
        number->GetTransform().SetLocalPosition(pointShow);
    }
    number->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* count = number->GetComponent<UpdateCountTime>()) {
        // Both values are filled in before SetActive(true) below, so a copy of an inactive
        // template has them when it first runs.
        count->parentMe = &GetGameObject();
        count->timeBegin = numberBegin;
    }
    number->SetActive(true);
}

void MessageTimeCount::StopCount() {
    for (GameObject* child : GetGameObject().Children()) {
        if (child->GetComponent<UpdateCountTime>()) GetWorld().Destroy(child);
    }
    GetGameObject().SetActive(false);
}
