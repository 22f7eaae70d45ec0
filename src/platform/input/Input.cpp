#include "platform/input/Input.h"

#include <algorithm>

namespace {

template <class Array>
bool InRange(const Array& array, int index) {
    return index >= 0 && static_cast<size_t>(index) < array.size();
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return keys[static_cast<size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return keysDown[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return keysUp[static_cast<size_t>(key)];
}
bool Input::GetMouseButton(int button) {
    return InRange(buttons, button) && buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
    return InRange(buttonsDown, button) && buttonsDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return InRange(buttonsUp, button) && buttonsUp[button];
}

void Input::QueueKey(KeyCode key, bool down) {
    if (key == KeyCode::none || key == KeyCode::count) return;
    queue.push_back({EventKind::key, static_cast<int>(key), down, TouchPhase::began, {}});
}

void Input::QueueMouseButton(int button, bool down, glm::vec2 position) {
    if (!InRange(buttons, button)) return;
    queue.push_back({EventKind::mouseButton, button, down, TouchPhase::began, position});
}

void Input::QueueMouseMove(glm::vec2 position) {
    queue.push_back({EventKind::mouseMove, 0, false, TouchPhase::moved, position});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    queue.push_back({EventKind::touch, fingerId, false, phase, position});
}

bool Input::Apply(const Event& event, uint32_t& changedKeys, uint32_t& changedButtons) {
    switch (event.kind) {
        case EventKind::key: {
            uint32_t bit = 1u << event.code;
            if (keys[event.code] == event.down) return true;  // a repeat: nothing changes
            if (changedKeys & bit) return false;              // its second change: next frame
            changedKeys |= bit;
            keys[event.code] = event.down;
            (event.down ? keysDown : keysUp)[event.code] = true;
            return true;
        }
        case EventKind::mouseButton: {
            uint32_t bit = 1u << event.code;
            if (buttons[event.code] == event.down) return true;
            if (changedButtons & bit) return false;
            changedButtons |= bit;
            mousePosition = event.position;
            buttons[event.code] = event.down;
            (event.down ? buttonsDown : buttonsUp)[event.code] = true;
            return true;
        }
        case EventKind::mouseMove:
            mousePosition = event.position;
            return true;
        case EventKind::touch:
            ApplyTouch(event);
            return true;
    }
    return true;
}

void Input::ApplyTouch(const Event& event) {
    Touch* touch = nullptr;
    for (int i = 0; i < touchCount; ++i) {
        if (touches[i].fingerId == event.code) touch = &touches[i];
    }
    if (!touch) {
        if (event.phase != TouchPhase::began || touchCount == maxTouches) return;
        touch = &touches[touchCount++];
        *touch = {event.code, event.position, {0, 0}, TouchPhase::began};
        return;
    }
    touch->deltaPosition = event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
}

void Input::BeginFrame() {
    keysDown.fill(false);
    keysUp.fill(false);
    buttonsDown.fill(false);
    buttonsUp.fill(false);
    // Touches that ended last frame go; the others hold still unless moved again.
    int kept = 0;
    for (int i = 0; i < touchCount; ++i) {
        if (touches[i].phase == TouchPhase::ended) continue;
        touches[kept] = touches[i];
        touches[kept].phase = TouchPhase::stationary;
        touches[kept].deltaPosition = {0, 0};
        ++kept;
    }
    touchCount = kept;

    uint32_t changedKeys = 0;
    uint32_t changedButtons = 0;
    size_t applied = 0;
    while (applied < queue.size() && Apply(queue[applied], changedKeys, changedButtons)) {
        ++applied;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::Reset() {
    keys.fill(false);
    keysDown.fill(false);
    keysUp.fill(false);
    buttons.fill(false);
    buttonsDown.fill(false);
    buttonsUp.fill(false);
    touchCount = 0;
    queue.clear();
    mousePosition = {0, 0};
}
