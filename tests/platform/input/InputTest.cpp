#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, APressAndReleaseArrivingTogetherAreEachSeenForAFrame) {
    Input::QueueKey(KeyCode::escape, true);
    Input::QueueKey(KeyCode::escape, false);
    Input::QueueKey(KeyCode::left, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::left));  // waits behind the escape release
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::left));
    Input::QueueKey(KeyCode::left, true);  // a repeat of a held key changes nothing
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::left));
    EXPECT_TRUE(Input::GetKey(KeyCode::left));
}

TEST_F(InputTest, TheMouseIsThePrimaryPointerWithItsOriginAtTheLowerLeft) {
    Input::QueueMouseButton(0, true, {10, 20});
    Input::QueueMouseMove({30, 40});
    Input::QueueMouseButton(0, false, {35, 45});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(30, 40));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(35, 45));
    EXPECT_FALSE(Input::GetMouseButton(7));  // no such button, no harm
}

TEST_F(InputTest, TouchesBeginMoveHoldAndEnd) {
    Input::QueueTouch(3, TouchPhase::began, {100, 100});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::began);
    Input::QueueTouch(3, TouchPhase::moved, {130, 90});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::stationary);
    Input::QueueTouch(3, TouchPhase::ended, {130, 90});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::QueueTouch(9, TouchPhase::moved, {1, 1});  // never began: ignored
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
