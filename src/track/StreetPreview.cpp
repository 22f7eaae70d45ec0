#include "track/StreetPreview.h"

#include <limits>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

void StreetPreview::Reflect(FieldVisitor& v) {
    constexpr FieldRange index{0, std::numeric_limits<int>::max()};
    v.Field("pool", pool);
    v.Field("startPool", startPool);
    v.Field("startZ", startZ);
    v.Field("reach", reach, FieldRange{0, 100000});
    v.Field("scene", scene, index);
    v.Field("laid", laid, index);
    v.Field("shownScene", shownScene, index);
}

void StreetPreview::Start() {
    // The loading screen publishes the pool it built; a scene of its own may name one instead.
    if (!pool) pool = Modules::poolTerrains;
    auto* builder = pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
    if (startPool && builder && !builder->mesStart) builder->CallStart();
}

const std::vector<Ref<GameObject>>* StreetPreview::SceneSegments(const CreatePoolTerrains& builder,
                                                                 int index) const {
    if (index < static_cast<int>(builder.listUseTerrain.size())) {
        return &builder.listUseTerrain[index].listTerrain;
    }
    // The scene being built now.
    if (index == static_cast<int>(builder.listUseTerrain.size())) return &builder.listTerrainNow;
    return nullptr;
}

void StreetPreview::Update() {
    if (!pool) return;
    auto* builder = pool->GetComponent<CreatePoolTerrains>();
    if (!builder) return;
    if (scene != shownScene) {
        // Another scene asked for: put the shown one away first.
        if (const auto* shown = SceneSegments(*builder, shownScene)) {
            for (const Ref<GameObject>& segment : *shown) {
                if (segment) segment->SetActive(false);
            }
        }
        shownScene = scene;
        laid = 0;
    }
    if (reach != shownReach) {
        shownReach = reach;
        laid = 0;  // lay them all again, as far as the new reach
    }
    const std::vector<Ref<GameObject>>* built = SceneSegments(*builder, scene);
    if (!built) return;
    float z = startZ;
    for (int i = 0; i < static_cast<int>(built->size()); ++i) {
        GameObject* segment = (*built)[i].Get();
        if (!segment) continue;
        auto* information = segment->GetComponent<TerrainInformation>();
        float length = information ? information->lengthTerrain : 20.0f;
        // A segment's position is its middle: it reaches half its length either way.
        if (i >= laid) {
            segment->GetTransform().SetLocalPosition({0, 0, z + length * 0.5f});
            segment->SetActive(z < startZ + reach);
        }
        z += length;
    }
    laid = static_cast<int>(built->size());
}
