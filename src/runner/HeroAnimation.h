#pragma once
// Chooses the runner's clip for each action from its run family (HeroController::typeAniRun) and
// plays it with the speed profile of that kind of clip. A family without a clip for the action
// plays nothing and leaves mesAniRunNow as it was. Main thread only.
#include "runner/HeroController.h"

class HeroAnimation {
public:
    // The argument profiles of HeroController::CallAniNew.
    struct Profile {
        bool loopAni;
        float speedMore;
        float speedAdd;
        float maxSpeed;  // -1: no cap
    };
    static Profile Running();   // loops at numSpeedAni + Modules.moreSpeedAni, up to maxSpeedAni
    static Profile OneShot();   // once, at numSpeedAni
    static Profile SideStep();  // once, at 0.75 numSpeedAni
    static Profile Jump(bool power);  // once, at 1.75 (2 with power) numSpeedAni
    static Profile Idle();            // loops, at most 1
    static Profile Driving();         // loops, at most Modules.maxSpeedAni

    explicit HeroAnimation(HeroController& runner) : hero(runner) {}

    void Play(const ClipRef& clip, TypeAniRun type, const Profile& profile);
    // The family's running clip (runNormal ... runJumper) in the running profile; false when the
    // family has none (runBonus, or an empty field).
    bool PlayRunning();
    void PlaySideStep(bool left);
    void PlayJump();  // with sneakers (Modules.usePower), the power jump of the family
    void PlayRoll();
    bool PlayFall();  // false when the family has no fall clip
    void PlayWallRide(bool leftWall);
    void PlayLookBack();   // after a bounce back: left or right with equal chance
    void PlayFlightEnd();  // the fall of the flight the family stands for

    // One entry of a list, each with equal chance; empty for an empty list.
    static ClipRef Draw(const ClipList& clips);

private:
    HeroController& hero;
};
