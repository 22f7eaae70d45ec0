/*
 * Checks how world poses follow from local ones through a tree of objects, along with Euler
 * conversion, searches in the tree and layer names. The tests of cached poses compare against a
 * reference: Chain builds three nested objects whose poses have been read, and ChainMatrix
 * multiplies the local matrices afresh, so a cached pose left stale shows up as a difference. The
 * moved bit is followed beside the pose, since it must reach the same objects. Layer names are
 * shared by the whole process, so each layer test sets its own before looking them up.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "platform/audio/LogCapture.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"

namespace {

// The tolerance is absolute and applies to each component by itself, which absorbs the rounding
// that rotations bring in.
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
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale(glm::vec3(2));
    GameObject* child = world.CreateObject("child", parent);
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and shifts by (10, 0, 0) to (12, 0, 0).
    child->GetTransform().SetLocalPosition({0, 0, 1});

    // A quarter turn about y carries forward (+z) to the right (+x).
    EXPECT_TRUE(Near(child->GetTransform().Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child->GetTransform().Forward(), {1, 0, 0}));
    child->GetTransform().SetPosition({10, 4, 0});
    // Setting a world position runs the chain backwards: (10, 4, 0) less the parent's position is
    // (0, 4, 0), the turn about y leaves it alone, and halving gives (0, 2, 0).
    EXPECT_TRUE(Near(child->GetTransform().LocalPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(parent->GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    World world;
    GameObject* a = world.CreateObject("a");
    a->GetTransform().SetLocalPosition({5, 0, 0});
    GameObject* b = world.CreateObject("b");
    b->GetTransform().SetLocalPosition({1, 1, 1});

    // Keeping the world position means the local one is recomputed: (1, 1, 1) less (5, 0, 0) is
    // (-4, 1, 1).
    b->SetParent(a, /*worldPositionStays=*/true);
    EXPECT_TRUE(Near(b->GetTransform().Position(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->GetTransform().LocalPosition(), {-4, 1, 1}));
    // Detaching with the world pose kept brings the local position back to (1, 1, 1), so the next
    // attachment, which keeps it, lands at (5, 0, 0) + (1, 1, 1).
    b->SetParent(nullptr, true);
    b->SetParent(a, /*worldPositionStays=*/false);
    EXPECT_TRUE(Near(b->GetTransform().Position(), {6, 1, 1}));

    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
    a->SetActive(false);
    // b was never switched off itself, so it is active again as soon as it leaves the inactive
    // parent.
    EXPECT_FALSE(b->ActiveInHierarchy());
    b->SetParent(nullptr);
    EXPECT_TRUE(b->ActiveInHierarchy());
}

// The world matrix worked out from scratch through the chain of local placements.
glm::mat4 ChainMatrix(const GameObject& object) {
    glm::mat4 local = object.GetTransform().LocalMatrix();
    // The parent's matrix stands on the left, so a point goes through the object's own placement
    // first and the root's last. The recursion ends at an object without a parent.
    return object.Parent() ? ChainMatrix(*object.Parent()) * local : local;
}

bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!glm::all(glm::epsilonEqual(a[column], b[column], 1e-4f))) return false;
    }
    return true;
}

// A root with a child and a grandchild, each offset, every pose read once so that it is cached.
struct Chain {
    explicit Chain(World& world) {
        root = world.CreateObject("root");
        child = world.CreateObject("child", root);
        grandchild = world.CreateObject("grandchild", child);
        root->GetTransform().SetLocalPosition({1, 0, 0});
        child->GetTransform().SetLocalPosition({0, 2, 0});
        grandchild->GetTransform().SetLocalPosition({0, 0, 3});
        // The position is read for its side effect, filling the cache, and the result is dropped.
        // Clearing the moved bit after the setup means that a bit seen later comes from the change
        // under test. The world positions are now (1, 0, 0), (1, 2, 0) and (1, 2, 3).
        for (GameObject* object : {root, child, grandchild}) {
            object->GetTransform().Position();
            object->GetTransform().ClearMoved();
        }
    }
    // The world made these objects, so a Chain is of use only while that world lives.
    GameObject* root;
    GameObject* child;
    GameObject* grandchild;
};

