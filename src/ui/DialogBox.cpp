/*
 * Gives dialogs one way to label, sound, open and close, leaving the hiding of an animated box to
 * its closing animation.
 */
#include "ui/DialogBox.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/widgets/Text.h"
#include "services/AllLanguages.h"
#include "state/Modules.h"

namespace DialogBox {

void SetLabel(const Ref<Text>& label, const std::string& text, bool explanation) {
    if (!label) return;
    label->text = text;
    label->font = explanation ? AllLanguages::listFontFamilyB[Modules::indexLanguage]
                              : AllLanguages::listFontFamilyA[Modules::indexLanguage];
}

void PlayButtonSound() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void Open(GameObject& box) {
    // Activated before the trigger is set, so the opening animation starts on a box that is
    // already showing.
    box.SetActive(true);
    if (auto* animator = box.GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void Close(GameObject& box) {
    // A box already hidden, itself or through a parent, gets no closing trigger that could linger
    // until it next opens.
    if (!box.ActiveInHierarchy()) return;
    if (auto* animator = box.GetComponent<Animator>()) {
        animator->SetTrigger("TriClose");
    } else {
        box.SetActive(false);
    }
}

bool BackKeyDown(GameObject& any) {
    // The back action, wherever the player bound it (Escape and the pad's B by default).
    return any.GetWorld().Services().Get<Input>().GetActionDown(InputAction::back);
}

}  // namespace DialogBox
