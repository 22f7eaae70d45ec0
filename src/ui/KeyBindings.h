#pragma once
// The player's key and controller bindings: read from the preferences when the game starts and
// saved there at once when changed from the console or the settings' controls page. A saved line
// that no longer reads (a key name this build does not know) is logged once and the default keys
// are used; the saved line itself is left alone until the player binds again.
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputCodes.h"

class Console;
class World;

namespace KeyBindings {

inline constexpr std::string_view prefsKey = "KeyBindings";

// Gives the world's Input the saved bindings, or the defaults.
void Load(World& world);

// Binds `action` to the comma-separated `names` (keys by their US-layout place, "pad:" before a
// controller button) and saves; an empty text when done, else what is wrong.
std::string Rebind(World& world, std::string_view action, std::string_view names);

// Puts `key` in place `slot` of `action`'s keys and saves (InputActionMap::SetKey): the action
// the key was taken from, if another had it.
std::optional<InputAction> SetKey(World& world, InputAction action, size_t slot, KeyCode key);

// Back to the default keys; the saved line is removed.
void Reset(World& world);

// `bind` prints every action's bindings; `bind ACTION NAMES` rebinds one; `bind reset`.
void AddCommands(Console& console, World& world);

}  // namespace KeyBindings
