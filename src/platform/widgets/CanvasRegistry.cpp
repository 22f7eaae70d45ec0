#include "platform/widgets/CanvasRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Canvas.h"

void CanvasRegistry::Add(Canvas& canvas) {
    canvases.Add(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    canvases.Remove(&canvas);
}

void CanvasRegistry::CollectRoots(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* canvas : canvases.Items()) {
        // A canvas inside another is part of the outer one's tree.
        const GameObject* parent = canvas->GetGameObject().Parent();
        if (!parent || !parent->GetComponentInParent<Canvas>()) out.push_back(canvas);
    }
    // An insertion sort: a handful of canvases, and no scratch memory.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->ListedOrder() < b->ListedOrder();
    };
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* moving = out[i];
        size_t j = i;
        for (; j > 0 && before(moving, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = moving;
    }
}
