// Bodies that keep meeting and parting: Bullet makes and frees the pair's blocks each time, and
// after the first meeting every block comes back from the pool, not from the heap.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/BulletMemory.h"

namespace {

TEST(BulletMemoryTest, PairsMadeAgainTakeTheirBlocksFromThePool) {
    if (!BulletMemory::Pooling()) GTEST_SKIP() << "the pool stands aside under the sanitizer";
    PhysicsScene scene;
    BoxCollider* runner = scene.Box("Runner", {0, 0, 0}, {1, 2, 1});
    runner->isTrigger = true;  // so that the obstacle passes through, as on the track
    PhysicsScene::Body(*runner, /*kinematic=*/true);
    ContactLog* log = PhysicsScene::Log(*runner);
    // A compound obstacle of two boxes, so that Bullet makes a compound pair test.
    GameObject* train = scene.Object("Train", {0, 0, 10});
    PhysicsScene::Body(*train->AddComponent<BoxCollider>(), /*kinematic=*/true);
    GameObject* roof = scene.world.CreateObject("Roof", train);
    roof->GetTransform().SetLocalPosition({0, 2, 0});
    roof->AddComponent<BoxCollider>();
    scene.Run(2);

    auto passOnce = [&] {
        for (float z : {0.5f, 10.0f}) {
            train->GetTransform().SetLocalPosition({0, 0, z});
            scene.Run(3);
        }
    };
    passOnce();
    uint64_t heapBefore = BulletMemory::HeapBlocks();
    uint64_t reusedBefore = BulletMemory::ReusedBlocks();
    for (int pass = 0; pass < 5; ++pass) passOnce();
    EXPECT_EQ(log->Count("triggerEnter"), 6) << "they met on every pass";
    EXPECT_EQ(BulletMemory::HeapBlocks(), heapBefore);
    EXPECT_GT(BulletMemory::ReusedBlocks(), reusedBefore) << "the pair's blocks were made again";
}

}  // namespace
