// Bodies of switched-off objects and components are parked, not destroyed: out of play while
// off, taken back as they were when switched on, built anew when their fields changed, freed
// when what they name is destroyed.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/ParkedBuilds.h"

namespace {

// A coin as the track lays them out: a kinematic rigidbody with a trigger sphere, under a
// segment object.
struct Coin {
    // The world owns these objects, so the pointers are good only until their target is destroyed.
    // The tests use them to switch the coin off at three levels: through its parent, itself, or
    // the collider alone.
    GameObject* segment;
    GameObject* object;
    SphereCollider* trigger;
};

// The coin takes up two bodies, one for the rigidbody and one for the trigger that follows it; the
// counts in the tests below rest on this. The segment stands at the origin, so `position` is also
// the coin's place in the world.
Coin AddCoin(PhysicsScene& scene, const glm::vec3& position) {
    GameObject* segment = scene.Object("Segment", {0, 0, 0});
    GameObject* object = scene.world.CreateObject("Coin", segment);
    object->GetTransform().SetLocalPosition(position);
    auto* trigger = object->AddComponent<SphereCollider>();
    trigger->radius = 0.8f;
    trigger->isTrigger = true;
    Rigidbody* body = object->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return {segment, object, trigger};
}

// Counts by the other object's name as well as by kind, for a ball that touches the floor and the
// wall in the same run.
int CountWith(const ContactLog& log, const std::string& kind, const std::string& other) {
    int count = 0;
    for (const ContactEvent& event : log.events)
        count += event.kind == kind && event.other == other;
    return count;
}

// The name has to be checked, not just that something was hit. In play, the coin's near face at z
// = -0.8 is met before the runner inside it at -0.4; with the coin parked, the ray still hits the
// runner. Triggers are asked for explicitly because the coin is one.
bool RayHitsCoin(PhysicsScene& scene) {
    RaycastHit hit;
    return scene.physics.Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, hit, allLayers,
                                 QueryTriggers::collide) &&
           hit.collider->GetGameObject().Name() == "Coin";
}

// The runner fills the searched place too, so the list is not empty when the coin is parked, and
// it is searched for the coin by name.
bool OverlapSeesCoin(PhysicsScene& scene) {
    std::vector<Collider*> found;
    scene.physics.OverlapSphere({0, 0, 0}, 0.2f, found, allLayers, QueryTriggers::collide);
    for (Collider* collider : found) {
        if (collider->GetGameObject().Name() == "Coin") return true;
    }
    return false;
}

