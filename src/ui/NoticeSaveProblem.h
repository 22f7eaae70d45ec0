#pragma once
// Tells the player, once a session, that progress is not reaching the disk (the save file could
// not be opened or a write failed; the game goes on with the values in memory). It looks every
// `checkSeconds` and shows `box` (a panel with the localized notice) for `showSeconds`.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class NoticeSaveProblem : public Component<NoticeSaveProblem> {
public:
    static constexpr const char* className = "NoticeSaveProblem";

    Ref<GameObject> box;
    float showSeconds = 6.0f;
    float checkSeconds = 2.0f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<NoticeSaveProblem>& table);

    // Shows the notice if saves have just been found failing (once a session).
    void CheckSaves();
    void HideNotice();

protected:
    void Start() override;
};
