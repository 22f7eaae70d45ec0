#pragma once
// A boost button of the run screen (head start or score booster), made by the main screen at the
// start of a run under Modules::containButtonBuy, one per kind of boost the player owns. A tap
// while playing spends one boost: the head start (only while allowed: not under a roof, not in
// the tutorial before its boost step) puts the runner on the hoverbike, the score booster (not in
// the tutorial) adds 1 to the multiplier. At a count of 0 the button closes; its close clip calls
// AddForeDown, which lets the other button drop into the freed place, and RemoveButton.
//
// The template has an image child "Icon", a text child "Number", a child "IconLock" (the head
// start's lock), an Animator with "TriOpen" and "TriClose" and a SettleMotion (its 2D body).
// Main thread only.
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "state/TypeItems.h"

class ButtonItemBuy : public Component<ButtonItemBuy> {
public:
    static constexpr const char* className = "ButtonItemBuy";

    // The push the remaining button gets when another one leaves.
    static constexpr glm::vec2 dropForce{1.0f, -7000.0f};

    std::string codeItem;  // "headStart" or "scoreBooster"

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ButtonItemBuy>& table);

    void ClickButton();
    // An event of the close clip: the buttons of the other kinds drop into the freed place.
    void AddForeDown();
    // The tutorial's panel away, the missions and challenge shown (1 s after its boost step).
    void RemoveGuide();
    // The end of the close clip: the button goes.
    void RemoveButton();
    // Shows the lock of every head-start button under the container while `locked`.
    static void ShowHeadStartLocks(bool locked);

private:
    void ClickHeadStart();
    void ClickScoreBooster();
    // One boost spent from `total`: the count shown, the runner's effect, the close at 0.
    void Spend(int& total, void (*save)(), TypeItems kind);
    void ShowCount(int count);
    bool closing = false;
};