TEST(ParkTest, AParkedTriggerExitsOnceIsUnseenAndEntersAgainWhenBack) {
    struct Case {
        const char* name;
        std::function<void(Coin&, bool on)> switchTo;
    };
    const Case cases[] = {
        {"its object", [](Coin& coin, bool on) { coin.object->SetActive(on); }},
        {"a parent", [](Coin& coin, bool on) { coin.segment->SetActive(on); }},
        {"its collider", [](Coin& coin, bool on) { coin.trigger->SetEnabled(on); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        // The runner stands still inside the coin: nothing moves to make the broadphase look.
        SphereCollider* runner = scene.Sphere("Runner", {0, 0, 0}, 0.4f);
        PhysicsScene::Body(*runner);
        ContactLog* log = PhysicsScene::Log(*runner);
        Coin coin = AddCoin(scene, {0, 0, 0});
        scene.Run(3);
        ASSERT_EQ(log->Count("triggerEnter"), 1);
        // Taken while the coin is in play, so that the end of the test can ask for exactly the
        // same bodies back.
        size_t bodiesInPlay = scene.physics.BodyCount();

        test.switchTo(coin, false);
        // Several frames, so that an exit reported again on each frame would show up in the count.
        scene.Run(5);
        EXPECT_EQ(log->Count("triggerExit"), 1);
        EXPECT_EQ(log->events.back().kind, "triggerExit") << "nothing after it while parked";
        EXPECT_FALSE(RayHitsCoin(scene));
        EXPECT_FALSE(OverlapSeesCoin(scene));
        // Bounds rather than exact numbers, since the cases differ: switching off the object or
        // its parent takes out the rigidbody's body and the trigger's, while the last case
        // switches off the trigger alone.
        EXPECT_LT(scene.physics.BodyCount(), bodiesInPlay);
        EXPECT_GE(scene.physics.ParkedBodyCount(), 1u);

        test.switchTo(coin, true);
        scene.Run(2);
        EXPECT_EQ(log->Count("triggerEnter"), 2) << "met again where it stands";
        EXPECT_EQ(log->Count("triggerExit"), 1);
        EXPECT_TRUE(RayHitsCoin(scene));
        EXPECT_TRUE(OverlapSeesCoin(scene));
        EXPECT_EQ(scene.physics.BodyCount(), bodiesInPlay);
        EXPECT_EQ(scene.physics.ParkedBodyCount(), 0u) << "taken back, not built anew";
    }
}

TEST(ParkTest, AColliderChangedWhileParkedIsBuiltAnew) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider&)> change;
        // The box is a unit cube at the origin, so its near face starts at z = -0.5. Size 3 brings
        // it to -1.5, a centre at z = 1 to 1 - 0.5 = 0.5, and a scale of 2 to -1.
        float nearFace;  // where a ray from z = -5 meets it afterwards
    };
    const Case cases[] = {
        {"unchanged", [](BoxCollider&) {}, -0.5f},
        {"bigger",
         [](BoxCollider& box) {
             box.size = {3, 3, 3};
         },
         -1.5f},
        {"moved centre",
         [](BoxCollider& box) {
             box.center = {0, 0, 1};
         },
         0.5f},
        {"scaled", [](BoxCollider& box) { box.GetTransform().SetLocalScale(glm::vec3(2)); }, -1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        BoxCollider* box = scene.Box("Block", {0, 0, 0}, {1, 1, 1});
        scene.Run(1);
        box->GetGameObject().SetActive(false);
        scene.Run(1);
        // Changed after a frame with the object off, so the build is already parked and its
        // difference from the fields must be noticed when the object is switched on again.
        test.change(*box);
        box->GetGameObject().SetActive(true);
        scene.Run(1);
        RaycastHit hit;
        ASSERT_TRUE(scene.physics.Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, hit));
        EXPECT_NEAR(hit.point.z, test.nearFace, 1e-3f);
        EXPECT_EQ(scene.physics.BodyCount(), 1u);
        // Made a std::string so that the text is compared, not two pointers.
        bool changed = std::string(test.name) != "unchanged";
        EXPECT_EQ(scene.physics.ParkedBodyCount(), changed ? 1u : 0u)
            << "the old build waits, parked, for a change back";
    }
}

