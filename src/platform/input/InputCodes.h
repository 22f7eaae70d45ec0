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
    // Every other letter and digit, the rest of the function keys and the modifiers, so any of
    // them can be bound to an action.
    b,
    c,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    t,
    u,
    v,
    x,
    y,
    z,
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f12,
    tab,
    leftShift,
    rightShift,
    leftCtrl,
    rightCtrl,
    leftAlt,
    rightAlt,
    count
};

constexpr auto EnumNames(KeyCode) {
    return std::to_array<std::string_view>(
        {"none",     "escape", "left",      "right",      "up",       "down",      "space",
         "f11",      "enter",  "backspace", "a",          "d",        "s",         "w",
         "b",        "c",      "e",         "f",          "g",        "h",         "i",
         "j",        "k",      "l",         "m",          "n",        "o",         "p",
         "q",        "r",      "t",         "u",          "v",        "x",         "y",
         "z",        "digit0", "digit1",    "digit2",     "digit3",   "digit4",    "digit5",
         "digit6",   "digit7", "digit8",    "digit9",     "f1",       "f2",        "f3",
         "f4",       "f5",     "f6",        "f7",         "f8",       "f9",        "f10",
         "f12",      "tab",    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt",
         "rightAlt", "count"});
}

// A game controller's buttons, in the standard controller layout ("a" is the bottom face button).
// The stick directions are the left stick pushed past half way, read as buttons.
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
    stickUp,
    stickDown,
    stickLeft,
    stickRight,
    count
};

constexpr auto EnumNames(ControllerButton) {
    return std::to_array<std::string_view>({"none", "a", "b", "x", "y", "back", "start",
                                            "leftShoulder", "rightShoulder", "dpadUp", "dpadDown",
                                            "dpadLeft", "dpadRight", "stickUp", "stickDown",
                                            "stickLeft", "stickRight", "count"});
}

// What the game means by a press, whichever key or button made it: the four swipes, the double
// tap (the hoverboard), pause and the back key.
enum class InputAction { moveLeft, moveRight, jump, roll, hoverboard, pause, back, count };

constexpr auto EnumNames(InputAction) {
    return std::to_array<std::string_view>(
        {"moveLeft", "moveRight", "jump", "roll", "hoverboard", "pause", "back", "count"});
}
