/*
 * Checks that physics components get their values right by two routes: JSON read in through
 * reflection, and the cloning of an object that already carries them. The first test goes from
 * class name to component class to live component, loads the data and reads one field back as
 * text. The second clones a moving ball and steps both to show that the copy simulates separately.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsScene.h"
#include "platform/PlatformComponents.h"
#include "platform/core/ComponentClass.h"
#include "platform/core/Reflection.h"
#include "platform/physics/MeshCollider.h"

namespace {

// Content data and the console reach physics components by class name and field name.
TEST(PhysicsFieldsTest, ComponentsLoadTheirFieldsFromData) {
    PlatformComponents::Register();
    struct Case {
        const char* className;
        nlohmann::json data;
        const char* field;
        const char* expectedText;
    };
    const Case cases[] = {
        {"Rigidbody",
         {{"mass", 70}, {"isKinematic", true}, {"interpolation", "interpolate"}},
         "interpolation",
         "interpolate"},
        {"Rigidbody", {{"velocity", {0, 0, 12}}, {"useGravity", false}}, "velocity", "0,0,12"},
        {"BoxCollider", {{"size", {2, 0.5, 10}}, {"isTrigger", true}}, "size", "2,0.5,10"},
        {"BoxCollider", {{"center", {0, 1, 0}}}, "center", "0,1,0"},
        {"SphereCollider", {{"radius", 0.25}}, "radius", "0.25"},
        {"CapsuleCollider", {{"height", 1.8}, {"direction", "z"}}, "direction", "z"},
        {"MeshCollider", {{"points", {{0, 0, 0}, {1, 0, 0}}}}, "points", "0,0,0;1,0,0"},
    };
    PhysicsScene scene;
    // The cases share one scene, so the "Holder" objects pile up in it; each component is reached
    // through the pointer from AddComponent, not by object name.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.className);
        const ComponentClass* componentClass = ComponentRegistry::Find(test.className);
        ASSERT_NE(componentClass, nullptr);
        Behaviour* component = scene.world.CreateObject("Holder")->AddComponent(*componentClass);
        std::string error;
        ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*component), test.data, nullptr, error))
            << error;
        // Just one field per case is compared; the others, such as mass, only have to be accepted
        // by FromJson.
        FieldRef field = Reflection::FindField(Reflection::Of(*component), test.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field.ToText(), test.expectedText);
    }
}

TEST(PhysicsFieldsTest, InstantiatedBodiesAreBodiesOfTheirOwn) {
    PhysicsScene scene;
    SphereCollider* ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f);
    PhysicsScene::Body(*ball)->velocity = {1, 0, 0};
    scene.Run(1);
    GameObject* copy = scene.world.Instantiate(ball->GetGameObject());
    // Only y changes. Keeping the x the ball had reached is what makes the comparison of the two x
    // positions below hold.
    glm::vec3 clear = copy->GetTransform().LocalPosition();
    clear.y = 5.0f;  // clear of the original
    copy->GetTransform().SetLocalPosition(clear);
    scene.Run(10);
    EXPECT_EQ(scene.physics.BodyCount(), 2u);
    EXPECT_FLOAT_EQ(copy->GetComponent<SphereCollider>()->radius, 0.5f);
    EXPECT_NEAR(copy->GetComponent<Rigidbody>()->velocity.x, 1.0f, 1e-5f);
    // It set off from where the original was, at the same speed, and keeps level with it.
    EXPECT_NEAR(copy->GetTransform().Position().x, ball->GetTransform().Position().x, 1e-5f);
    // The original ran 1 + 10 steps of 0.02 s at speed 1, which gives 0.22.
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.22f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform().Position().y, 5.0f, 1e-5f);
}

}  // namespace
