#pragma once
// The clocks of the frame loop. Game time advances by the frame time times the time scale; a
// time scale of 0 freezes game time, fixed steps, timers and routine waits.
#include <cstdint>

struct GameTime {
    static constexpr float fixedDeltaTime = 0.02f;    // seconds of game time per fixed step
    static constexpr int maxFixedStepsPerFrame = 16;  // a long stall does not snowball

    float deltaTime = 0.0f;          // game seconds of this frame (fixedDeltaTime in fixed steps)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;
    double time = 0.0;  // game seconds since start
    double unscaledTime = 0.0;
    int64_t frameCount = 0;  // frames begun so far
    double fixedTime = 0.0;  // game seconds at the end of the latest fixed step
    // How far this frame's game time is past the latest fixed step, in fixed steps: [0, 1).
    // Interpolated bodies are drawn this far between their last two fixed-step poses.
    float interpolationFraction = 0.0f;
    bool inFixedStep = false;
};
