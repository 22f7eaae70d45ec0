#pragma once
// The keyboard, the mouse (the primary pointer) and touches, as the game reads them during a
// frame. Events from the window or the console are queued and applied at the start of the next
// frame, at most one press or release per key or button a frame, so even a press and release
// that arrive together are each seen for a frame. Positions are screen pixels with the origin at
// the lower left. Main thread only.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/World.h"

enum class KeyCode { none, escape, left, right, up, down, space, f11, enter, backspace, count };

constexpr auto EnumNames(KeyCode) {
    return std::to_array<std::string_view>({"none", "escape", "left", "right", "up", "down",
                                            "space", "f11", "enter", "backspace", "count"});
}

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::began;
};

class Input {
public:
    static constexpr int mouseButtons = 3;
    static constexpr int maxTouches = 10;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition() { return mousePosition; }
    static int TouchCount() { return touchCount; }
    static const Touch& GetTouch(int index) { return touches[index]; }
    static glm::ivec2 ScreenSize() { return screenSize; }

    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down, glm::vec2 position);
    static void QueueMouseMove(glm::vec2 position);
    static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void SetScreenSize(glm::ivec2 pixels) { screenSize = pixels; }

    // Applies the queued events; run first in every frame (InputSystem does).
    static void BeginFrame();
    static void Reset();

private:
    enum class EventKind { key, mouseButton, mouseMove, touch };
    struct Event {
        EventKind kind;
        int code;  // key, button or finger
        bool down;
        TouchPhase phase;
        glm::vec2 position;
    };
    static bool Apply(const Event& event, uint32_t& changedKeys, uint32_t& changedButtons);
    static void ApplyTouch(const Event& event);

    static inline std::array<bool, static_cast<size_t>(KeyCode::count)> keys{};
    static inline std::array<bool, static_cast<size_t>(KeyCode::count)> keysDown{};
    static inline std::array<bool, static_cast<size_t>(KeyCode::count)> keysUp{};
    static inline std::array<bool, mouseButtons> buttons{};
    static inline std::array<bool, mouseButtons> buttonsDown{};
    static inline std::array<bool, mouseButtons> buttonsUp{};
    static inline glm::vec2 mousePosition{0.0f};
    static inline std::array<Touch, maxTouches> touches{};
    static inline int touchCount = 0;
    static inline glm::ivec2 screenSize{540, 960};
    static inline std::vector<Event> queue;
};

// Applies the queued input at the start of each frame of a world.
class InputSystem : public FrameSystem {
public:
    void BeforeFrame(World&) override { Input::BeginFrame(); }
};
