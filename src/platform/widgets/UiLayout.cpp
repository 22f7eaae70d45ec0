/*
 * Answers how large an element wants to be and runs the layout pass over a tree when its inputs
 * have changed. Layout components come in through RebuildFrom, which lets only the outermost one
 * continue, compares InputSignature with the value kept from the last pass and calls Rebuild if
 * needed. Rebuild walks the tree twice, first for fitters and then for groups. Nothing is stored
 * here between frames: the caller owns the PassState, and the size functions read the components
 * afresh.
 */
#include "platform/widgets/UiLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutSignature.h"
#include "platform/widgets/RectTransform.h"

namespace {

// The cast also matches classes derived from T, so asking for LayoutGroup finds any kind of group.
// A disabled match is passed over in favour of a later enabled one.
template <class T>
T* EnabledComponent(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && component->Enabled()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

float UiLayout::MinSize(const GameObject& element, int axis) {
    const auto* layout = EnabledComponent<LayoutElement>(element);
    // A negative value means the size is not set and falls through to the group; zero is a real
    // setting and ends the search.
    if (layout && layout->Min(axis) >= 0.0f) return layout->Min(axis);
    if (const auto* group = EnabledComponent<LayoutGroup>(element)) return group->MinSize(axis);
    return 0.0f;
}

float UiLayout::PreferredSize(const GameObject& element, int axis, bool sizeSetByParent) {
    float min = MinSize(element, axis);
    const auto* layout = EnabledComponent<LayoutElement>(element);
    // The preferred size is never below the minimum: a preferred 30 with a minimum of 50 gives 50.
    if (layout && layout->Preferred(axis) >= 0.0f) return std::max(layout->Preferred(axis), min);
    if (const auto* group = EnabledComponent<LayoutGroup>(element)) {
        return std::max(group->PreferredSize(axis), min);
    }
    // When the parent sets this size, the current size is only what the parent gave last time.
    // Using it here would feed the pass its own output, so the minimum stands in for it.
    if (sizeSetByParent) return min;
    const auto* rect = element.GetComponent<RectTransform>();
    return rect ? CurrentSize(*rect)[axis] : min;
}

float UiLayout::FlexibleSize(const GameObject& element, int axis) {
    const auto* layout = EnabledComponent<LayoutElement>(element);
    return layout && layout->Flexible(axis) > 0.0f ? layout->Flexible(axis) : 0.0f;
}

bool UiLayout::Included(const GameObject& child) {
    if (!child.ActiveSelf() || !child.GetComponent<RectTransform>()) return false;
    const auto* layout = EnabledComponent<LayoutElement>(child);
    return !layout || !layout->ignoreLayout;
}

namespace {

void FitTree(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(object)) fitter->Fit();
    for (GameObject* child : object.Children()) FitTree(*child);
}

// The parent goes first because arranging it may resize its children, and a nested group has to
// divide the size it was just given.
void ArrangeTree(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* group = EnabledComponent<LayoutGroup>(object)) group->Arrange();
    for (GameObject* child : object.Children()) ArrangeTree(*child);
}

}  // namespace

void UiLayout::Rebuild(GameObject& root) {
    // Fitted sizes come from preferred sizes, which do not depend on where things are, so
    // every fitter goes first and the groups then place children already at their size.
    FitTree(root);
    ArrangeTree(root);
}

bool UiLayout::IsController(const Behaviour& component) {
    return dynamic_cast<const LayoutGroup*>(&component) ||
           dynamic_cast<const ContentSizeFitter*>(&component);
}

bool UiLayout::HasController(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->Enabled() && IsController(*component)) return true;
    }
    return false;
}

void UiLayout::RebuildFrom(const Behaviour& controller, PassState& state) {
    GameObject& object = controller.GetGameObject();
    for (const auto& component : object.Components()) {
        if (!component->Enabled() || !IsController(*component)) continue;
        // Of several enabled controllers on one object, only the first in component order runs the
        // pass, so a group with a fitter beside it does not lay the tree out twice a frame.
        if (component.get() != &controller) return;
        break;
    }
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (HasController(*above)) return;
    }
    // Say the inputs hash to A and the pass moves things, giving B: B is stored and settled is
    // false. The next frame starts at B and runs again; if it still ends at B, settled becomes
    // true, and later frames return early until something changes the signature.
    uint64_t before = InputSignature(object);
    if (state.settled && before == state.signature) return;
    Rebuild(object);
    // A pass that moved things is followed by one more the next frame, as nested layouts may
    // need it to settle; a pass that moved nothing leaves the layout settled.
    state.signature = InputSignature(object);
    state.settled = state.signature == before;
}

