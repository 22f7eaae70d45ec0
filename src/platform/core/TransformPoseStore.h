#pragma once
// Where one world keeps the cached world poses of its transforms (a world service). Blocks are
// handed out from chunks made many at a time and reused when objects go, so that making or
// waking an object never allocates for its pose, objects stay small for the frame's walks over
// them, and the poses of objects made together sit together. It must outlive the world's objects,
// as world services do. Main thread only.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class GameObject;

// One transform's world pose as last worked out, with its stale flag and moved bit, and the
// object it belongs to.
struct TransformPose {
    GameObject* owner = nullptr;
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
    bool stale = true;
    bool moved = true;
};

class TransformPoseStore {
public:
    // A block for `owner` in its first state (stale, moved), kept until released.
    TransformPose* Acquire(GameObject& owner);
    void Release(TransformPose* pose);

private:
    static constexpr size_t chunkSize = 256;
    std::vector<std::unique_ptr<TransformPose[]>> chunks;
    std::vector<TransformPose*> unused;
};
