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
    bool startPool = true;  // starts the pool's build when nothing else has
    float startZ = -20.0f;  // the first segment begins behind the camera
    int laid = 0;

    void Reflect(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};
