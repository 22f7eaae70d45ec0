#pragma once
// The names of what the player can press: physical keys, game-controller buttons, and the
// actions the game reads them as. Keys are named by their place on a US keyboard ("a" is the
// key left of "s" on any layout), so WASD steer from the same keys everywhere.
#include <array>
#include <string_view>

enum class KeyCode {
    none,
    escape,
    left,
    right,
    up,
    down,
    space,
    f11,
    enter,
    backspace,
    a,
    d,
    s,
    w,
    count
};

constexpr auto EnumNames(KeyCode) {
    return std::to_array<std::string_view>({"none", "escape", "left", "right", "up", "down",
                                            "space", "f11", "enter", "backspace", "a", "d", "s",
                                            "w", "count"});
}

// A game controller's buttons, in the standard controller layout ("a" is the bottom face button).
enum class ControllerButton {
    none,
    a,
    b,
    x,
    y,
    back,
    start,
    leftShoulder,
    rightShoulder,
    dpadUp,
    dpadDown,
    dpadLeft,
    dpadRight,
    count
};

constexpr auto EnumNames(ControllerButton) {
    return std::to_array<std::string_view>({"none", "a", "b", "x", "y", "back", "start",
                                            "leftShoulder", "rightShoulder", "dpadUp", "dpadDown",
                                            "dpadLeft", "dpadRight", "count"});
}

// What the game means by a press, whichever key or button made it.
enum class InputAction { moveLeft, moveRight, jump, roll, back, count };

constexpr auto EnumNames(InputAction) {
    return std::to_array<std::string_view>(
        {"moveLeft", "moveRight", "jump", "roll", "back", "count"});
}
