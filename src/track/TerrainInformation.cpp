#include "track/TerrainInformation.h"

#include <limits>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "track/BarrierController.h"
#include "track/ContentStart.h"
#include "track/ItemInformation.h"

void TerrainInformation::Reflect(FieldVisitor& v) {
    v.Field("codeTerrain", codeTerrain);
    v.Field("lengthTerrain", lengthTerrain, FieldRange{0.001, 100000});
    v.Field("listTerrainRan", listTerrainRan);
    v.Field("percentRan", percentRan, FieldRange{0, 100});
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
    constexpr FieldRange count{0, std::numeric_limits<int>::max()};
    v.Field("runReset", runReset, count);
    v.Field("typeReset", typeReset, FieldRange{0, 1});
    v.Field("startReset", startReset);
    v.Field("handelPerTime", handelPerTime, count);
}

void TerrainInformation::DeclareMethods(MethodTable<TerrainInformation>& table) {
    table.Add("GetStart", &TerrainInformation::GetStart);
    table.Add("Restart", &TerrainInformation::Restart);
}

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();
    auto addChildren = [](const GameObject* parent, std::vector<Ref<GameObject>>& into) {
        if (!parent) return;
        for (GameObject* child : parent->Children()) into.emplace_back(child);
    };
    auto addGrandchildren = [&](const GameObject* parent, std::vector<Ref<GameObject>>& into) {
        if (!parent) return;
        for (GameObject* group : parent->Children()) addChildren(group, into);
    };
    addChildren(containDisplays.Get(), listDisplays);
    addChildren(containInsteads.Get(), listInsteads);
    addGrandchildren(coinDisplays.Get(), listDisplays);
    addGrandchildren(coinInsteads.Get(), listInsteads);
    for (const Ref<GameObject>& entry : listObjectChilds) {
        GameObject* object = entry.Get();
        if (!object) continue;
        if (object->GetComponent<BarrierController>() || object->GetComponent<ItemInformation>()) {
            listDisplays.emplace_back(object);
        } else {
            addChildren(object, listDisplays);
        }
    }
    for (const Ref<GameObject>& display : listDisplays) {
        listOriginPointDisplays.push_back(display->GetTransform().LocalPosition());
    }
    for (const Ref<GameObject>& instead : listInsteads) {
        listOriginPointInsteads.push_back(instead->GetTransform().LocalPosition());
    }
}

void TerrainInformation::Restart(bool handleSafe) {
    if (GameObject* decoration = objectTwoSide.Get()) {
        decoration->SetActive(Modules::reducedEffect != 2);
    }
    if (handleSafe) {
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    startReset = false;
    for (int i = 0; i < static_cast<int>(listInsteads.size()); ++i) ResetInstead(i);
    for (int i = 0; i < static_cast<int>(listDisplays.size()); ++i) ResetDisplay(i);
}

void TerrainInformation::ResetInstead(int index) {
    GameObject* object = listInsteads[index].Get();
    if (!object) return;
    if (index < static_cast<int>(listOriginPointInsteads.size())) {
        object->GetTransform().SetLocalPosition(listOriginPointInsteads[index]);
    }
    object->SetActive(false);
}

void TerrainInformation::ResetDisplay(int index) {
    GameObject* object = listDisplays[index].Get();
    if (!object) return;
    if (index < static_cast<int>(listOriginPointDisplays.size())) {
        object->GetTransform().SetLocalPosition(listOriginPointDisplays[index]);
    }
    object->SetActive(true);
    ContentStart::Start(*object);
}

void TerrainInformation::Update() {
    if (!startReset || handelPerTime <= 0) return;
    for (int step = 0; step < handelPerTime; ++step) {
        if (!ResetStep()) return;
    }
}

bool TerrainInformation::ResetStep() {
    if (typeReset == 0) {
        if (runReset >= static_cast<int>(listInsteads.size())) {
            // The change of phase takes a step of its own.
            runReset = 0;
            typeReset = 1;
            return true;
        }
        ResetInstead(runReset++);
        return true;
    }
    if (runReset < static_cast<int>(listDisplays.size())) ResetDisplay(runReset++);
    if (runReset >= static_cast<int>(listDisplays.size())) {
        runReset = 0;
        typeReset = 0;
        startReset = false;
        return false;
    }
    return true;
}
