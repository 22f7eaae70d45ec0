#pragma once
// One track segment: its code, its length along the track, the codes that may replace it, and
// the content it carries (filled once when the pool builds it).
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class TerrainInformation : public Component<TerrainInformation> {
public:
    static constexpr const char* className = "TerrainInformation";

    std::string codeTerrain = "A00";
    float lengthTerrain = 5.0f;
    std::vector<std::string> listTerrainRan;
    int percentRan = 0;
    bool supportMenu = true;
    Ref<GameObject> objectTwoSide;
    Ref<GameObject> containDisplays;
    Ref<GameObject> containInsteads;
    Ref<GameObject> coinDisplays;
    Ref<GameObject> coinInsteads;
    std::vector<Ref<GameObject>> listObjectChilds;
    std::vector<Ref<GameObject>> listDisplays;
    std::vector<Ref<GameObject>> listInsteads;
    std::vector<glm::vec3> listOriginPointDisplays;
    std::vector<glm::vec3> listOriginPointInsteads;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<TerrainInformation>& table);

    // Gathers the segment's content lists and their home positions; run once, at pool build.
    void GetStart();
};
