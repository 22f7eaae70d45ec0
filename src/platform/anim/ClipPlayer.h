#pragma once
// Plays clips by name on its object and the objects below it, one at a time or cross-fading:
// the runner's and chaser's actions, the menu models' idle and run loops, interface effects.
//
// Each frame, in the animation step (after every Update, so a clip started or stopped in an
// Update shows in the same frame, and before any LateUpdate), the playing clips advance by the
// frame's game time (or real time with `unscaledTime`) times their speed, their pose is written,
// and then the events they passed are sent to the object. With the time scale at 0 game time stands
// still and so does the clip.
//
// A clip that stops (ended, stopped, or displaced by another) has its time put back to 0, while
// the pose stays as it was: Play() on a stopped clip starts it from the beginning, Play() on a
// playing one lets it continue. A clip in "once" mode stops after writing its last pose;
// "clampForever" keeps holding that pose and counts as playing; "loop" plays until stopped.
// Unknown names are logged and change nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEventQueue.h"
#include "platform/anim/ClipState.h"
#include "platform/anim/PoseBindings.h"
#include "platform/core/Behaviour.h"

class ClipPlayer : public Component<ClipPlayer> {
public:
    static constexpr const char* className = "ClipPlayer";

    AssetRef<AnimationClip> clip;                // the default clip
    std::vector<AssetRef<AnimationClip>> clips;  // the clips that can be played by name
    bool playAutomatically = true;               // play `clip` whenever enabled, if not playing
    bool unscaledTime = false;                   // run on real time, also while the game is paused

    void Reflect(FieldVisitor& visitor) override;
    static void DeclareMethods(MethodTable<ClipPlayer>& table);

    // Adds a clip to `clips` (a clip of a name already there is refused, with a log line).
    void AddClip(AssetRef<AnimationClip> added);

    // Plays the named clip alone, at its state's speed and wrap mode; the others stop.
    bool Play(std::string_view name);
    // Sets the clip's speed and wrap mode, rewinds it and plays it alone.
    bool Play(std::string_view name, float speed, WrapMode wrapMode);
    // Fades the named clip in and every other playing clip out over `fadeSeconds`.
    bool CrossFade(std::string_view name, float fadeSeconds);
    // Stops (and rewinds) every clip, or one; the pose stays where it is.
    void Stop();
    void Stop(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip's length in seconds (0, logged, for an unknown name).
    float Length(std::string_view name) const;
    // The settings and progress of a clip, or nullptr (logged) for an unknown name.
    ClipState* GetState(std::string_view name);
    // The clip played or cross-faded to last while it plays, else "".
    std::string_view CurrentClipName() const;
    // That clip's time over its length (see ClipState), 0 when none plays.
    float NormalizedTime() const;

    // Finds the animated objects again, after children were added, removed or renamed. Done by
    // itself whenever the player is enabled or its clips change.
    void Rebind() { bindingsDirty = true; }

protected:
    void OnEnable() override;
    void AnimationUpdate() override;

private:
    void SyncStates();
    void RebuildStates();
    void BindIfNeeded();
    int IndexOf(std::string_view name) const;
    ClipState* Find(std::string_view name);
    void Advance(float seconds);
    void WritePose();
    void StopFinished();

    bool PlayNamed(std::string name) { return Play(name); }
    bool IsPlayingNamed(std::string name) const { return IsPlaying(name); }
    std::string CurrentClip() const { return std::string(CurrentClipName()); }

    std::vector<ClipState> states;
    std::vector<const AnimationClip*> builtFrom;  // `clip` then `clips`, as states were made
    PoseBindings bindings;
    bool bindingsDirty = true;
    AnimationEventQueue events;
    int current = -1;
};
