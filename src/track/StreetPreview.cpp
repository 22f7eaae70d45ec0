#include "track/StreetPreview.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

void StreetPreview::Reflect(FieldVisitor& v) {
    v.Field("pool", pool);
    v.Field("startPool", startPool);
    v.Field("startZ", startZ);
    v.Field("laid", laid);
}

void StreetPreview::Start() {
    // The loading screen publishes the pool it built; a scene of its own may name one instead.
    if (!pool) pool = Modules::poolTerrains;
    auto* builder = pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
    if (startPool && builder && !builder->mesStart) builder->CallStart();
}

void StreetPreview::Update() {
    if (!pool) return;
    auto* builder = pool->GetComponent<CreatePoolTerrains>();
    if (!builder) return;
    // The first scene's instances: finished, or still being built.
    const std::vector<Ref<GameObject>>& built = builder->listUseTerrain.empty()
                                                    ? builder->listTerrainNow
                                                    : builder->listUseTerrain.front().listTerrain;
    float z = startZ;
    for (int i = 0; i < static_cast<int>(built.size()); ++i) {
        GameObject* segment = built[i].Get();
        if (!segment) continue;
        auto* information = segment->GetComponent<TerrainInformation>();
        if (i >= laid) {
            segment->GetTransform().SetLocalPosition({0, 0, z});
            segment->SetActive(true);
        }
        z += information ? information->lengthTerrain : 20.0f;
    }
    laid = static_cast<int>(built.size());
}
