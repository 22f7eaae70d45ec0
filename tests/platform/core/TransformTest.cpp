#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/audio/LogCapture.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class Marker : public Component<Marker> {
public:
    static constexpr const char* className = "Marker";
};

TEST(TransformTest, WorldPlacementFollowsTheParentChain) {
    World world;
    GameObject* parent = world.CreateObject("parent");
    parent->GetTransform().localPosition = {10, 0, 0};
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().localScale = glm::vec3(2);
    GameObject* child = world.CreateObject("child", parent);
    child->GetTransform().localPosition = {0, 0, 1};

    // A quarter turn about y carries forward (+z) to the right (+x).
    EXPECT_TRUE(Near(child->GetTransform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->GetTransform().Forward(), {1, 0, 0}));
    child->GetTransform().SetPosition({10, 4, 0});
    EXPECT_TRUE(Near(child->GetTransform().localPosition, {0, 2, 0}));
    EXPECT_TRUE(Near(parent->GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    World world;
    GameObject* a = world.CreateObject("a");
    a->GetTransform().localPosition = {5, 0, 0};
    GameObject* b = world.CreateObject("b");
    b->GetTransform().localPosition = {1, 1, 1};

    b->SetParent(a, /*worldPositionStays=*/true);
    EXPECT_TRUE(Near(b->GetTransform().Position(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->GetTransform().localPosition, {-4, 1, 1}));
    b->SetParent(nullptr, true);
    b->SetParent(a, /*worldPositionStays=*/false);
    EXPECT_TRUE(Near(b->GetTransform().Position(), {6, 1, 1}));

    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
    a->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    b->SetParent(nullptr);
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST(TransformTest, EulerAnglesRoundTripInTheRangeZeroTo360) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {0, 270, 0}, {-30, 0, 0}};
    for (const glm::vec3& degrees : cases) {
        glm::vec3 back = Mathf::QuatToEuler(Mathf::EulerToQuat(degrees));
        glm::quat again = Mathf::EulerToQuat(back);
        EXPECT_GT(std::abs(glm::dot(again, Mathf::EulerToQuat(degrees))), 0.9999f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
    EXPECT_TRUE(Near(Mathf::QuatToEuler(Mathf::EulerToQuat({-30, 0, 0})), {330, 0, 0}));
}

TEST(TransformTest, FindsChildrenByNameOrPathAndComponentsUpAndDownTheTree) {
    World world;
    GameObject* root = world.CreateObject("Root");
    GameObject* body = world.CreateObject("Body", root);
    GameObject* arm = world.CreateObject("Arm", body);
    GameObject* hand = world.CreateObject("Hand", arm);
    GameObject* lateHand = world.CreateObject("Hand", root);
    hand->AddComponent<Marker>();

    EXPECT_EQ(root->FindChild("Body/Arm/Hand"), hand);
    EXPECT_EQ(root->FindChild("Hand"), lateHand);
    EXPECT_EQ(root->FindChild("Body/Nope"), nullptr);
    EXPECT_EQ(root->FindDescendant("Hand"), hand);  // depth-first reaches the deep one first
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), hand->GetComponent<Marker>());
    EXPECT_EQ(hand->GetComponentInParent<Marker>(), hand->GetComponent<Marker>());
    EXPECT_EQ(body->GetComponentInParent<Marker>(), nullptr);
    arm->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(/*includeInactive=*/true), nullptr);
}

TEST(TransformTest, LayersAreLookedUpByName) {
    constexpr std::array<std::string_view, 4> gameLayers = {"Hero", "Barrier", "", "Night"};
    Layers::NameGameLayers(gameLayers);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Hero"), Layers::firstGameLayer);
    EXPECT_EQ(Layers::NameToLayer("Night"), Layers::firstGameLayer + 3);
    EXPECT_EQ(Layers::LayerToName(Layers::NameToLayer("Night")), "Night");
    EXPECT_EQ(Layers::LayerToName(Layers::firstGameLayer + 2), "");
    EXPECT_EQ(Layers::LayerToName(Layers::count), "");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::Mask({"Default", "Nope"}), 1u);
    EXPECT_EQ(Layers::Mask({"Hero", "Barrier"}), 3u << Layers::firstGameLayer);
}

// Naming again replaces the game's names and never the engine's; a name taken twice, or more
// names than layers, is logged and the rest still named.
TEST(TransformTest, GameLayerNamesReplaceEarlierOnesAndRefuseClashes) {
    constexpr std::array<std::string_view, 2> first = {"Old", "Older"};
    Layers::NameGameLayers(first);
    std::vector<std::string> many = {"UI", "Hero", "Hero"};
    for (int i = 0; i < Layers::count; ++i) many.push_back("Extra" + std::to_string(i));
    std::vector<std::string_view> views(many.begin(), many.end());
    {
        LogCapture log;
        Layers::NameGameLayers(views);
        EXPECT_TRUE(log.Contains("'UI' is already layer 5"));
        EXPECT_TRUE(log.Contains("'Hero' is already layer 9"));
        EXPECT_TRUE(log.Contains("no layer left for 'Extra"));
    }
    EXPECT_EQ(Layers::NameToLayer("Old"), -1);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(Layers::firstGameLayer), "");
    EXPECT_EQ(Layers::NameToLayer("Hero"), Layers::firstGameLayer + 1);
    EXPECT_EQ(Layers::LayerToName(Layers::firstGameLayer + 2), "");
    EXPECT_EQ(Layers::NameToLayer("Extra0"), Layers::firstGameLayer + 3);
    EXPECT_EQ(Layers::LayerToName(Layers::count - 1), "Extra20");
}

}  // namespace
