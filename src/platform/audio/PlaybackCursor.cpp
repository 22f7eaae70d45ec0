/*
 * Nothing here ticks: the position is worked out on demand from an anchor, a pair of clock time
 * and clip position, plus the time since then multiplied by the rate. Calls that change how time
 * counts first move the anchor to `now`, so the stretch already played keeps its old terms.
 */
#include "platform/audio/PlaybackCursor.h"

#include <cmath>

void PlaybackCursor::Start(double now, float lengthSeconds, float pitch, bool loop) {
    state = lengthSeconds > 0.0f ? State::playing : State::stopped;
    anchorTime = now;
    anchorPosition = 0.0;
    rate = pitch;
    length = lengthSeconds;
    looping = loop;
}

void PlaybackCursor::Stop() {
    state = State::stopped;
    anchorPosition = 0.0;
}

void PlaybackCursor::Pause(double now) {
    if (!IsPlaying(now)) return;
    Rebase(now);
    state = State::paused;
}

void PlaybackCursor::Resume(double now) {
    if (state != State::paused) return;
    // Only the time moves, so the seconds spent paused are not counted.
    anchorTime = now;
    state = State::playing;
}

void PlaybackCursor::SetPitch(double now, float pitch) {
    if (pitch == rate) return;
    // Must come before the new rate is stored: 2 s at pitch 1, then 1 s at pitch 2, make 2 + 1 x 2
    // = 4 clip seconds.
    Rebase(now);
    rate = pitch;
}

void PlaybackCursor::SetLoop(double now, bool loop) {
    if (loop == looping) return;
    // A loop switched off mid-pass finishes the pass it is in, so the rebase keeps only that.
    Rebase(now);
    if (!loop && length > 0.0f) {
        // 7 s travelled in a 3 s loop become 1 s; left at 7, the clip would count as finished at
        // once.
        anchorPosition = std::fmod(anchorPosition, static_cast<double>(length));
    }
    looping = loop;
}

bool PlaybackCursor::IsPlaying(double now) const {
    if (state != State::playing) return false;
    return looping || Travelled(now) < length;
}

float PlaybackCursor::Position(double now) const {
    if (state == State::stopped) return 0.0f;
    double travelled = Travelled(now);
    if (looping) return static_cast<float>(std::fmod(travelled, static_cast<double>(length)));
    return travelled < length ? static_cast<float>(travelled) : 0.0f;
}

double PlaybackCursor::Travelled(double now) const {
    if (state != State::playing) return anchorPosition;
    // A clock read before the anchor (a world rewound by a test) counts as no time passed.
    double elapsed = now > anchorTime ? now - anchorTime : 0.0;
    return anchorPosition + elapsed * rate;
}

void PlaybackCursor::Rebase(double now) {
    anchorPosition = Travelled(now);
    anchorTime = now;
}
