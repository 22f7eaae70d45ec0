/*
 * Finds the clip of an element by walking up its parents and intersecting the rects of the enabled
 * masks met.
 */
#include "platform/widgets/Mask.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void Mask::Reflect(FieldVisitor& v) {
    v.Field("showMaskGraphic", showMaskGraphic);
}

UiRect Mask::ClipRect() const {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->CanvasRect() : UiRect{};
}

// `clip` is written only when a mask is found; on false it keeps what the caller passed in.
bool Mask::EffectiveClip(const GameObject& element, UiRect& clip) {
    bool clipped = false;
    for (const GameObject* at = &element; at; at = at->Parent()) {
        const Mask* mask = at->GetComponent<Mask>();
        if (!mask || !mask->Enabled()) continue;
        UiRect rect = mask->ClipRect();
        if (!clipped) {
            clip = rect;
            clipped = true;
        } else {
            clip.min = glm::max(clip.min, rect.min);
            clip.max = glm::min(clip.max, rect.max);
        }
    }
    return clipped;
}
