/*
 * Lists the kinds of track item and gives each its name as text.
 */
#pragma once
// Kinds of pickups, power-ups and track markers.
#include <array>
#include <string_view>

enum class TypeItems {
    coin,
    key,
    sneaker,
    magnet,
    jetpack,
    trampoline,
    xpoint,
    hoverboard,
    scoreBooster,
    headStart,
    mysteryBox,
    hoverbike,
    balloon,
    missions,
    challenge,
    nextGate,
    roadBonus,
    boxBonus,
    startTunner,
    endTunner,
};

// The names must keep the enumerators' order: position 4 holds "jetpack", and TypeItems::jetpack
// is 4. A kind added or moved above needs the same change here.
constexpr auto EnumNames(TypeItems) {
    return std::to_array<std::string_view>({
        "coin",       "key",       "sneaker",    "magnet",       "jetpack",
        "trampoline", "xpoint",    "hoverboard", "scoreBooster", "headStart",
        "mysteryBox", "hoverbike", "balloon",    "missions",     "challenge",
        "nextGate",   "roadBonus", "boxBonus",   "startTunner",  "endTunner",
    });
}
