#pragma once
// A frame system's place in a world's frames, held for as long as this handle lives:
// World::AddSystem makes one, and destroying it (or Reset) takes the system out again, so an
// owner that keeps the handle beside its system cannot leave the world a dangling system.
// Move-only. It may outlive its world, which leaves it nothing to remove.
#include <memory>

class World;
class FrameSystem;

class SystemRegistration {
public:
    SystemRegistration() = default;
    SystemRegistration(SystemRegistration&& other) noexcept;
    SystemRegistration& operator=(SystemRegistration&& other) noexcept;
    SystemRegistration(const SystemRegistration&) = delete;
    SystemRegistration& operator=(const SystemRegistration&) = delete;
    ~SystemRegistration();

    // Takes the system out of its world now; the handle is empty afterwards.
    void Reset();

private:
    friend class World;
    SystemRegistration(World& world, FrameSystem& system, std::weak_ptr<bool> worldAlive);

    World* world = nullptr;
    FrameSystem* system = nullptr;
    std::weak_ptr<bool> worldAlive;
};