namespace {

void AddElement(const GameObject& object, bool root, LayoutSignature& signature) {
    for (const auto& component : object.Components()) {
        const Behaviour* behaviour = component.get();
        if (const auto* rect = dynamic_cast<const RectTransform*>(behaviour)) {
            // The component's address goes in along with its values, so swapping a component for
            // another with equal settings is noticed too.
            signature.Add(rect);
            signature.Add(rect->anchorMin);
            signature.Add(rect->anchorMax);
            signature.Add(rect->pivot);
            signature.Add(rect->sizeDelta);
            // Where the root sits does not change its layout (a scrolled list's content moves
            // every frame); everything below may be placed by the pass.
            if (!root) signature.Add(rect->anchoredPosition);
        } else if (const auto* element = dynamic_cast<const LayoutElement*>(behaviour)) {
            signature.Add(element);
            signature.Add(element->Enabled());
            signature.Add(element->ignoreLayout);
            for (int axis = 0; axis < 2; ++axis) {
                signature.Add(element->Min(axis));
                signature.Add(element->Preferred(axis));
                signature.Add(element->Flexible(axis));
            }
        } else if (const auto* group = dynamic_cast<const LayoutGroup*>(behaviour)) {
            signature.Add(group);
            signature.Add(group->Enabled());
            // Each group adds its own settings. One that Arrange reads but AddSettingsTo leaves
            // out could change without causing a new pass.
            group->AddSettingsTo(signature);
        } else if (const auto* fitter = dynamic_cast<const ContentSizeFitter*>(behaviour)) {
            signature.Add(fitter);
            signature.Add(fitter->Enabled());
            signature.Add(static_cast<int>(fitter->horizontalFit));
            signature.Add(static_cast<int>(fitter->verticalFit));
        }
    }
    for (const GameObject* child : object.Children()) {
        signature.Add(child);
        // Added for inactive children as well, so switching one on or off changes the signature.
        // What lies below an inactive child is left out because the pass does not visit it either.
        signature.Add(child->ActiveSelf());
        if (child->ActiveSelf()) AddElement(*child, false, signature);
    }
}

}  // namespace

uint64_t UiLayout::InputSignature(const GameObject& root) {
    LayoutSignature signature;
    // The rect the tree sits in: its parent's, or the canvas's (the window's size).
    const auto* rect = root.GetComponent<RectTransform>();
    const Canvas* canvas = root.GetComponentInParent<Canvas>();
    signature.Add(rect ? ParentSize(*rect) : canvas ? canvas->Size() : glm::vec2(0.0f));
    AddElement(root, true, signature);
    return signature.Value();
}

glm::vec2 UiLayout::ParentSize(const RectTransform& rect) {
    const GameObject* parent = rect.GetGameObject().Parent();
    // Only the direct parent is asked. If it has no RectTransform, the size comes from the canvas,
    // not from a rect further up.
    if (const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr) {
        return parentRect->CanvasRect().Size();
    }
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->Size() : Canvas::DefaultReferenceResolution();
}

glm::vec2 UiLayout::CurrentSize(const RectTransform& rect) {
    // The anchors take a share of the parent and sizeDelta is added to it: in a parent 800 wide,
    // anchors 0 to 1 with a delta of -20 give 780, while equal anchors give the delta alone.
    return ParentSize(rect) * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

void UiLayout::Place(RectTransform& child, glm::vec2 topLeftOffset, glm::vec2 size) {
    // Both anchors on one point make sizeDelta the size itself, whatever the parent's size.
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    // The offset runs down while anchored positions run up, hence the minus sign. An offset of
    // (10, 20) with size (100, 40) and pivot (0.5, 0.5) gives (10 + 50, -(20 + 20)) = (60, -40).
    child.anchoredPosition = {topLeftOffset.x + size.x * child.pivot.x,
                              -(topLeftOffset.y + size.y * (1.0f - child.pivot.y))};
}
