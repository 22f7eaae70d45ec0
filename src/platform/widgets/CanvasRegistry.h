#pragma once
// The enabled canvases of one world (world.Services().Get<CanvasRegistry>()): a canvas is listed
// while it is enabled on an active object, so the interface renderer and the event system find
// the screens without walking the scenes. Main thread only.
#include <vector>

#include "platform/render/RenderRegistry.h"

class Canvas;

class CanvasRegistry {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Every listed canvas, in no particular order.
    const std::vector<Canvas*>& Items() const { return canvases.Items(); }
    // Fills `out` with the canvases that root a tree (no canvas above them), in drawing order:
    // by sortingOrder, ties in the order they were enabled. Keeps `out`'s capacity.
    void CollectRoots(std::vector<Canvas*>& out) const;

private:
    RenderList<Canvas> canvases;
};
