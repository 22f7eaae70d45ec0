/*
 * Copies an object tree with World::Instantiate and checks what the copy takes over and where its
 * references point. The fixture builds a tree whose components refer both to objects inside it and
 * to one outside, which lets the tests tell a redirected reference from one that was kept. Field
 * values travel through the component's Reflect, so a field it doesn't list starts at its default
 * in the copy. The last test covers waking: a copy of an inactive object sleeps until it is
 * activated.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

class Holder : public Component<Holder> {
public:
    static constexpr const char* className = "Holder";
    int number = 0;
    std::vector<float> values;
    Ref<GameObject> target;
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> targets;
    // Not listed in Reflect: the fixture sets it to 9 on the original, and the copy still has 0.
    int notReflected = 0;
    int awakeCount = 0;

    // Covers a plain value, a list of values, references to an object and to a component, and a
    // list of references, since Instantiate has to handle each of these kinds.
    void Reflect(FieldVisitor& v) override {
        v.Field("number", number);
        v.Field("values", values);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("targets", targets);
    }

protected:
    // The count isn't reflected, so the number in a copy shows only the copy's own waking and not
    // what the original had counted.
    void Awake() override { ++awakeCount; }
};

class InstantiateTest : public ::testing::Test {
protected:
    // Builds Row with the children Avatar and Name, with Outside apart from that tree. The
    // references are set once all the objects exist, because they point across the tree.
    void SetUp() override {
        outside = world.CreateObject("Outside");
        original = world.CreateObject("Row");
        original->GetTransform().SetLocalPosition({1, 2, 3});
        original->SetTag("RQX-Hero");
        original->SetLayer(8);
        GameObject* avatar = world.CreateObject("Avatar", original);
        GameObject* name = world.CreateObject("Name", original);
        name->SetActive(false);
        rowHolder = original->AddComponent<Holder>();
        avatarHolder = avatar->AddComponent<Holder>();
        rowHolder->number = 42;
        rowHolder->values = {1.5f, 2.5f};
        rowHolder->target = avatar;
        rowHolder->peer = avatarHolder;
        // One entry inside the tree and one outside it, so that each element of a list has to be
        // decided by itself.
        rowHolder->targets = {name, outside};
        rowHolder->notReflected = 9;
        avatarHolder->target = outside;
        avatarHolder->SetEnabled(false);
    }

    World world;
    GameObject* outside = nullptr;
    GameObject* original = nullptr;
    Holder* rowHolder = nullptr;
    Holder* avatarHolder = nullptr;
};

TEST_F(InstantiateTest, CopiesTheSubtreeWithNamesStatesAndReflectedFields) {
    GameObject* container = world.CreateObject("Container");
    container->GetTransform().SetLocalPosition({10, 0, 0});
    // The copy keeps its local position under the new parent: (10, 0, 0) plus (1, 2, 3) gives the
    // world position (11, 2, 3) checked below.
    GameObject* copy = world.Instantiate(*original, container);

    EXPECT_EQ(copy->Name(), "Row(Clone)");
    EXPECT_EQ(copy->Parent(), container);
    EXPECT_EQ(copy->Tag(), "RQX-Hero");
    EXPECT_EQ(copy->Layer(), 8);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(11, 2, 3));  // local kept under parent
    ASSERT_EQ(copy->Children().size(), 2u);
    EXPECT_EQ(copy->Children()[0]->Name(), "Avatar");
    EXPECT_FALSE(copy->FindChild("Name")->ActiveSelf());

    auto* copiedRow = copy->GetComponent<Holder>();
    auto* copiedAvatar = copy->FindChild("Avatar")->GetComponent<Holder>();
    // Stops the test if the copy shares the original's component, because the comparisons that
    // follow would then pass without anything having been copied.
    ASSERT_NE(copiedRow, rowHolder);
    EXPECT_EQ(copiedRow->number, 42);
    EXPECT_EQ(copiedRow->values, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(copiedRow->notReflected, 0);  // only declared fields are copied
    EXPECT_EQ(copiedRow->awakeCount, 1);
    EXPECT_FALSE(copiedAvatar->Enabled());
}

TEST_F(InstantiateTest, ReferencesIntoTheOriginalPointIntoTheCopyAndOthersStay) {
    GameObject* copy = world.Instantiate(*original);
    auto* copiedRow = copy->GetComponent<Holder>();
    GameObject* copiedAvatar = copy->FindChild("Avatar");

    // The original's target was its own Avatar. In the copy, it is the copy's Avatar, and `peer`
    // likewise moves to the component on that object.
    EXPECT_EQ(copiedRow->target.Get(), copiedAvatar);
    EXPECT_EQ(copiedRow->peer.Get(), copiedAvatar->GetComponent<Holder>());
    ASSERT_EQ(copiedRow->targets.size(), 2u);
    EXPECT_EQ(copiedRow->targets[0].Get(), copy->FindChild("Name"));
    // Outside is not part of the copied tree, so there is no counterpart to switch to and the
    // reference stays as it was.
    EXPECT_EQ(copiedRow->targets[1].Get(), outside);
    EXPECT_EQ(copiedAvatar->GetComponent<Holder>()->target.Get(), outside);
    // The original is untouched.
    EXPECT_EQ(rowHolder->target.Get(), original->FindChild("Avatar"));
    // At the scene root, the copy takes its original's world placement.
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1, 2, 3));
}

TEST_F(InstantiateTest, CopyOfAnInactiveTemplateStaysAsleepUntilActivated) {
    // Must come before the copy is made. The original's holder woke in SetUp, but the copy takes
    // over the inactive state, so its own Awake is held back.
    original->SetActive(false);
    GameObject* copy = world.Instantiate(*original);
    EXPECT_FALSE(copy->ActiveInHierarchy());
    auto* copied = copy->GetComponent<Holder>();
    EXPECT_EQ(copied->awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(copied->awakeCount, 1);
}

}  // namespace
