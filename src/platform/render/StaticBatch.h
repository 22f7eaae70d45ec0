#pragma once
// Draws everything opaque under its object as one mesh per material and colour: a segment's
// props, road markings or window rows cost one draw and one cull a material instead of one
// each. When it wakes (the first time its object is active, which for pooled content is while
// the pool is built, not during play) it merges the meshes of the enabled MeshRenderers below
// its object, placed as they are relative to it, into new meshes on a child "StaticBatch" object,
// and disables those renderers. Only what stays put relative to the object may go under it: the
// object itself may move (the merged meshes move with it), its children may not. Left as they
// are: transparent meshes, meshes on another layer than the object's, and the object's own.
#include <vector>

#include "platform/core/Behaviour.h"

class MeshRenderer;

class StaticBatch : public Component<StaticBatch> {
public:
    static constexpr const char* className = "StaticBatch";

    // The renderers merged, and the merged ones made (one a material and colour).
    int MergedCount() const { return merged; }
    const std::vector<MeshRenderer*>& Batches() const { return batches; }

protected:
    void Awake() override;

private:
    int merged = 0;
    std::vector<MeshRenderer*> batches;
};
