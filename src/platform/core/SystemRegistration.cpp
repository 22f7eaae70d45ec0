/*
 * Ties a system's removal to the life of a movable handle. Moving empties the source, so only one
 * handle removes the system.
 */
#include "platform/core/SystemRegistration.h"

#include <utility>

#include "platform/core/World.h"

SystemRegistration::SystemRegistration(World& owner, FrameSystem& added,
                                       std::weak_ptr<bool> ownerAlive)
    : world(&owner), system(&added), worldAlive(std::move(ownerAlive)) {}

SystemRegistration::SystemRegistration(SystemRegistration&& other) noexcept
    : world(std::exchange(other.world, nullptr)),
      system(std::exchange(other.system, nullptr)),
      worldAlive(std::move(other.worldAlive)) {}

SystemRegistration& SystemRegistration::operator=(SystemRegistration&& other) noexcept {
    if (this != &other) {
        // Lets go of the system held so far before taking the other's; without the self check this
        // would empty the handle.
        Reset();
        world = std::exchange(other.world, nullptr);
        system = std::exchange(other.system, nullptr);
        worldAlive = std::move(other.worldAlive);
    }
    return *this;
}

SystemRegistration::~SystemRegistration() {
    Reset();
}

void SystemRegistration::Reset() {
    // The weak pointer is tested first because the world pointer dangles once the world is gone.
    if (system && !worldAlive.expired()) world->RemoveSystem(*system);
    world = nullptr;
    system = nullptr;
    worldAlive.reset();
}
