#pragma once
// Animation-event targets of a dialog box: hide it at the end of its closing clip, and play the
// dialog sound as it opens (on an idle source only: a busy pool plays nothing).
#include "platform/core/Behaviour.h"

class DeactiveMessageBox : public Component<DeactiveMessageBox> {
public:
    static constexpr const char* className = "DeactiveMessageBox";

    static void DeclareMethods(MethodTable<DeactiveMessageBox>& table);

    void DeactiveBox();
    void PlayAudioShow();
};
