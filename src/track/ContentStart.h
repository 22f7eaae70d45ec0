#pragma once
// Starting a piece of segment content: a barrier decides its appearance, anything else is a
// pickup that sets itself up. Shared by the segment reset, barriers and pickups, which all
// start content, and replacement groups, the same way.
class GameObject;

namespace ContentStart {

// BarrierController.CallStart() when the object has one, else ItemInformation.CallStart().
void Start(GameObject& content);
// Switches on and starts a replacement shown instead of a barrier or pickup: by its own
// BarrierController or ItemInformation, else each child by its ItemInformation.
void ShowReplacement(GameObject& replacement);

}  // namespace ContentStart
