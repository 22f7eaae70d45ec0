#pragma once
// The components the renderer draws, each listed while it is enabled on an active object.
// Main thread only.
#include <algorithm>
#include <vector>

template <class T>
class RenderList {
public:
    void Add(T* item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void Remove(T* item) { std::erase(items, item); }
    const std::vector<T*>& Items() const { return items; }

private:
    std::vector<T*> items;
};

class Camera;
class MeshRenderer;
class Light;
class BlobShadow;
class ParticleSystem;

struct RenderRegistry {
    static inline RenderList<Camera> cameras;
    static inline RenderList<MeshRenderer> meshes;
    static inline RenderList<Light> lights;
    static inline RenderList<BlobShadow> shadows;
    static inline RenderList<ParticleSystem> particles;
};
