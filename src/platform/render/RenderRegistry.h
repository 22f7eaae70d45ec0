#pragma once
// The components one world's renderers draw, each listed while it is enabled on an active object:
// a per-world service (world.Services().Get<RenderRegistry>()). Main thread only.
#include <cstdint>
#include <vector>

// The base of whatever a RenderList holds: the item keeps its own place in the list, so that
// adding and removing are constant time however long the list is. An item is in one list at most.
class RenderListEntry {
public:
    bool IsListed() const { return listIndex >= 0; }
    // When the item was last added, counted by its list: orders items that would otherwise tie
    // (cameras of one depth, canvases of one sorting order), earlier first.
    uint64_t ListedOrder() const { return listedOrder; }

private:
    template <class>
    friend class RenderList;
    int listIndex = -1;
    uint64_t listedOrder = 0;
};

// An unordered list of items: removal moves the last item into the freed place.
template <class T>
class RenderList {
public:
    void Add(T* item) {
        if (item->listIndex >= 0) return;
        item->listIndex = static_cast<int>(items.size());
        item->listedOrder = ++addCount;
        items.push_back(item);
    }
    void Remove(T* item) {
        int index = item->listIndex;
        if (index < 0) return;
        T* last = items.back();
        items[index] = last;
        last->listIndex = index;
        items.pop_back();
        item->listIndex = -1;
    }
    const std::vector<T*>& Items() const { return items; }

private:
    std::vector<T*> items;
    uint64_t addCount = 0;
};

class Camera;
class MeshRenderer;
class Light;
class BlobShadow;
class ParticleSystem;
class MeshOccluder;

struct RenderRegistry {
    RenderList<Camera> cameras;
    RenderList<MeshRenderer> meshes;
    RenderList<Light> lights;
    RenderList<BlobShadow> shadows;
    RenderList<ParticleSystem> particles;
    MeshOccluder* occluder = nullptr;  // the game's, if it has one (MeshOccluder.h)
};
