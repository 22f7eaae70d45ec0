#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/widgets/LayoutElement.h"
#include "ui/ButtonDownItem.h"

namespace {

// A list of rows, each Row (with the layout element) / AllElements / ButDown (the button).
class ButtonDownItemTest : public ::testing::Test {
protected:
    ButtonDownItem* AddRow(const char* name) {
        GameObject* row = world.CreateObject(name, list);
        row->AddComponent<LayoutElement>()->preferredHeight = 80.0f;
        GameObject* elements = world.CreateObject("AllElements", row);
        auto* item = world.CreateObject("ButDown", elements)->AddComponent<ButtonDownItem>();
        item->listItems = list;
        return item;
    }
    float Height(ButtonDownItem* item) { return item->layoutEdit->preferredHeight; }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(0.02f);
    }
    World world;
    GameObject* list = world.CreateObject("List");
};

TEST_F(ButtonDownItemTest, RowsFoldOpenAndShutAndOpeningOneClosesTheOthers) {
    ButtonDownItem* first = AddRow("First");
    ButtonDownItem* second = AddRow("Second");
    Steps(1);
    first->ButtonClick();
    Steps(5);
    first->ButtonClick();  // during the animation: ignored
    Steps(5);
    EXPECT_TRUE(first->statusOpen);
    EXPECT_FLOAT_EQ(Height(first), 160.0f);

    second->ButtonClick();  // opens the second and closes the first
    Steps(10);
    EXPECT_TRUE(second->statusOpen);
    EXPECT_FALSE(first->statusOpen);
    EXPECT_FLOAT_EQ(Height(first), 80.0f);
    EXPECT_FLOAT_EQ(Height(second), 160.0f);

    second->ButtonDown();  // opening an open row grows it, then sets it back
    Steps(5);
    EXPECT_GT(Height(second), 160.0f);
    Steps(5);
    EXPECT_FLOAT_EQ(Height(second), 160.0f);
}

}  // namespace
