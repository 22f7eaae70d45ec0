#pragma once
// The root of a fixed test track of obstacles: during a run it slides toward -z at the track
// speed of its factor `speed` (TrackSpeed), moving its own Transform each frame, carrying the
// obstacles laid out under it (TestTrackLoader) past the runner at the origin, as the endless
// track carries its segments.
#include "platform/core/Behaviour.h"

class TestTrack : public Component<TestTrack> {
public:
    static constexpr const char* className = "TestTrack";

    float speed = 10.0f;  // speed factor (units a second at game speed 1); 0 holds it still

    void Reflect(FieldVisitor& v) override;

protected:
    void Update() override;
};
