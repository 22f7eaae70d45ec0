#pragma once
// What the game's small dialogs share: their labels in the current language, the button sound,
// and opening and closing their box (the child that shows and hides, kept apart from the
// component so that a closed dialog can still be told to open) with its animation.
#include <string>

#include "platform/core/Ref.h"

class GameObject;
class Text;

namespace DialogBox {

// The label in the current language's font A (titles, buttons, labels) or B (explanations).
void SetLabel(const Ref<Text>& label, const std::string& text, bool explanation = false);
void PlayButtonSound();
// Shows the box and plays its opening animation ("TriOpen").
void Open(GameObject& box);
// Plays the box's closing animation ("TriClose"), which hides it at its end; a box without an
// animator hides at once.
void Close(GameObject& box);
// Whether the back action went down this frame: the back key or pad button the player bound.
bool BackKeyDown(GameObject& any);

}  // namespace DialogBox
