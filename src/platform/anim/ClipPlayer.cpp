/*
 * Plays animation clips on a game object, several at once with weights while they cross-fade. The
 * `clip` and `clips` fields say what can be played, and `states` holds the progress of each
 * distinct clip, rebuilt by SyncStates whenever the fields no longer match. Play, CrossFade and
 * Stop only change those states; AnimationUpdate does the work of a frame. It brings states and
 * bindings up to date, advances the playheads, writes the blended pose, halts finished clips and
 * finally sends the events gathered on the way.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

void ClipPlayer::Reflect(FieldVisitor& visitor) {
    visitor.Field("clip", clip);
    visitor.Field("clips", clips);
    visitor.Field("playAutomatically", playAutomatically);
    visitor.Field("unscaledTime", unscaledTime);
}

void ClipPlayer::DeclareMethods(MethodTable<ClipPlayer>& table) {
    table.Add("Play", &ClipPlayer::PlayNamed);
    // Stop is overloaded, so the cast is needed to choose the version without arguments.
    table.Add("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));
    table.Add("IsPlaying", &ClipPlayer::IsPlayingNamed);
    table.Add("CurrentClip", &ClipPlayer::CurrentClip);
}

// ---- the clip list ----------------------------------------------------------------------------

void ClipPlayer::AddClip(AssetRef<AnimationClip> added) {
    // Adding null or a clip already in the list does nothing, and a different clip with a name
    // already taken is refused, since clips are looked up by name. The states are not touched
    // here: the longer list makes the next SyncStates rebuild them.
    if (!added) return;
    for (const auto& held : clips) {
        if (held && held->Name() == added->Name()) {
            if (held != added) {
                spdlog::error("{}: ClipPlayer already has a clip named \"{}\"",
                              GetGameObject().Name(), added->Name());
            }
            return;
        }
    }
    clips.push_back(std::move(added));
}

void ClipPlayer::SyncStates() {
    // The fields may be set directly (by data, by a copy, by game code): compare what the states
    // were made from, which costs a pointer comparison a clip and allocates nothing.
    bool same = builtFrom.size() == clips.size() + 1 && builtFrom[0] == clip.get();
    for (size_t i = 0; same && i < clips.size(); ++i) same = builtFrom[i + 1] == clips[i].get();
    if (!same) RebuildStates();
}

// Makes one state for each distinct name, the default clip first. With `clip` A and `clips` A, B
// the states are A, B, while builtFrom records A, A, B. It keeps repeats and nulls so that
// SyncStates can compare it with the fields entry by entry.
void ClipPlayer::RebuildStates() {
    std::vector<ClipState> made;
    std::vector<AssetRef<AnimationClip>> wanted{clip};
    wanted.insert(wanted.end(), clips.begin(), clips.end());
    // Remembered by clip because indexes may shift in the new list. If that clip is gone,
    // `current` stays at -1.
    const AnimationClip* currentClip = current >= 0 ? &states[current].Clip() : nullptr;
    current = -1;
    for (const auto& candidate : wanted) {
        if (!candidate) continue;
        auto sameName = std::find_if(made.begin(), made.end(), [&](const ClipState& s) {
            return s.Name() == candidate->Name();
        });
        if (sameName != made.end()) {
            // The default clip is usually in the list as well; only a different clip is wrong.
            if (&sameName->Clip() != candidate.get()) {
                spdlog::error("{}: two clips named \"{}\"; the second is ignored",
                              GetGameObject().Name(), candidate->Name());
            }
            continue;
        }
        // A clip that was there already keeps its progress.
        auto old = std::find_if(states.begin(), states.end(),
                                [&](const ClipState& s) { return &s.Clip() == candidate.get(); });
        made.push_back(old != states.end() ? *old : ClipState(candidate));
        if (candidate.get() == currentClip) current = static_cast<int>(made.size() - 1);
    }
    states = std::move(made);
    builtFrom.clear();
    builtFrom.push_back(clip.get());
    for (const auto& listed : clips) builtFrom.push_back(listed.get());
    bindingsDirty = true;
}

// Every state is bound again after the reset, including those copied over by RebuildStates with
// the binding they had before.
void ClipPlayer::BindIfNeeded() {
    if (!bindingsDirty) return;
    bindingsDirty = false;
    bindings.Reset(GetGameObject());
    for (ClipState& state : states) state.binding = bindings.BindClip(*state.clip);
}

int ClipPlayer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].Name() == name) return static_cast<int>(i);
    }
    return -1;
}

// Synchronises first, so a clip just put in the fields is found. The pointer goes into `states`
// and must not be kept past the next rebuild, which replaces that vector.
ClipState* ClipPlayer::Find(std::string_view name) {
    SyncStates();
    int index = IndexOf(name);
    if (index < 0) {
        spdlog::error("{}: ClipPlayer has no clip named \"{}\"", GetGameObject().Name(), name);
        return nullptr;
    }
    return &states[index];
}

// ---- playing ----------------------------------------------------------------------------------

bool ClipPlayer::Play(std::string_view name) {
    ClipState* state = Find(name);
    if (!state) return false;
    for (ClipState& other : states) {
        if (&other != state && other.playing) other.Halt();
    }
    // A clip that is already playing is not rewound; it goes on from its place at full weight,
    // with any fade cancelled.
    state->playing = true;
    state->weight = 1.0f;
    state->fadeTarget = 1.0f;
    state->fadePerSecond = 0.0f;
    current = static_cast<int>(state - states.data());
    return true;
}

bool ClipPlayer::Play(std::string_view name, float speed, WrapMode wrapMode) {
    ClipState* state = Find(name);
    if (!state) return false;
    state->SetSpeed(speed);
    state->SetWrapMode(wrapMode);
    // Halted and set to time 0 first, so unlike the plain Play this version starts from the
    // beginning even if the clip is running.
    if (state->playing) state->Halt();
    state->SetTime(0.0f);
    return Play(name);
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    // Written as a negation so that NaN is caught along with zero and negative times; this also
    // keeps the divisions below away from zero.
    if (!(fadeSeconds > 0.0f)) return Play(name);
    ClipState* state = Find(name);
    if (!state) return false;
    bool othersPlaying = false;
    for (ClipState& other : states) {
        if (&other == state || !other.playing) continue;
        othersPlaying = true;
        other.fadeTarget = 0.0f;
        // A rate in weight per second: a fade of 0.5 s gives 2, so a frame of 0.125 s moves the
        // weight by 0.25.
        other.fadePerSecond = 1.0f / fadeSeconds;
    }
    state->playing = true;
    state->fadeTarget = 1.0f;
    // Alone, there is nothing to fade from.
    state->weight = othersPlaying ? state->weight : 1.0f;
    state->fadePerSecond = othersPlaying ? 1.0f / fadeSeconds : 0.0f;
    current = static_cast<int>(state - states.data());
    return true;
}

void ClipPlayer::Stop() {
    for (ClipState& state : states) state.Halt();
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) state->Halt();
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    int index = IndexOf(name);
    return index >= 0 && states[index].playing;
}

// Reads the fields and not the states, because a const method cannot synchronise them.
float ClipPlayer::Length(std::string_view name) const {
    if (clip && clip->Name() == name) return clip->Length();
    for (const auto& listed : clips) {
        if (listed && listed->Name() == name) return listed->Length();
    }
    spdlog::error("{}: ClipPlayer has no clip named \"{}\"", GetGameObject().Name(), name);
    return 0.0f;
}

ClipState* ClipPlayer::GetState(std::string_view name) {
    return Find(name);
}

std::string_view ClipPlayer::CurrentClipName() const {
    // Stopping leaves `current` as it is, so the playing flag has to be tested too.
    if (current < 0 || !states[current].playing) return {};
    return states[current].Name();
}

float ClipPlayer::NormalizedTime() const {
    if (current < 0 || !states[current].playing) return 0.0f;
    return states[current].NormalizedTime();
}

// ---- the frame --------------------------------------------------------------------------------

void ClipPlayer::OnEnable() {
    bindingsDirty = true;
    SyncStates();
    if (playAutomatically && clip && !IsPlaying()) Play(clip->Name());
}

// The order matters: WritePose needs the bindings and the new playhead times, and a clip reaching
// its end must be sampled before StopFinished halts it. Events go last, when no loop over `states`
// is running, since a handler may start or add clips.
void ClipPlayer::AnimationUpdate() {
    SyncStates();
    BindIfNeeded();
    Advance(unscaledTime ? Time().unscaledDeltaTime : Time().deltaTime);
    WritePose();
    StopFinished();
    events.SendFrom(*this);
}

void ClipPlayer::Advance(float seconds) {
    for (ClipState& state : states) {
        if (!state.playing) continue;
        if (state.fadePerSecond > 0.0f) {
            float step = state.fadePerSecond * seconds;
            // min and max stop the step at the target and return it exactly, which is why the
            // equality test below can end the fade.
            state.weight = state.fadeTarget > state.weight
                               ? std::min(state.fadeTarget, state.weight + step)
                               : std::max(state.fadeTarget, state.weight - step);
            if (state.weight == state.fadeTarget) state.fadePerSecond = 0.0f;
            if (state.weight <= 0.0f) {
                state.Halt();
                // A clip that has faded out skips its playhead and so adds no more events.
                continue;
            }
        }
        bool looping = state.wrapMode == WrapMode::loop;
        state.playhead.Advance(static_cast<double>(seconds) * state.speed, state.clip, looping,
                               events);
    }
}

void ClipPlayer::WritePose() {
    for (const ClipState& state : states) {
        if (!state.playing) continue;
        bool looping = state.wrapMode == WrapMode::loop;
        bindings.Accumulate(state.binding, *state.clip,
                            state.playhead.SampleTime(*state.clip, looping), state.weight);
    }
    // Applied once, after every playing clip has been accumulated with its weight.
    bindings.Apply();
}

void ClipPlayer::StopFinished() {
    for (ClipState& state : states) {
        // Only WrapMode::once ends by itself. With a length of 1 s, a playhead going from 0.98 to
        // 1.02 still contributes to this frame's pose and is halted here.
        if (state.playing && state.wrapMode == WrapMode::once &&
            state.playhead.Seconds() >= state.clip->Length()) {
            state.Halt();
        }
    }
}