TEST(TransformTest, MovingAnObjectMovesTheCachedPoseOfEverythingBelowIt) {
    struct Case {
        const char* change;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(Transform&);
    };
    const Case cases[] = {
        {"local position",
         [](Transform& t) {
             t.SetLocalPosition({4, 5, 6});
         }},
        {"local rotation",
         [](Transform& t) {
             t.SetLocalRotation(Mathf::EulerToQuat({0, 90, 0}));
         }},
        {"local scale",
         [](Transform& t) {
             t.SetLocalScale({2, 3, 4});
         }},
        {"local euler angles",
         [](Transform& t) {
             t.SetLocalEulerAngles({30, 0, 45});
         }},
        {"world position",
         [](Transform& t) {
             t.SetPosition({-7, 0, 2});
         }},
        {"world rotation",
         [](Transform& t) {
             t.SetEulerAngles({0, 0, 90});
         }},
        {"translate",
         [](Transform& t) {
             t.Translate({0, 1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new world for each case keeps one change from leaving stale poses or set bits for the
        // next.
        World world;
        Chain chain(world);
        // Only the root is changed. The two objects below must notice it although their own local
        // values stay the same.
        c.apply(chain.root->GetTransform());
        for (GameObject* object : {chain.root, chain.child, chain.grandchild}) {
            const Transform& transform = object->GetTransform();
            EXPECT_TRUE(SameMatrix(transform.LocalToWorldMatrix(), ChainMatrix(*object)));
            // The fourth column of the matrix holds the translation, which is the world position.
            EXPECT_TRUE(Near(transform.Position(), glm::vec3(ChainMatrix(*object)[3])));
            EXPECT_TRUE(transform.HasMoved());
        }
    }
}

TEST(TransformTest, AReparentedObjectFollowsItsNewParentAndNotTheOldOne) {
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "keeping the world pose" : "keeping the local pose");
        World world;
        Chain chain(world);
        GameObject* other = world.CreateObject("other");
        other->GetTransform().SetLocalPosition({0, 10, 0});
        other->GetTransform().SetLocalScale(glm::vec3(2));
        glm::vec3 before = chain.grandchild->GetTransform().Position();

        chain.child->SetParent(other, worldPositionStays);
        glm::vec3 after = chain.grandchild->GetTransform().Position();
        if (worldPositionStays) {
            EXPECT_TRUE(Near(after, before));
        } else {
            // The child's offset (0, 2, 0) doubles to (0, 4, 0) above the new parent at y = 10,
            // and the grandchild's (0, 0, 3) doubles to (0, 0, 6), which gives (0, 14, 6).
            EXPECT_TRUE(Near(after, {0, 14, 6}));
        }
        // The bit is expected in both cases, even where the world position came out unchanged.
        EXPECT_TRUE(chain.grandchild->GetTransform().HasMoved());

        // The old root must have lost its hold on the subtree, while the move of the new parent
        // after it must get through.
        chain.root->GetTransform().SetLocalPosition({100, 0, 0});
        EXPECT_TRUE(Near(chain.grandchild->GetTransform().Position(), after));
        other->GetTransform().SetLocalPosition({0, 20, 0});
        EXPECT_TRUE(SameMatrix(chain.grandchild->GetTransform().LocalToWorldMatrix(),
                               ChainMatrix(*chain.grandchild)));
    }
}

TEST(TransformTest, TheMovedBitIsSetByEveryPoseChangeBelowItAndClearedOnlyWhereAsked) {
    World world;
    GameObject* fresh = world.CreateObject("fresh");
    // A new object counts as moved before anything is set on it, so whoever consumes the bit sees
    // it at least once.
    EXPECT_TRUE(fresh->GetTransform().HasMoved());

    Chain chain(world);
    Transform& root = chain.root->GetTransform();
    Transform& child = chain.child->GetTransform();
    Transform& grandchild = chain.grandchild->GetTransform();
    EXPECT_FALSE(root.HasMoved());
    EXPECT_FALSE(grandchild.HasMoved());

    // Reading a pose, writing the value a field holds, or moving something lower down moves
    // nothing above.
    root.Position();
    root.SetLocalPosition(root.LocalPosition());
    root.SetLocalRotation(root.LocalRotation());
    root.SetLocalScale(root.LocalScale());
    grandchild.SetLocalPosition({0, 0, 4});
    EXPECT_FALSE(root.HasMoved());
    EXPECT_FALSE(child.HasMoved());
    EXPECT_TRUE(grandchild.HasMoved());

    // The grandchild is consumed while its pose is still to be worked out; a later move of the
    // root must still reach it.
    root.SetLocalPosition({2, 0, 0});
    // No pose is read between the two moves of the root, so the grandchild is already out of date
    // when the second one comes. An update that stopped at out-of-date objects would leave its bit
    // clear.
    grandchild.ClearMoved();
    EXPECT_TRUE(child.HasMoved());
    EXPECT_FALSE(grandchild.HasMoved());
    root.SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(grandchild.HasMoved());
    // The sum of the three offsets, with the grandchild's z of 4 set further up: (3, 0, 0) + (0,
    // 2, 0) + (0, 0, 4).
    EXPECT_TRUE(Near(grandchild.Position(), {3, 2, 4}));

    for (Transform* transform : {&root, &child, &grandchild}) transform->ClearMoved();
    chain.grandchild->SetParent(nullptr, /*worldPositionStays=*/false);
    EXPECT_TRUE(grandchild.HasMoved());
    // Losing a child does not count as a move of the former parent.
    EXPECT_FALSE(child.HasMoved());
}

TEST(TransformTest, AnObjectMadeWhereAnotherWentStartsWithAPoseOfItsOwn) {
    World world;
    // More objects than one block of cached poses holds, placed, read and consumed.
    std::vector<GameObject*> first;
    for (int i = 0; i < 300; ++i) {
        first.push_back(world.CreateObject("first"));
        first.back()->GetTransform().SetLocalPosition({float(i), 0, 0});
        first.back()->GetTransform().ClearMoved();
    }
    for (GameObject* object : first) world.Destroy(object);
    // A frame passes before the new objects are made, so work the world may put off until then is
    // done.
    world.RunFrame(1.0f / 60.0f);

    for (int i = 0; i < 300; ++i) {
        GameObject* again = world.CreateObject("again");
        EXPECT_TRUE(again->GetTransform().HasMoved());
        EXPECT_TRUE(Near(again->GetTransform().Position(), {0, 0, 0}));
        // The earlier objects were placed along x and these along y, so a pose left over from one
        // of them would show on the wrong axis.
        again->GetTransform().SetLocalPosition({0, float(i), 0});
        EXPECT_TRUE(Near(again->GetTransform().Position(), {0, float(i), 0}));
    }
}

TEST(TransformTest, EulerAnglesRoundTripInTheRangeZeroTo360) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {0, 270, 0}, {-30, 0, 0}};
    for (const glm::vec3& degrees : cases) {
        glm::vec3 back = Mathf::QuatToEuler(Mathf::EulerToQuat(degrees));
        glm::quat again = Mathf::EulerToQuat(back);
        // Different angles can describe the same rotation, so the rotations are compared and not
        // the angles. A quaternion and its negative also mean the same rotation, hence the
        // absolute value. A result above 0.9999 allows a difference of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(again, Mathf::EulerToQuat(degrees))), 0.9999f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            // The range is half open: a full turn has to come back as 0 and not as 360.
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
    // A bare name is matched against direct children, so the Hand deeper in the tree is passed
    // over.
    EXPECT_EQ(root->FindChild("Hand"), lateHand);
    EXPECT_EQ(root->FindChild("Body/Nope"), nullptr);
    EXPECT_EQ(root->FindDescendant("Hand"), hand);  // depth-first reaches the deep one first
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), hand->GetComponent<Marker>());
    // The upward search begins with the object itself. It never looks down, so body finds nothing
    // although hand below it has a Marker.
    EXPECT_EQ(hand->GetComponentInParent<Marker>(), hand->GetComponent<Marker>());
    EXPECT_EQ(body->GetComponentInParent<Marker>(), nullptr);
    // Switching off the arm makes the hand inactive through its parent, and the search then skips
    // it unless told otherwise.
    arm->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(/*includeInactive=*/true), nullptr);
}