// A runner's collider ducks to half height and stands up again, over and over: each form is
// built once and then taken back from the parking; more forms push out the oldest builds.
TEST(ParkTest, AColliderSwitchingBetweenTwoFormsKeepsBothBuilds) {
    PhysicsScene scene;
    BoxCollider* box = scene.Box("Runner", {0, 0, 0}, {1, 1, 1});
    Transform& transform = box->GetTransform();
    scene.Run(1);
    // The first duck builds the half-height form and parks the full one; from then on the two
    // change places. The count therefore stays at one in play and one parked, and a second parked
    // build would mean that a form had been built again.
    for (int duck = 0; duck < 4; ++duck) {
        transform.SetLocalScale({1.0f, 0.5f, 1.0f});
        scene.Run(1);
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        scene.Run(1);
        EXPECT_EQ(scene.physics.BodyCount(), 1u);
        EXPECT_EQ(scene.physics.ParkedBodyCount(), 1u);
    }
    RaycastHit hit;
    // Straight down onto the box: the full height of 1 puts its top at 0.5, the ducked form would
    // put it at 0.25.
    ASSERT_TRUE(scene.physics.Raycast({0, 5, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f) << "standing: the full-height build is in play";

    // More new forms than a component keeps parked: the oldest builds go.
    constexpr size_t kept = std::tuple_size_v<ParkedBuilds>;
    // Runs through kept + 1 forms, with a frame for each so that it gets built. The last stays in
    // play, and those before it are enough to fill the parking and push out older builds.
    for (size_t form = 1; form <= kept + 1; ++form) {
        transform.SetLocalScale({1.0f, 0.1f * static_cast<float>(form), 1.0f});
        scene.Run(1);
    }
    EXPECT_EQ(scene.physics.BodyCount(), 1u);
    EXPECT_EQ(scene.physics.ParkedBodyCount(), kept) << "so many builds kept at most";
    ASSERT_TRUE(scene.physics.Raycast({0, 5, 0}, {0, -1, 0}, 20.0f, hit));
    // The last form is 0.1 * (kept + 1) high and centred on the origin, so its top lies at half of
    // that.
    EXPECT_NEAR(hit.point.y, 0.05f * static_cast<float>(kept + 1), 1e-3f);
}

TEST(ParkTest, AKinematicBodySlidesIntoADynamicOneAfterBothWereParked) {
    PhysicsScene scene;
    // The ball's lowest point is at 0.25 - 0.5 = -0.25, exactly the top of the floor at -0.75 +
    // 0.5, so it rests from the start instead of dropping onto it.
    SphereCollider* ball = scene.Sphere("Ball", {0, 0.25f, 0}, 0.5f);
    Rigidbody* ballBody = PhysicsScene::Body(*ball, /*kinematic=*/false, /*gravity=*/true);
    BoxCollider* floor = scene.Box("Floor", {0, -0.75f, 0}, {10, 1, 10});
    BoxCollider* wall = scene.Box("Wall", {0, 0.25f, 3}, {2, 2, 0.5f});
    PhysicsScene::Body(*wall, /*kinematic=*/true);
    ContactLog* ballLog = PhysicsScene::Log(*ball);
    ContactLog* wallLog = PhysicsScene::Log(*wall);
    scene.Run(10);
    ASSERT_EQ(CountWith(*ballLog, "enter", "Floor"), 1);

    for (GameObject* object :
         {&ball->GetGameObject(), &wall->GetGameObject(), &floor->GetGameObject()}) {
        object->SetActive(false);
    }
    // The floor is off as well, so a ball still in play would have nothing under it and would fall
    // during these frames.
    scene.Run(30);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.02f) << "a parked body does not fall";
    EXPECT_EQ(CountWith(*ballLog, "exit", "Floor"), 0) << "its hooks are off while it is";
    for (GameObject* object :
         {&ball->GetGameObject(), &wall->GetGameObject(), &floor->GetGameObject()}) {
        object->SetActive(true);
    }
    scene.Run(1);
    EXPECT_EQ(scene.physics.ParkedBodyCount(), 0u);
    // One body each: a solid collider shares the body of its rigidbody, unlike the coin's trigger,
    // and the floor has no rigidbody.
    EXPECT_EQ(scene.physics.BodyCount(), 3u);

    Transform& wallPlace = wall->GetTransform();
    // The wall travels 70 * 0.04 = 2.8 in all. Its near face starts at z = 2.75 and the ball's at
    // 0.5, so they meet after about 57 steps and the rest of the way pushes the ball.
    for (int i = 0; i < 70; ++i) {
        wallPlace.Translate({0, 0, -0.04f});
        scene.Run(1);
    }
    scene.Run(20);
    EXPECT_LT(ballBody->velocity.z, -1.0f) << "the moving wall pushed the ball along";
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.05f) << "on the floor again";
    // Met again after the park (its exit then went to nobody: both were off); the push may
    // lift it off for a moment, but it ends on the floor.
    EXPECT_GE(CountWith(*ballLog, "enter", "Floor"), 2);
    // One enter from before the park never got its exit, and the contact that holds at the end has
    // none yet. Each bounce adds one enter and one exit, so the difference stays 2: three enters
    // and one exit, for instance.
    EXPECT_EQ(CountWith(*ballLog, "enter", "Floor") - CountWith(*ballLog, "exit", "Floor"), 2);
    EXPECT_EQ(CountWith(*ballLog, "enter", "Wall"), 1);
    EXPECT_EQ(CountWith(*ballLog, "exit", "Wall"), 1);
    EXPECT_EQ(CountWith(*wallLog, "enter", "Ball"), 1);
    EXPECT_EQ(CountWith(*wallLog, "exit", "Ball"), 1);
}

