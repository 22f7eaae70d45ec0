#pragma once
// The root of a fixed test track of obstacles: it slides toward -z at `speed`, moving its own
// Transform each frame, carrying the obstacles laid out under it (TestTrackLoader) past the
// runner at the origin, as the endless track carries its segments.
#include "platform/core/Behaviour.h"

class TestTrack : public Component<TestTrack> {
public:
    static constexpr const char* className = "TestTrack";

    float speed = 10.0f;  // units a second toward -z; 0 holds the track still

    void Reflect(FieldVisitor& v) override;

protected:
    void Update() override;
};
