#pragma once
// Where a sound source is in its clip, worked out from the real-time clock of the frame loop
// (GameTime::unscaledTime). It is the one answer to "is it still playing?" whatever device
// renders the sound, so a source reads the same in a window, on the null device and in headless
// runs, and the answer only changes between frames, never within one.
class PlaybackCursor {
public:
    // Starts at the beginning of a clip `lengthSeconds` long, advancing `pitch` clip seconds per
    // real second. A clip of length 0 never plays.
    void Start(double now, float lengthSeconds, float pitch, bool loop);
    void Stop();
    // Freezes the position; Resume carries on from it. Both do nothing in the wrong state.
    void Pause(double now);
    void Resume(double now);
    // Changes speed or looping from `now` on, keeping the position reached so far.
    void SetPitch(double now, float pitch);
    void SetLoop(double now, bool loop);

    // Started, not paused, and (unless looping) not yet past the end of the clip.
    bool IsPlaying(double now) const;
    bool IsPaused() const { return state == State::paused; }
    // Seconds into the clip (within one pass of a loop); 0 when stopped or finished.
    float Position(double now) const;

private:
    enum class State { stopped, playing, paused };

    // Clip seconds since the start, counting every pass of a loop.
    double Travelled(double now) const;
    void Rebase(double now);

    State state = State::stopped;
    double anchorTime = 0.0;      // real time at which `anchorPosition` was reached
    double anchorPosition = 0.0;  // clip seconds travelled at `anchorTime`
    float rate = 1.0f;
    float length = 0.0f;
    bool looping = false;
};
