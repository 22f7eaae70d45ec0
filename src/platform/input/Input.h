#pragma once
// The keyboard, the mouse (the primary pointer), touches and game-controller buttons, as one
// world's game reads them during a frame: each world has its own, world.Services().Get<Input>().
// Events from the window or the console are queued and applied at the start of the next frame
// (InputSystem), in the order they came, each key, button or finger changing at most once a
// frame: a press and release that arrive together are each seen for a frame, and a touch that
// begins and ends between two frames reads as began, then as ended a frame later. Moves between
// two frames add up into one delta. Several keys may share a code (escape and the back key):
// the code is held while any of them is. Positions are screen pixels with the origin at the lower
// left. Main thread only.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/World.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputCodes.h"

enum class TouchPhase { began, moved, stationary, ended };

// The left stick's two axes; up and right are positive.
enum class StickAxis { x, y };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // the finger's moves since the last frame, added up
    TouchPhase phase = TouchPhase::began;
};

class Input {
public:
    static constexpr int mouseButtons = 3;
    static constexpr int maxTouches = 10;
    static constexpr int maxHoldersPerCode = 4;  // keys (or controllers) held on one code at once
    static constexpr float stickPress = 0.5f;
    static constexpr float stickRelease = 0.3f;

    Input();

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return mousePosition; }
    // The mouse's moves since the last frame, added up.
    glm::vec2 MouseDelta() const { return mouseDelta; }
    int TouchCount() const { return touchCount; }
    const Touch& GetTouch(int index) const { return touches[index]; }
    bool GetControllerButton(ControllerButton button) const;
    bool GetControllerButtonDown(ControllerButton button) const;
    bool GetControllerButtonUp(ControllerButton button) const;
    glm::ivec2 ScreenSize() const { return screenSize; }
    // Whether the game's window has the keyboard focus; lost and gained for the frame the
    // change was applied. Headless, the game always has the focus.
    bool HasFocus() const { return focused; }
    bool FocusLost() const { return focusLost; }
    bool FocusGained() const { return focusGained; }

    // Actions: held while any key or button bound to them is; down and up for the frame the
    // first press and the last release were applied.
    bool GetAction(InputAction action) const;
    bool GetActionDown(InputAction action) const;
    bool GetActionUp(InputAction action) const;
    const InputActionMap& Actions() const { return actionMap; }
    // New bindings count from the next frame.
    void SetActions(InputActionMap map) { actionMap = std::move(map); }

    // `holder` tells apart the keys (the window passes the scancode) or controllers that share
    // a code; a second press by the same holder is a repeat and changes nothing.
    void QueueKey(KeyCode key, bool down, int holder = 0);
    void QueueMouseButton(int button, bool down, glm::vec2 position);
    void QueueMouseMove(glm::vec2 position);
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    // Where an opened game controller's button events land; `controller` is its instance id.
    void QueueControllerButton(ControllerButton button, bool down, int controller = 0);
    // The left stick at `value` (-1..1) along `axis`: past stickPress it holds that direction's
    // stick button, back under stickRelease it lets it go, so a stick resting near half way
    // does not chatter.
    void QueueControllerAxis(StickAxis axis, float value, int controller = 0);
    // A controller was unplugged: everything it held is released.
    void ReleaseController(int controller);
    void QueueFocus(bool hasFocus);
    void SetScreenSize(glm::ivec2 pixels) { screenSize = pixels; }

    // Applies the queued events; run first in every frame (InputSystem does).
    void BeginFrame();
    // Forgets everything held and queued (the screen size and the action map stay).
    void Reset();

private:
    enum class EventKind { key, mouseButton, mouseMove, touch, controllerButton, stick, focus };
    struct Event {
        EventKind kind;
        int code;    // key, button or finger
        int holder;  // which key or controller, for keys and controller buttons
        bool down;
        TouchPhase phase;
        glm::vec2 position;
    };
    // One key's or button's state: who holds it and what happened to it this frame.
    struct PressState {
        std::array<int, maxHoldersPerCode> holders{};
        int holderCount = 0;
        bool down = false;
        bool up = false;
        bool changed = false;
    };

    bool Apply(const Event& event);
    static bool ApplyPress(PressState& state, bool down, int holder);
    bool ApplyTouch(const Event& event);
    bool ApplyStick(const Event& event);
    bool ApplyFocus(bool hasFocus);
    void MoveMouse(glm::vec2 position);
    void ClearFrameChanges();
    void DropEndedTouches();
    void UpdateActions();

    std::array<PressState, static_cast<size_t>(KeyCode::count)> keys{};
    std::array<PressState, mouseButtons> buttons{};
    std::array<PressState, static_cast<size_t>(ControllerButton::count)> controllerButtons{};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    std::array<Touch, maxTouches> touches{};
    std::array<bool, maxTouches> touchChanged{};  // the finger began or ended this frame
    int touchCount = 0;
    glm::ivec2 screenSize{540, 960};
    bool focused = true;
    bool focusLost = false;
    bool focusGained = false;
    bool focusChanged = false;
    std::vector<Event> queue;

    InputActionMap actionMap;
    static constexpr size_t actionCount = static_cast<size_t>(InputAction::count);
    std::array<bool, actionCount> actionHeld{};
    std::array<bool, actionCount> actionDown{};
    std::array<bool, actionCount> actionUp{};
};

// Applies a world's queued input at the start of each of its frames.
class InputSystem : public FrameSystem {
public:
    void BeforeFrame(World& world) override { world.Services().Get<Input>().BeginFrame(); }
};
