#pragma once
// Lays the pooled segments of the first track scene end to end along z as the pool builds
// them, so the street shows before runs exist. The track sequencer takes over this job.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CreatePoolTerrains;

class StreetPreview : public Component<StreetPreview> {
public:
    static constexpr const char* className = "StreetPreview";

    Ref<GameObject> pool;
    float startZ = -20.0f;  // the first segment begins behind the camera
    int laid = 0;

    void Reflect(FieldVisitor& v) override;

protected:
    void Update() override;
};
