/*
 * Turns events that come in between frames into state that holds still during one. The Queue
 * methods append to a single list; BeginFrame then wipes the last frame's edges, drops finished
 * touches, applies events in order until one has to wait, and works out the actions from the
 * resulting keys and buttons. Each Apply step says whether its event was used up: false keeps that
 * event, and those behind it, for the next frame. The press and action getters read the result
 * without changing it.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace {

// Guards lookups in the state arrays. The sign is tested before the cast to an unsigned type, and
// an index equal to the size is refused: of the three mouse buttons, 0 to 2 pass and 3 does not.
template <class Array>
bool InRange(const Array& array, int index) {
    return index >= 0 && static_cast<size_t>(index) < array.size();
}

template <class Enum>
size_t IndexOf(Enum value) {
    return static_cast<size_t>(value);
}

}  // namespace

Input::Input() : actionMap(InputActionMap::Defaults()) {
    // Room for a burst of events (a fast drag with several fingers) without growing mid-run.
    queue.reserve(256);
}

// The range test has to come first: && stops there, so a code outside the array reads as not held
// instead of indexing past the end. The other getters follow the same pattern.
bool Input::GetKey(KeyCode key) const {
    return InRange(keys, static_cast<int>(key)) && keys[IndexOf(key)].holderCount > 0;
}
// When this is true GetKey is true as well, because the release that would empty the code has to
// wait once the press has marked it changed.
bool Input::GetKeyDown(KeyCode key) const {
    return InRange(keys, static_cast<int>(key)) && keys[IndexOf(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return InRange(keys, static_cast<int>(key)) && keys[IndexOf(key)].up;
}
bool Input::GetMouseButton(int button) const {
    return InRange(buttons, button) && buttons[button].holderCount > 0;
}
bool Input::GetMouseButtonDown(int button) const {
    return InRange(buttons, button) && buttons[button].down;
}
bool Input::GetMouseButtonUp(int button) const {
    return InRange(buttons, button) && buttons[button].up;
}
bool Input::GetControllerButton(ControllerButton button) const {
    int index = static_cast<int>(button);
    return InRange(controllerButtons, index) && controllerButtons[index].holderCount > 0;
}
bool Input::GetControllerButtonDown(ControllerButton button) const {
    int index = static_cast<int>(button);
    return InRange(controllerButtons, index) && controllerButtons[index].down;
}
bool Input::GetControllerButtonUp(ControllerButton button) const {
    int index = static_cast<int>(button);
    return InRange(controllerButtons, index) && controllerButtons[index].up;
}
bool Input::GetAction(InputAction action) const {
    return InRange(actionHeld, static_cast<int>(action)) && actionHeld[IndexOf(action)];
}
bool Input::GetActionDown(InputAction action) const {
    return InRange(actionDown, static_cast<int>(action)) && actionDown[IndexOf(action)];
}
bool Input::GetActionUp(InputAction action) const {
    return InRange(actionUp, static_cast<int>(action)) && actionUp[IndexOf(action)];
}

// Apply indexes the array with the code unchecked, so the placeholders are dropped here. That also
// keeps the slot for none unheld.
void Input::QueueKey(KeyCode key, bool down, int holder) {
    if (key == KeyCode::none || key == KeyCode::count) return;
    queue.push_back({EventKind::key, static_cast<int>(key), holder, down, TouchPhase::began, {}});
}

void Input::QueueMouseButton(int button, bool down, glm::vec2 position) {
    if (!InRange(buttons, button)) return;
    queue.push_back({EventKind::mouseButton, button, 0, down, TouchPhase::began, position});
}

void Input::QueueMouseMove(glm::vec2 position) {
    queue.push_back({EventKind::mouseMove, 0, 0, false, TouchPhase::moved, position});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    queue.push_back({EventKind::touch, fingerId, 0, false, phase, position});
}

void Input::QueueControllerButton(ControllerButton button, bool down, int controller) {
    if (button == ControllerButton::none || button == ControllerButton::count) return;
    queue.push_back({EventKind::controllerButton,
                     static_cast<int>(button),
                     controller,
                     down,
                     TouchPhase::began,
                     {}});
}

// The stick's value travels in position.x and its axis in code, where ApplyStick reads them back.
void Input::QueueControllerAxis(StickAxis axis, float value, int controller) {
    queue.push_back({EventKind::stick,
                     static_cast<int>(axis),
                     controller,
                     false,
                     TouchPhase::began,
                     {value, 0.0f}});
}

// Queues releases instead of clearing the holders, so the game still sees the up edge, and a
// button that another controller also holds stays held. Stick directions are covered too, being
// held in the same array under the same controller id.
void Input::ReleaseController(int controller) {
    for (size_t code = 0; code < controllerButtons.size(); ++code) {
        const PressState& state = controllerButtons[code];
        auto holdersEnd = state.holders.begin() + state.holderCount;
        if (std::find(state.holders.begin(), holdersEnd, controller) != holdersEnd) {
            QueueControllerButton(static_cast<ControllerButton>(code), false, controller);
        }
    }
}

void Input::QueueFocus(bool hasFocus) {
    queue.push_back({EventKind::focus, 0, 0, hasFocus, TouchPhase::began, {}});
}

bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case EventKind::key:
            return ApplyPress(keys[event.code], event.down, event.holder);
        case EventKind::controllerButton:
            return ApplyPress(controllerButtons[event.code], event.down, event.holder);
        case EventKind::mouseButton:
            // The pointer moves only once the press or release is accepted. Otherwise a click that
            // waits for the next frame would show its position a frame early.
            if (!ApplyPress(buttons[event.code], event.down, 0)) return false;
            MoveMouse(event.position);
            return true;
        case EventKind::mouseMove:
            MoveMouse(event.position);
            return true;
        case EventKind::touch:
            return ApplyTouch(event);
        case EventKind::stick:
            return ApplyStick(event);
        case EventKind::focus:
            return ApplyFocus(event.down);
    }
    return true;
}

// The first holderCount slots are the current holders, in no fixed order. Say holders 7 and 9
// share a code: pressing 7 sets down, pressing 9 only adds a holder, releasing 7 leaves one holder
// and no edge, and releasing 9 sets up.
bool Input::ApplyPress(PressState& state, bool down, int holder) {
    auto holdersEnd = state.holders.begin() + state.holderCount;
    auto found = std::find(state.holders.begin(), holdersEnd, holder);
    bool holding = found != holdersEnd;
    if (holding == down) return true;  // a repeat, or the release of a key never pressed
    // Only the first press and the last release change what the game reads.
    bool changes = down ? state.holderCount == 0 : state.holderCount == 1;
    // Tested before anything is written, so a refused event can be applied again as it is. When a
    // press and its release arrive together, the press takes the count from 0 to 1 and marks the
    // change; the release is refused here and goes through next frame.
    if (changes && state.changed) return false;  // its second change this frame: next frame
    if (down) {
        // A holder beyond the limit is used up without being recorded. Its later release finds no
        // such holder and ends at the repeat test, so the count stays right.
        if (state.holderCount == maxHoldersPerCode) return true;
        state.holders[state.holderCount++] = holder;
    } else {
        *found = state.holders[--state.holderCount];
    }
    if (changes) {
        state.changed = true;
        (down ? state.down : state.up) = true;
    }
    return true;
}

bool Input::ApplyStick(const Event& event) {
    bool alongX = event.code == static_cast<int>(StickAxis::x);
    ControllerButton negative = alongX ? ControllerButton::stickLeft : ControllerButton::stickDown;
    ControllerButton positive = alongX ? ControllerButton::stickRight : ControllerButton::stickUp;
    float value = event.position.x;
    // Each direction is applied on its own; applying one twice changes nothing, so an event
    // that waits for the next frame halfway through is safe to apply again.
    for (auto [button, push] : {std::pair{negative, -value}, std::pair{positive, value}}) {
        PressState& state = controllerButtons[IndexOf(button)];
        auto holdersEnd = state.holders.begin() + state.holderCount;
        bool held = std::find(state.holders.begin(), holdersEnd, event.holder) != holdersEnd;
        // The threshold depends on the present state: at 0.4 a direction already held stays held,
        // since 0.4 is at least 0.3, while one not held stays off until 0.5.
        bool wanted = held ? push >= stickRelease : push >= stickPress;
        if (wanted != held && !ApplyPress(state, wanted, event.holder)) return false;
    }
    return true;
}

bool Input::ApplyFocus(bool hasFocus) {
    if (hasFocus == focused) return true;
    if (focusChanged) return false;  // lost and found again: each is seen for a frame
    focusChanged = true;
    focused = hasFocus;
    (hasFocus ? focusGained : focusLost) = true;
    return true;
}

// The difference is added before the old position is overwritten: moves from 10 to 14 to 20 add 4
// and 6, a delta of 10.
void Input::MoveMouse(glm::vec2 position) {
    mouseDelta += position - mousePosition;
    mousePosition = position;
}

bool Input::ApplyTouch(const Event& event) {
    int index = 0;
    while (index < touchCount && touches[index].fingerId != event.code) ++index;
    bool known = index < touchCount;
    if (!known) {
        // A finger that never began (or one more than the screen tracks) is ignored.
        if (event.phase != TouchPhase::began || touchCount == maxTouches) return true;
        touches[touchCount] = {event.code, event.position, {0, 0}, TouchPhase::began};
        touchChanged[touchCount++] = true;
        return true;
    }
    // A finger that began or ended this frame changes no more until the next one; its later
    // events wait, so a quick tap is read as a press, then a release.
    if (touchChanged[index]) return false;
    Touch& touch = touches[index];
    if (event.phase == TouchPhase::began) return true;  // it is down already
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    if (event.phase == TouchPhase::ended) {
        // The ended touch stays listed for this frame so the game can read its phase. The next
        // BeginFrame removes it before applying events, so a new touch with the same finger id
        // starts afresh.
        touch.phase = TouchPhase::ended;
        touchChanged[index] = true;
    } else {
        touch.phase = TouchPhase::moved;
    }
    return true;
}

void Input::ClearFrameChanges() {
    auto clear = [](auto& states) {
        for (PressState& state : states) state.down = state.up = state.changed = false;
    };
    clear(keys);
    clear(buttons);
    clear(controllerButtons);
    mouseDelta = {0, 0};
    touchChanged.fill(false);
    focusLost = focusGained = focusChanged = false;
}

// Packs the remaining touches to the front in their order. The touchChanged flags are not moved
// along with them, which works because BeginFrame has cleared them all by then.
void Input::DropEndedTouches() {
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
}

// Actions are worked out from the state after the events, not from the events themselves. If one
// key of an action is released in the frame another is pressed, the action stays held and shows
// neither edge.
void Input::UpdateActions() {
    std::array<bool, actionCount> held{};
    for (const InputActionMap::Binding& binding : actionMap.Bindings()) {
        bool pressed = binding.key != KeyCode::none ? GetKey(binding.key)
                                                    : GetControllerButton(binding.button);
        if (pressed && InRange(held, static_cast<int>(binding.action))) {
            held[IndexOf(binding.action)] = true;
        }
    }
    for (size_t i = 0; i < actionCount; ++i) {
        // Both edges compare with last frame's actionHeld, so it must be overwritten last.
        actionDown[i] = held[i] && !actionHeld[i];
        actionUp[i] = !held[i] && actionHeld[i];
        actionHeld[i] = held[i];
    }
}

// Clearing comes first, since a leftover changed mark would hold events back again. The first
// event that must wait stops the loop, even for unrelated keys behind it, which keeps the order of
// arrival. Actions come last because they read the keys and buttons just updated.
void Input::BeginFrame() {
    ClearFrameChanges();
    DropEndedTouches();
    size_t applied = 0;
    while (applied < queue.size() && Apply(queue[applied])) ++applied;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(applied));
    UpdateActions();
}

// Held keys are dropped without an up edge; a release arriving later finds no holder and changes
// nothing.
void Input::Reset() {
    keys = {};
    buttons = {};
    controllerButtons = {};
    touchCount = 0;
    touchChanged.fill(false);
    queue.clear();
    mousePosition = mouseDelta = {0, 0};
    actionHeld = actionDown = actionUp = {};
    focused = true;
    focusLost = focusGained = focusChanged = false;
}
