#pragma once
// The clocks of the frame loop. Game time advances by the frame time times the time scale; a
// time scale of 0 freezes game time, fixed steps, timers and routine waits. Fixed steps run
// every fixedDeltaTime of game time: a frame runs as many as its game time covers, so nothing
// counted in fixed steps falls behind game time. Only where maxFixedStepsPerFrame is set (the
// window's loop, against stalls) may a frame skip steps; the skipped time is then taken out of
// game time as well, so game time always equals the time of the last step plus less than one
// step.
#include <cstdint>

struct GameTime {
    static constexpr float fixedDeltaTime = 0.02f;  // seconds of game time per fixed step

    float deltaTime = 0.0f;          // game seconds of this frame (fixedDeltaTime in fixed steps)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;
    double time = 0.0;  // game seconds since start (in a fixed step: that step's fixedTime)
    double unscaledTime = 0.0;
    double fixedTime = 0.0;  // game time the last fixed step reached (the one running, in one)
    // How far this frame's game time is past fixedTime, in steps: in [0, 1). What a renderer
    // blends by to place a body between its last two fixed-step poses.
    float interpolationFraction = 0.0f;
    int64_t frameCount = 0;  // frames begun so far
    bool inFixedStep = false;

    // At most this many fixed steps a frame; 0 (the default, and headless runs) for no limit.
    int maxFixedStepsPerFrame = 0;
    double droppedTime = 0.0;  // game seconds skipped over that limit, in all
};
