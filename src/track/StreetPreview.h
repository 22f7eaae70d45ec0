#pragma once
// Lays the pooled segments of one track scene end to end along z as the pool builds them, so
// the street shows before runs exist; `scene` (the console may set it) picks which scene, the
// first by default. The track sequencer takes over this job.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CreatePoolTerrains;

class StreetPreview : public Component<StreetPreview> {
public:
    static constexpr const char* className = "StreetPreview";

    Ref<GameObject> pool;
    bool startPool = true;  // starts the pool's build when nothing else has
    float startZ = -20.0f;  // the first segment begins behind the camera
    int scene = 0;          // the track scene shown
    float reach = 200.0f;   // how far from startZ segments are laid, as far as the track shows
    int laid = 0;
    int shownScene = 0;  // the scene whose segments are laid out now

    void Reflect(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    float shownReach = -1.0f;  // the reach the laid segments were laid with

    // The scene's instances, finished or still being built; empty when it has none yet.
    const std::vector<Ref<GameObject>>* SceneSegments(const CreatePoolTerrains& builder,
                                                      int index) const;
};
