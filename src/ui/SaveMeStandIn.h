#pragma once
// Stands where the save-me dialog goes until the game has it: the runner opens it after a crash
// (shows it and sends StartShowMessage), and it ends the run at once, as a declined offer does:
// the first-run bonus on the very first game over, then the game over and its page.
#include "platform/core/Behaviour.h"

class SaveMeStandIn : public Component<SaveMeStandIn> {
public:
    static constexpr const char* className = "SaveMeStandIn";

    static void DeclareMethods(MethodTable<SaveMeStandIn>& table);

    void StartShowMessage();
};
