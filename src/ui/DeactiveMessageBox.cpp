/*
 * Hides its own object or plays the dialog sound when called by name through the method table. The
 * sound needs a clip and a volume above 0.
 */
#include "ui/DeactiveMessageBox.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourcePicker.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"

void DeactiveMessageBox::DeclareMethods(MethodTable<DeactiveMessageBox>& table) {
    table.Add("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
    table.Add("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

void DeactiveMessageBox::DeactiveBox() {
    GetGameObject().SetActive(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    if (!Modules::audioShowMessage || Modules::volumeAction <= 0) return;
    AudioSource* source = AudioSourcePicker::FirstIdle(Modules::audioSource);
    if (!source) return;
    source->clip = Modules::audioShowMessage;
    // The source is shared, so a pitch left by an earlier sound is cleared.
    source->SetPitch(1.0f);
    source->Play();
}