TEST(ParkTest, DestroyingWhatAParkedBodyNamesFreesIt) {
    struct Case {
        const char* name;
        std::function<Object*(Coin&)> target;
        size_t parkedLeft;  // the rigidbody's body stays parked without its collider
    };
    const Case cases[] = {
        {"its object", [](Coin& coin) -> Object* { return coin.object; }, 0},
        {"a parent", [](Coin& coin) -> Object* { return coin.segment; }, 0},
        {"its collider", [](Coin& coin) -> Object* { return coin.trigger; }, 1},
        // The trigger followed the rigidbody: that build goes with it.
        {"its rigidbody",
         [](Coin& coin) -> Object* { return coin.object->GetComponent<Rigidbody>(); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsScene scene;
        Coin coin = AddCoin(scene, {0, 0, 0});
        scene.Run(1);
        EXPECT_EQ(scene.physics.BodyCount(), 2u) << "its rigidbody and its trigger";
        // Switching off the parent parks both bodies in every case, so the cases differ only in
        // what is destroyed afterwards.
        coin.segment->SetActive(false);
        scene.Run(1);
        EXPECT_EQ(scene.physics.BodyCount(), 0u);
        EXPECT_EQ(scene.physics.ParkedBodyCount(), 2u);

        // The target is destroyed while its object is off, when no switching on will come to tidy
        // up the build. A parked build that outlived what it names would be left pointing at a
        // destroyed object.
        scene.world.Destroy(test.target(coin));
        scene.Run(1);
        EXPECT_EQ(scene.physics.ParkedBodyCount(), test.parkedLeft);
        // The segment is still off, so whatever stays parked must not have slipped back into play.
        EXPECT_EQ(scene.physics.BodyCount(), 0u);
    }
}

// The box on the child becomes part of the shape of the parent's rigidbody, which makes a single
// body for the two objects. Destroying the child therefore has to free a build that belongs to
// another object, the segment, which lives on.
TEST(ParkTest, ACompoundPartDestroyedWhileParkedFreesTheBody) {
    PhysicsScene scene;
    GameObject* segment = scene.Object("Segment", {0, 0, 0});
    GameObject* block = scene.world.CreateObject("Block", segment);
    block->AddComponent<BoxCollider>();
    segment->AddComponent<Rigidbody>()->isKinematic = true;
    scene.Run(1);
    segment->SetActive(false);
    scene.Run(1);
    ASSERT_EQ(scene.physics.ParkedBodyCount(), 1u);
    scene.world.Destroy(block);
    scene.Run(1);
    EXPECT_EQ(scene.physics.ParkedBodyCount(), 0u);
    // The rigidbody still exists and gets a body again, but with no collider left. The ray below
    // passes through the place where the box stood and must find nothing.
    segment->SetActive(true);
    scene.Run(1);
    EXPECT_EQ(scene.physics.BodyCount(), 1u) << "built anew, shapeless";
    RaycastHit hit;
    EXPECT_FALSE(scene.physics.Raycast({0, 0, -5}, {0, 0, 1}, 20.0f, hit));
}

}  // namespace
