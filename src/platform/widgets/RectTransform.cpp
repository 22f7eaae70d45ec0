/*
 * Resolves anchors, pivot and size into a canvas rect by recursing up the parents until one has no
 * RectTransform, where the canvas size takes over. Nothing is cached, so each query walks the
 * chain again and sees field writes at once.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Canvas.h"

void RectTransform::Reflect(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
    v.Field("localScale", localScale);
}

bool RectTransform::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "offset.x") {
        animatedOffset.x = value;
    } else if (property == "offset.y") {
        animatedOffset.y = value;
    } else if (property == "scale") {
        localScale = glm::vec2(value);
    } else if (property == "scale.x") {
        localScale.x = value;
    } else if (property == "scale.y") {
        localScale.y = value;
    } else {
        return false;
    }
    return true;
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    return RectIn(parent, localScale);
}

// With a parent 0..200 wide and the default fields, the pivot point is 100 and the rect 50..150. A
// scale of 2 widens it to 0..200, because growth is shared out around the pivot.
UiRect RectTransform::RectIn(const UiRect& parent, glm::vec2 scale) const {
    glm::vec2 parentSize = parent.Size();
    glm::vec2 anchorLow = parent.min + parentSize * anchorMin;
    glm::vec2 anchorHigh = parent.min + parentSize * anchorMax;
    glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    glm::vec2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition + animatedOffset;
    glm::vec2 scaled = size * scale;
    UiRect rect;
    rect.min = pivotPoint - scaled * pivot;
    rect.max = rect.min + scaled;
    return rect;
}

UiRect RectTransform::ParentCanvasRect() const {
    const GameObject* parent = GetGameObject().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // The parent's localScale is already in this rect, so it stretches the span between a child's
    // anchors but not the child's sizeDelta.
    if (parentRect) return parentRect->CanvasRect();
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    glm::vec2 size = canvas ? canvas->Size() : Canvas::DefaultReferenceResolution();
    return {{0.0f, 0.0f}, size};
}

UiRect RectTransform::CanvasRect() const {
    return RectIn(ParentCanvasRect(), localScale);
}

UiRect RectTransform::UnscaledCanvasRect() const {
    return RectIn(ParentCanvasRect(), glm::vec2(1.0f));
}
