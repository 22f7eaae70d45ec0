#pragma once
// Clips its element's children (and its own graphic) to its rect: the renderer scissors them to
// ClipRect(), and the UiEventSystem does not hit anything outside it. Masks nest: an element is
// clipped by every enabled mask on it and above it. `showMaskGraphic` off keeps the mask's own
// graphic from drawing (a bare scroll viewport).
#include "platform/core/Behaviour.h"
#include "platform/widgets/RectTransform.h"

class GameObject;

class Mask : public Component<Mask> {
public:
    static constexpr const char* className = "Mask";

    bool showMaskGraphic = true;

    void Reflect(FieldVisitor& v) override;

    // The rect it clips to, canvas units (empty without a RectTransform).
    UiRect ClipRect() const;
    // The clip of an element: the overlap of the rects of every enabled mask on it and its
    // parents. False when no mask encloses it (nothing clips it); the overlap may be empty
    // (max below min), in which case nothing of it shows.
    static bool EffectiveClip(const GameObject& element, UiRect& clip);
};
