/*
 * Exercises the helpers that hang a carried model on a hero's bone and that switch renderers
 * through an object tree. The model's ItemAddHero lists one setup per body code; the helper picks
 * the entry for the hero's code, finds the bone it names and places the model there with that
 * entry's offsets. The attached object is later found again by the name it was given, to hide or
 * remove it. A last test fills the same setups from JSON.
 */
#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "runner/ItemAddHero.h"
#include "state/Modules.h"

namespace {

class ModelHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* hips = world.CreateObject("Hips", hero);
        world.CreateObject("FootL", hips);
        skis = world.CreateObject("SkisModel");
        // A scale other than 1 shows that the setup's scale multiplies the model's own instead of
        // replacing it.
        skis->GetTransform().SetLocalScale({2, 2, 2});
        auto* setup = skis->AddComponent<ItemAddHero>();
        // Each entry gives body code, bone name, local position, Euler angles and scale. The
        // second names a bone the hero lacks, for the null result below.
        setup->setupItem = {{"001", "FootL", {0, -0.1f, 0.2f}, {0, 90, 0}, {1, 0.5f, 1}},
                            {"002", "Missing", {}, {}, {1, 1, 1}}};
    }
    // Must stay declared before hero: members initialise in declaration order, and hero's
    // initialiser already calls world.CreateObject.
    World world;
    GameObject* hero = world.CreateObject("Hero");
    GameObject* skis = nullptr;
};

TEST_F(ModelHelpersTest, AttachesACarriedModelToTheBoneItsBodyCodeNames) {
    GameObject* attached = Modules::SetModelUseItem(hero, "001", skis, "Skis", true);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->Name(), "Skis");
    EXPECT_EQ(attached->Parent(), hero->FindChild("Hips/FootL"));
    EXPECT_EQ(attached->GetTransform().LocalPosition(), glm::vec3(0, -0.1f, 0.2f));
    EXPECT_NEAR(attached->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // The model's (2, 2, 2) times the setup's (1, 0.5, 1) gives (2, 1, 2).
    EXPECT_EQ(attached->GetTransform().LocalScale(), glm::vec3(2, 1, 2));

    EXPECT_EQ(Modules::SetModelUseItem(hero, "009", skis, "Skis", true), nullptr);  // no body
    EXPECT_EQ(Modules::SetModelUseItem(hero, "002", skis, "Skis", true), nullptr);  // no bone

    EXPECT_EQ(Modules::HideModelUseItem(hero, "Skis"), attached);
    EXPECT_FALSE(attached->ActiveSelf());
    // The Ref turns false once its object is gone, which a raw pointer could not tell. The test
    // runs a frame before it looks, so removal need not be immediate.
    Ref<GameObject> removed = attached;
    Modules::RemoveModelUseItem(hero, "Skis");
    world.RunFrame(0.02f);
    EXPECT_FALSE(removed);
    EXPECT_EQ(Modules::HideModelUseItem(hero, "Skis"), nullptr);
}

TEST_F(ModelHelpersTest, RenderersSwitchAcrossTheTreeExceptStoppedBranches) {
    auto* own = hero->AddComponent<MeshRenderer>();
    GameObject* hips = hero->FindChild("Hips");
    auto* hipsRenderer = hips->AddComponent<MeshRenderer>();
    auto* footRenderer = hips->FindChild("FootL")->AddComponent<MeshRenderer>();
    GameObject* hat = world.CreateObject("Hat", hero);
    auto* hatRenderer = hat->AddComponent<MeshRenderer>();

    // Naming Hips stops the walk there, so its renderer and the foot's below it keep their state,
    // while the hero's own and the hat's are switched off.
    Modules::SetAllRenderer(hero, {"Hips"}, false);
    EXPECT_FALSE(own->Enabled());
    EXPECT_FALSE(hatRenderer->Enabled());
    EXPECT_TRUE(hipsRenderer->Enabled());
    EXPECT_TRUE(footRenderer->Enabled());  // under a stopped child
    Modules::SetAllRenderer(hero, {}, true);
    EXPECT_TRUE(own->Enabled());
}

TEST_F(ModelHelpersTest, CarriedModelSetupsLoadFromData) {
    auto* fresh = world.CreateObject("Other")->AddComponent<ItemAddHero>();
    std::string error;
    // The nested braces build an array holding one object. No rotation is given, and the entry
    // still loads.
    nlohmann::json data = {{"setupItem",
                            {{{"codeBody", "003"},
                              {"nameBoneAdd", "Spine"},
                              {"localPoint", {0, 0.3, -0.2}},
                              {"localScale", {1, 1, 1}}}}}};
    ASSERT_TRUE(Reflection::FromJson(Reflection::Of(*fresh), data, nullptr, error)) << error;
    ASSERT_NE(fresh->SetupFor("003"), nullptr);
    EXPECT_EQ(fresh->SetupFor("003")->nameBoneAdd, "Spine");
    // An entry with "bone" where "nameBoneAdd" belongs makes the whole load return false.
    nlohmann::json bad = {{"setupItem", {{{"codeBody", "003"}, {"bone", "Spine"}}}}};
    EXPECT_FALSE(Reflection::FromJson(Reflection::Of(*fresh), bad, nullptr, error));
}

}  // namespace
