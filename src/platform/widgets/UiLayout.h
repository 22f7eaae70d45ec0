#pragma once
// The layout pass shared by layout groups, content size fitters and scroll views. Sizes along
// an axis (0 x, 1 y) of a child, in canvas units:
//   min        its LayoutElement's min size, else its layout group's, else 0
//   preferred  its LayoutElement's preferred size, else its layout group's, else (when its
//              parent does not set its size on that axis) its current size, else its min size
//   flexible   its LayoutElement's flexible weight, else 0
// A pass over an element's tree first sets the size of every element with a ContentSizeFitter,
// then has every layout group place its children, parents before children, so nested groups
// and fitters settle in one pass.
//
// The pass from a layout component's LateUpdate runs only when it has to: the component keeps
// a signature of everything the pass over its tree reads (which children there are and which
// are active, their rects, layout elements, groups and fitters with their settings, and the
// size of the rect the tree sits in). While that is unchanged since a pass that changed nothing,
// the layout has settled and is left alone; content that writes fields directly still relays
// out the next frame.
#include <cstdint>

#include <glm/vec2.hpp>

class Behaviour;
class GameObject;
class RectTransform;

class UiLayout {
public:
    // What a layout component remembers of its last pass.
    struct PassState {
        uint64_t signature = 0;
        bool settled = false;  // the last pass found the layout already in place
    };

    static float MinSize(const GameObject& element, int axis);
    static float PreferredSize(const GameObject& element, int axis, bool sizeSetByParent);
    static float FlexibleSize(const GameObject& element, int axis);
    // Takes part in its parent's layout: active, a RectTransform, not ignoring layout.
    static bool Included(const GameObject& child);

    // The layout pass over an element's tree.
    static void Rebuild(GameObject& root);
    // Runs the pass from a layout component's LateUpdate when it is the one that should: the
    // first enabled layout component of its object, with none on any object above it (the
    // outermost pass covers the rest), and when something the pass reads changed.
    static void RebuildFrom(const Behaviour& controller, PassState& state);
    // The signature of everything the pass over `root`'s tree reads (see above).
    static uint64_t InputSignature(const GameObject& root);

    // The size of a rect before its localScale, and of the rect it is laid out in.
    static glm::vec2 CurrentSize(const RectTransform& rect);
    static glm::vec2 ParentSize(const RectTransform& rect);
    // Puts a child at an offset from its parent's top-left corner (x right, y down) with that
    // size: anchors at the top-left, the anchored position from its pivot.
    static void Place(RectTransform& child, glm::vec2 topLeftOffset, glm::vec2 size);

private:
    static bool IsController(const Behaviour& component);
    static bool HasController(const GameObject& object);
};
