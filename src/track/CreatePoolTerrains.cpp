#include "track/CreatePoolTerrains.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "platform/core/World.h"
#include "track/TerrainInformation.h"

void CreatePoolTerrains::Reflect(FieldVisitor& v) {
    v.Field("listTypeTerrain", listTypeTerrain);
    v.Field("listSceneTerrain", listSceneTerrain);
    // Counts and positions in the lists: never negative.
    constexpr FieldRange count{0, std::numeric_limits<int>::max()};
    v.Field("totalObject", totalObject, count);
    v.Field("runTime", runTime, count);
    v.Field("mesStart", mesStart);
    v.Field("indexI", indexI, count);
    v.Field("indexJ", indexJ, count);
    v.Field("listTerrainNow", listTerrainNow);
}

void CreatePoolTerrains::DeclareMethods(MethodTable<CreatePoolTerrains>& table) {
    table.Add("CallStart", &CreatePoolTerrains::CallStart);
    table.Add("GetPercent", &CreatePoolTerrains::GetPercent);
}

void CreatePoolTerrains::Awake() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    totalObject = 0;
    for (const ListCodeTerrain& scene : listSceneTerrain) {
        totalObject += static_cast<int>(scene.listTerrain.size());
    }
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // No content at all counts as nothing left to build, so a loading bar does not hang.
    if (totalObject <= 0) return 1.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

GameObject* CreatePoolTerrains::TemplateFor(const std::string& code) const {
    for (const Ref<GameObject>& candidate : listTypeTerrain) {
        if (!candidate) continue;
        auto* information = candidate->GetComponent<TerrainInformation>();
        if (information && information->codeTerrain == code) return candidate.Get();
    }
    return nullptr;
}

std::vector<std::string> CreatePoolTerrains::MissingTemplates() const {
    std::vector<std::string> missing;
    for (const ListCodeTerrain& scene : listSceneTerrain) {
        for (const std::string& code : scene.listTerrain) {
            if (!TemplateFor(code)) missing.push_back(code);
        }
    }
    return missing;
}

void CreatePoolTerrains::FixedUpdate() {
    if (mesStart && runTime < totalObject) BuildOne();
}

void CreatePoolTerrains::BuildOne() {
    // Scenes with no codes are passed over so that an empty scene cannot stall the build.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[indexI].listTerrain.empty()) {
        listUseTerrain.push_back({});
        ++indexI;
    }
    // The position, not the count, says what is left: past the last scene the build is over
    // even when the count (which the console can set) says otherwise.
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const auto& codes = listSceneTerrain[indexI].listTerrain;
    if (indexJ >= static_cast<int>(codes.size())) indexJ = static_cast<int>(codes.size()) - 1;
    const std::string& code = codes[indexJ];
    GameObject* original = TemplateFor(code);
    GameObject* instance = nullptr;
    if (original) {
        instance = GetWorld().Instantiate(*original, &GetGameObject());
        if (auto* information = instance->GetComponent<TerrainInformation>())
            information->GetStart();
        instance->SetActive(false);
    } else {
        spdlog::error("pool: no segment template has the code {} (scene {}, position {})", code,
                      indexI, indexJ);
    }
    listTerrainNow.emplace_back(instance);
    ++runTime;
    if (++indexJ == static_cast<int>(codes.size())) {
        listUseTerrain.push_back({std::move(listTerrainNow)});
        listTerrainNow.clear();
        indexJ = 0;
        ++indexI;
    }
}