TEST(TransformTest, LayersAreLookedUpByName) {
    // The empty name keeps its place in the numbering, so "Night" is three layers after the first
    // one and not two.
    constexpr std::array<std::string_view, 4> gameLayers = {"Hero", "Barrier", "", "Night"};
    Layers::NameGameLayers(gameLayers);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Hero"), Layers::firstGameLayer);
    EXPECT_EQ(Layers::NameToLayer("Night"), Layers::firstGameLayer + 3);
    EXPECT_EQ(Layers::LayerToName(Layers::NameToLayer("Night")), "Night");
    EXPECT_EQ(Layers::LayerToName(Layers::firstGameLayer + 2), "");
    // One past the last layer gives an empty name instead of failing.
    EXPECT_EQ(Layers::LayerToName(Layers::count), "");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // Unnamed layers exist, yet an empty name does not find one of them.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // An unknown name adds no bit, which leaves bit 0 for "Default".
    EXPECT_EQ(Layers::Mask({"Default", "Nope"}), 1u);
    EXPECT_EQ(Layers::Mask({"Hero", "Barrier"}), 3u << Layers::firstGameLayer);
}

// Naming again replaces the game's names and never the engine's; a name taken twice, or more
// names than layers, is logged and the rest still named.
TEST(TransformTest, GameLayerNamesReplaceEarlierOnesAndRefuseClashes) {
    constexpr std::array<std::string_view, 2> first = {"Old", "Older"};
    Layers::NameGameLayers(first);
    std::vector<std::string> many = {"UI", "Hero", "Hero"};
    // As many extra names as there are layers, so some must be left over wherever the game's
    // layers begin.
    for (int i = 0; i < Layers::count; ++i) many.push_back("Extra" + std::to_string(i));
    // The views point into the strings of many, so the vector must be complete before this and
    // must not grow afterwards.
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
    // A refused name still uses up its layer. "UI" leaves layer 8 empty, "Hero" takes 9, its
    // repeat leaves 10 empty, and "Extra0" gets 11. "Extra20" then takes 31, the last one.
    EXPECT_EQ(Layers::NameToLayer("Hero"), Layers::firstGameLayer + 1);
    EXPECT_EQ(Layers::LayerToName(Layers::firstGameLayer + 2), "");
    EXPECT_EQ(Layers::NameToLayer("Extra0"), Layers::firstGameLayer + 3);
    EXPECT_EQ(Layers::LayerToName(Layers::count - 1), "Extra20");
}

}  // namespace
