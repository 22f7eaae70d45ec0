/*
 * Registers a segment's settings for reading and saving, and gathers its replaceable content from
 * two container objects. GetStart fills two pairs of lists, objects and their home positions, in
 * which one index means the same object.
 */
#include "track/TerrainInformation.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

void TerrainInformation::Reflect(FieldVisitor& v) {
    v.Field("codeTerrain", codeTerrain);
    v.Field("lengthTerrain", lengthTerrain);
    v.Field("listTerrainRan", listTerrainRan);
    v.Field("percentRan", percentRan);
    v.Field("supportMenu", supportMenu);
    v.Field("objectTwoSide", objectTwoSide);
    v.Field("containDisplays", containDisplays);
    v.Field("containInsteads", containInsteads);
    v.Field("coinDisplays", coinDisplays);
    v.Field("coinInsteads", coinInsteads);
    v.Field("listObjectChilds", listObjectChilds);
    v.Field("listDisplays", listDisplays);
    v.Field("listInsteads", listInsteads);
    v.Field("listOriginPointDisplays", listOriginPointDisplays);
    v.Field("listOriginPointInsteads", listOriginPointInsteads);
}

void TerrainInformation::DeclareMethods(MethodTable<TerrainInformation>& table) {
    table.Add("GetStart", &TerrainInformation::GetStart);
}

// Clearing first makes a repeated call rebuild the lists rather than append to them. The positions
// taken are those at the moment of the call, so it has to run before anything moves the objects.
void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();
    auto gather = [](const Ref<GameObject>& container, std::vector<Ref<GameObject>>& objects,
                     std::vector<glm::vec3>& points) {
        // A segment without this container simply keeps both lists empty.
        if (!container) return;
        for (GameObject* child : container->Children()) {
            // Both lists grow together for each child, which keeps their indices matched; the
            // position is relative to the container.
            objects.emplace_back(child);
            points.push_back(child->GetTransform().LocalPosition());
        }
    };
    gather(containDisplays, listDisplays, listOriginPointDisplays);
    gather(containInsteads, listInsteads, listOriginPointInsteads);
}
