#include <optional>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

class CountingSystem : public FrameSystem {
public:
    int frames = 0;
    void BeforeFrame(World&) override { ++frames; }
};

// Something that owns its systems, as the game window owns its renderers.
struct SystemOwner {
    SystemOwner(World& world) : first(world.AddSystem(scene)), second(world.AddSystem(overlay)) {}
    CountingSystem scene;
    CountingSystem overlay;
    SystemRegistration first;
    SystemRegistration second;
};

TEST(SystemRegistrationTest, EverySystemLeavesTheWorldWithItsOwner) {
    World world;
    CountingSystem stays;
    SystemRegistration kept = world.AddSystem(stays);
    auto owner = std::make_unique<SystemOwner>(world);
    world.RunFrame(0.02f);
    EXPECT_EQ(owner->scene.frames, 1);
    EXPECT_EQ(owner->overlay.frames, 1);

    owner.reset();
    world.RunFrame(0.02f);  // would reach the freed systems if either stayed registered
    EXPECT_EQ(stays.frames, 2);
}

TEST(SystemRegistrationTest, AMovedRegistrationKeepsItsSystemAndReassigningRemovesTheOld) {
    World world;
    CountingSystem first;
    CountingSystem second;
    SystemRegistration held;
    {
        SystemRegistration made = world.AddSystem(first);
        held = std::move(made);
    }
    world.RunFrame(0.02f);
    EXPECT_EQ(first.frames, 1);

    held = world.AddSystem(second);
    world.RunFrame(0.02f);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(second.frames, 1);

    held.Reset();
    world.RunFrame(0.02f);
    EXPECT_EQ(second.frames, 1);
}

TEST(SystemRegistrationTest, TheSameSystemTwiceIsRemovedOnceARegistration) {
    World world;
    CountingSystem system;
    SystemRegistration once = world.AddSystem(system);
    {
        SystemRegistration twice = world.AddSystem(system);
        world.RunFrame(0.02f);
        EXPECT_EQ(system.frames, 2);
    }
    world.RunFrame(0.02f);
    EXPECT_EQ(system.frames, 3);
}

TEST(SystemRegistrationTest, ARegistrationMayOutliveItsWorld) {
    CountingSystem system;
    SystemRegistration registration;
    {
        World world;
        registration = world.AddSystem(system);
    }
    registration.Reset();  // the world is gone: nothing to remove from
    SUCCEED();
}

}  // namespace

// A system whose step adds one system and drops another, as a first collider enabled from a
// system's step makes the physics world join the frame.
class ChangingSystem : public FrameSystem {
public:
    ChangingSystem(CountingSystem& joinsRef, SystemRegistration& dropsRef)
        : joins(joinsRef), drops(dropsRef) {}
    void BeforeFrame(World& world) override {
        drops.Reset();
        if (!joined) joined.emplace(world.AddSystem(joins));
    }
    CountingSystem& joins;
    SystemRegistration& drops;
    std::optional<SystemRegistration> joined;
};

TEST(SystemRegistrationTest, ASystemStepMayAddAndRemoveSystems) {
    World world;
    CountingSystem joins;
    CountingSystem dropped;
    CountingSystem after;
    SystemRegistration droppedRegistration;
    ChangingSystem changing(joins, droppedRegistration);
    SystemRegistration changingRegistration = world.AddSystem(changing);
    droppedRegistration = world.AddSystem(dropped);
    SystemRegistration afterRegistration = world.AddSystem(after);
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02f);
    EXPECT_EQ(dropped.frames, 0);  // removed before its turn in the first frame
    EXPECT_EQ(after.frames, 3);    // not skipped when the entry before it went
    EXPECT_EQ(joins.frames, 3);    // joins in the frame it is added
}
