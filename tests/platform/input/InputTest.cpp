/*
 * Events are queued on an Input by hand, BeginFrame takes them in, and the getters then tell what
 * that frame shows. BeginFrame works through the queue in order and stops at an event that would
 * hide a change the frame has yet to show, such as the release of a key pressed in it; that event
 * and those behind it wait for the next frame. Actions are read through an InputActionMap, whose
 * text form and key changes are tested on their own. The last test drives Input through a World's
 * frame instead of calling BeginFrame directly.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so no queued event or held key passes from one
    // test to the next.
    Input input;
};

TEST_F(InputTest, APressAndReleaseArrivingTogetherAreEachSeenForAFrame) {
    input.QueueKey(KeyCode::escape, true);
    input.QueueKey(KeyCode::escape, false);
    input.QueueKey(KeyCode::left, true);
    // Takes in the escape press and stops at its release, because applying both would leave the
    // key up with its press unseen. Left is a different key, but it was queued later and the order
    // is kept.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::escape));
    EXPECT_TRUE(input.GetKey(KeyCode::escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::left));  // waits behind the escape release
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::escape));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::escape));
    EXPECT_FALSE(input.GetKey(KeyCode::escape));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::left));
    input.QueueKey(KeyCode::left, true);  // a repeat of a held key changes nothing
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::left));
    EXPECT_TRUE(input.GetKey(KeyCode::left));
}

TEST_F(InputTest, TheMouseIsThePrimaryPointerWithItsOriginAtTheLowerLeft) {
    input.QueueMouseButton(0, true, {10, 20});
    input.QueueMouseMove({30, 40});
    input.QueueMouseButton(0, false, {35, 45});
    // A move does not hide a press, so both go into this frame and the pointer reads (30, 40)
    // rather than the (10, 20) of the press. The release must wait, and brings its own position
    // (35, 45) with it.
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(30, 40));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(35, 45));
    EXPECT_FALSE(input.GetMouseButton(7));  // no such button, no harm
}

TEST_F(InputTest, TouchesBeginMoveHoldAndEnd) {
    input.QueueTouch(3, TouchPhase::began, {100, 100});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::began);
    input.QueueTouch(3, TouchPhase::moved, {130, 90});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::moved);
    // The delta is the new position less the last one: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, -10));
    // With nothing queued a touch stays in the list and turns stationary; a finger held still
    // sends no events.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::stationary);
    input.QueueTouch(3, TouchPhase::ended, {130, 90});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ended);
    // An ended touch stays readable for the one frame that reports its end, and is dropped by the
    // next BeginFrame.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    input.QueueTouch(9, TouchPhase::moved, {1, 1});  // never began: ignored
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ATouchThatBeginsAndEndsBetweenFramesIsReadAsBeganThenEnded) {
    input.QueueTouch(1, TouchPhase::began, {10, 10});
    input.QueueTouch(1, TouchPhase::moved, {14, 12});
    input.QueueTouch(1, TouchPhase::ended, {16, 12});
    input.QueueTouch(2, TouchPhase::began, {50, 50});  // in order: after finger 1's events
    // One row per frame, giving the touch count and then the fields of touch 0. The first frame
    // stops right after the beginning, so the position is still (10, 10). The second folds the
    // move and the end together: (16, 12) - (10, 10) = (6, 2), and finger 2 begins in it at index
    // 1. In the third, finger 1 is gone and finger 2, by now stationary, has moved up to index 0.
    const struct {
        int count;
        int fingerId;
        TouchPhase phase;
        glm::vec2 position, delta;
    } frames[] = {{1, 1, TouchPhase::began, {10, 10}, {0, 0}},
                  {2, 1, TouchPhase::ended, {16, 12}, {6, 2}},
                  {1, 2, TouchPhase::stationary, {50, 50}, {0, 0}}};
    for (const auto& frame : frames) {
        input.BeginFrame();
        // Asserted rather than expected, since the lines below read touch 0 and need it to be
        // there.
        ASSERT_EQ(input.TouchCount(), frame.count);
        const Touch& touch = input.GetTouch(0);
        EXPECT_EQ(touch.fingerId, frame.fingerId);
        EXPECT_EQ(touch.phase, frame.phase) << frame.fingerId;
        EXPECT_EQ(touch.position, frame.position) << frame.fingerId;
        EXPECT_EQ(touch.deltaPosition, frame.delta) << frame.fingerId;
    }
}

TEST_F(InputTest, MovesBetweenTwoFramesAddUp) {
    input.QueueTouch(5, TouchPhase::began, {100, 100});
    input.QueueMouseMove({10, 10});
    input.BeginFrame();
    // Three moves are folded into one frame. The delta runs from the position at the last frame to
    // the final one, (125, 90) - (100, 100) = (25, -10), so the detour through x = 130 leaves no
    // trace. The mouse does the same below: (40, 5) - (10, 10) = (30, -5).
    for (glm::vec2 at : {glm::vec2(110, 100), glm::vec2(130, 95), glm::vec2(125, 90)}) {
        input.QueueTouch(5, TouchPhase::moved, at);
    }
    input.QueueMouseMove({20, 15});
    input.QueueMouseMove({40, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(25, -10));
    EXPECT_EQ(input.MouseDelta(), glm::vec2(30, -5));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0, 0));
}

TEST_F(InputTest, ACodeIsHeldWhileAnyOfItsKeysIs) {
    // Two physical keys on one code (the window passes scancodes as holders).
    constexpr int escapeKey = 41, backKey = 270;
    // Each row is one key event followed by what its frame must show. The code is pressed with its
    // first holder and released with its last, so holders are told apart by number, not merely
    // counted: letting go of escapeKey twice must not use up the hold of backKey, and a release
    // with nobody left holding reports nothing.
    const struct {
        bool down;
        int holder;
        bool held, pressed, released;
    } steps[] = {{true, escapeKey, true, true, false},   {true, backKey, true, false, false},
                 {true, backKey, true, false, false},  // a repeat counts once
                 {false, escapeKey, true, false, false}, {false, escapeKey, true, false, false},
                 {false, backKey, false, false, true},   {false, backKey, false, false, false}};
    for (const auto& step : steps) {
        input.QueueKey(KeyCode::escape, step.down, step.holder);
        input.BeginFrame();
        EXPECT_EQ(input.GetKey(KeyCode::escape), step.held) << step.down << step.holder;
        EXPECT_EQ(input.GetKeyDown(KeyCode::escape), step.pressed) << step.down << step.holder;
        EXPECT_EQ(input.GetKeyUp(KeyCode::escape), step.released) << step.down << step.holder;
    }
}

TEST_F(InputTest, ActionsFollowEveryKeyAndButtonBoundToThem) {
    InputActionMap map = InputActionMap::Defaults();
    // The D-pad button is added to the default keys, not put in their place; the left arrow and A
    // still drive the action below.
    map.Bind(InputAction::moveLeft, ControllerButton::dpadLeft);
    input.SetActions(map);
    // Left arrow, then A, then the pad: the action goes down once and up after the last.
    input.QueueKey(KeyCode::left, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetActionDown(InputAction::moveLeft));
    // These three events concern different controls, so none hides another and one frame takes
    // them all. The left arrow goes up in the same frame, yet the action stays down because A and
    // the pad already hold it.
    input.QueueKey(KeyCode::a, true);
    input.QueueControllerButton(ControllerButton::dpadLeft, true, 3);
    input.QueueKey(KeyCode::left, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetAction(InputAction::moveLeft));
    EXPECT_FALSE(input.GetActionDown(InputAction::moveLeft));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::left));
    EXPECT_TRUE(input.GetControllerButtonDown(ControllerButton::dpadLeft));
    input.QueueKey(KeyCode::a, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetAction(InputAction::moveLeft));
    input.QueueControllerButton(ControllerButton::dpadLeft, false, 3);
    input.BeginFrame();
    EXPECT_FALSE(input.GetAction(InputAction::moveLeft));
    EXPECT_TRUE(input.GetActionUp(InputAction::moveLeft));
    EXPECT_FALSE(input.GetAction(InputAction::moveRight));
}

TEST_F(InputTest, TheStickHoldsADirectionPastHalfWayAndLetsGoUnderAThird) {
    // value along x, then whether stickRight and stickLeft are held after it.
    const struct {
        float x;
        bool right, left;
    } steps[] = {{0.4f, false, false}, {0.6f, true, false},  {0.4f, true, false},
                 {0.2f, false, false}, {-0.9f, false, true}, {0.9f, true, false}};
    // The rows depend on their order, since the stick remembers what it held. 0.4 holds nothing on
    // the way up from rest, but keeps stickRight held on the way back from 0.6; 0.2 lets go. The
    // gap between the two limits keeps a trembling stick from pressing again and again. The last
    // step goes from -0.9 straight to 0.9, so one side is released and the other pressed by a
    // single event.
    for (const auto& step : steps) {
        input.QueueControllerAxis(StickAxis::x, step.x, 1);
        input.BeginFrame();
        EXPECT_EQ(input.GetControllerButton(ControllerButton::stickRight), step.right) << step.x;
        EXPECT_EQ(input.GetControllerButton(ControllerButton::stickLeft), step.left) << step.x;
    }
    EXPECT_TRUE(input.GetAction(InputAction::moveRight));
    // Negative y is down in Input's own axes. The roll comes from this stick and the hoverboard
    // from the A button, which is why the roll ends below when pad 1 is released although pad 2
    // still holds A.
    input.QueueControllerAxis(StickAxis::y, -0.8f, 1);
    input.QueueControllerButton(ControllerButton::a, true, 1);
    input.QueueControllerButton(ControllerButton::a, true, 2);  // a second pad
    input.BeginFrame();
    EXPECT_TRUE(input.GetActionDown(InputAction::roll));
    EXPECT_TRUE(input.GetActionDown(InputAction::hoverboard));

    // Unplugged: what pad 1 held is let go; pad 2 still holds A.
    input.ReleaseController(1);
    // The release shows after the next BeginFrame, like a queued event.
    input.BeginFrame();
    EXPECT_FALSE(input.GetControllerButton(ControllerButton::stickRight));
    EXPECT_FALSE(input.GetAction(InputAction::roll));
    EXPECT_TRUE(input.GetControllerButton(ControllerButton::a));
}

TEST_F(InputTest, FocusLostAndFoundAreEachSeenForAFrame) {
    EXPECT_TRUE(input.HasFocus());
    input.QueueFocus(false);
    input.QueueFocus(true);
    // Gaining focus again waits a frame, or a loss and return between two frames would pass
    // unnoticed and a game that pauses on FocusLost would run on.
    input.BeginFrame();
    EXPECT_TRUE(input.FocusLost());
    EXPECT_FALSE(input.HasFocus());
    input.BeginFrame();
    EXPECT_TRUE(input.FocusGained());
    EXPECT_TRUE(input.HasFocus());
    input.BeginFrame();
    EXPECT_FALSE(input.FocusGained());
}

TEST(InputActionMapTest, TheTextFormReadsBackAndKeepsDefaultsForActionsItLeavesOut) {
    InputActionMap map = InputActionMap::Defaults();
    std::string problem;
    // The list may have spaces after its commas, and mixes keys with controller buttons, which
    // carry the prefix "pad:". On failure `problem` holds the reason.
    ASSERT_TRUE(map.Rebind(InputAction::jump, "k, digit1, pad:y", problem)) << problem;
    // An empty list is a valid binding. It has to survive the round trip as empty, not be taken
    // for an action left out, which would get its defaults back.
    ASSERT_TRUE(map.Rebind(InputAction::pause, "", problem)) << problem;
    auto read = InputActionMap::FromText(map.ToText(), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->ToText(), map.ToText());

    auto older = InputActionMap::FromText("jump=f5", problem);  // saved before the others existed
    ASSERT_TRUE(older) << problem;
    EXPECT_NE(older->ToText().find("jump=f5;"), std::string::npos);
    EXPECT_NE(older->ToText().find("moveLeft=left,a,"), std::string::npos);

    // In order: an action that does not exist after a good entry, which spoils the whole text; a
    // key name that means no key; the end marker of the buttons; an entry without "="; an entry
    // without an action.
    for (const char* bad : {"jump=k;fly=j", "jump=none", "jump=pad:count", "jump", "=k"}) {
        EXPECT_FALSE(InputActionMap::FromText(bad, problem)) << bad;
        EXPECT_FALSE(problem.empty()) << bad;
    }
}

// A key put in one place of an action's keys: it takes the place of the key there, it leaves
// the action that had it (and says which), the action's own other key changes places with it.
TEST(InputActionMapTest, SetKeyMovesAKeyToOneActionAndSaysWhereFrom) {
    struct Case {
        InputAction action;
        size_t slot;
        KeyCode key;
        // Empty when the key was free or already belonged to the same action, so a value means
        // that another action lost its key.
        std::optional<InputAction> takenFrom;
        const char* jump;  // the jump's keys after
        const char* roll;  // the roll's
    };
    // The defaults are "up,w" for the jump and "down,s" for the roll. Putting up in the jump's
    // slot 1 swaps its two keys; putting it in slot 0, where it already is, changes nothing. Slot
    // 5 lies past the end, so space is appended as the third key, with no gap. Giving W to the
    // roll's slot 0 drops down altogether and leaves the jump with one key.
    for (const Case& c : {
             Case{InputAction::jump, 0, KeyCode::k, std::nullopt, "k,w", "down,s"},
             Case{InputAction::jump, 1, KeyCode::s, InputAction::roll, "up,s", "down"},
             Case{InputAction::jump, 1, KeyCode::up, std::nullopt, "w,up", "down,s"},
             Case{InputAction::jump, 0, KeyCode::up, std::nullopt, "up,w", "down,s"},
             Case{InputAction::jump, 5, KeyCode::space, InputAction::hoverboard, "up,w,space",
                  "down,s"},
             Case{InputAction::roll, 0, KeyCode::w, InputAction::jump, "up", "w,s"},
         }) {
        InputActionMap map = InputActionMap::Defaults();
        EXPECT_EQ(map.SetKey(c.action, c.slot, c.key), c.takenFrom) << c.jump;
        // Joins the action's keys in slot order, so the comparisons below check the order as well
        // as the set. Names are looked up by the enum's value.
        auto keys = [&](InputAction action) {
            std::string names;
            for (KeyCode key : map.KeysOf(action)) {
                if (!names.empty()) names += ',';
                names += EnumNames(KeyCode{})[static_cast<size_t>(key)];
            }
            return names;
        };
        EXPECT_EQ(keys(InputAction::jump), c.jump);
        EXPECT_EQ(keys(InputAction::roll), c.roll);
        // The controller buttons stay where they were.
        EXPECT_NE(map.ToText().find("pad:dpadUp"), std::string::npos);
        EXPECT_NE(map.ToText().find("pad:dpadDown"), std::string::npos);
    }
}

TEST(InputService, EachWorldReadsItsOwnInput) {
    World first, second;
    // One system object serves both worlds, so what was pressed must be kept in each world's Input
    // service and not in the system. The registrations are declared last and are therefore
    // destroyed before the system and the worlds they refer to.
    InputSystem system;
    SystemRegistration inFirst = first.AddSystem(system);
    SystemRegistration inSecond = second.AddSystem(system);
    first.Services().Get<Input>().QueueKey(KeyCode::space, true);
    // Nothing here calls BeginFrame: running the world's frame has to do it through the registered
    // system.
    first.RunFrame(1.0f / 60.0f);
    second.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(first.Services().Get<Input>().GetKeyDown(KeyCode::space));
    EXPECT_FALSE(second.Services().Get<Input>().GetKey(KeyCode::space));
}

}  // namespace
