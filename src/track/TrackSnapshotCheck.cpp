/*
 * Compares a terrain pool, the lists of scene numbers and a saved track position with one another,
 * and words each mismatch as text instead of stopping. Templates and SceneLists carry on past a
 * problem and gather a line for each, while Snapshot returns at the first one. The order of calls
 * matters: SceneLists strips unusable numbers from the lists it is given, and Snapshot must get
 * that stripped normal list with the same pool. Nothing is kept between calls, and the pool is
 * only read.
 */
#include "track/TrackSnapshotCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "track/BarrierController.h"
#include "track/CreatePoolTerrains.h"
#include "track/ItemInformation.h"
#include "track/TerrainInformation.h"

namespace TrackSnapshotCheck {

namespace {

// Farther than any track lays its first segment; a saved point beyond it is damage.
constexpr float farthestPoint = 10000.0f;

// Null when the scene number is negative or past the end; otherwise a pointer into the pool
// itself, good only while the pool's scene list stays unchanged.
const std::vector<std::string>* SceneCodes(const CreatePoolTerrains& pool, int scene) {
    if (scene < 0 || scene >= static_cast<int>(pool.listSceneTerrain.size())) return nullptr;
    return &pool.listSceneTerrain[scene].listTerrain;
}

bool HasCode(const std::vector<std::string>& codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A replacement that is neither a barrier nor a pickup is a group: every child must be a pickup.
void CheckReplacement(const GameObject* owner, const GameObject* replacement,
                      const GameObject& segment, std::vector<std::string>& lines) {
    // No replacement at all is fine, and one that is itself a barrier or a pickup is accepted
    // without a look at its children.
    if (!replacement || replacement->GetComponent<BarrierController>() ||
        replacement->GetComponent<ItemInformation>()) {
        return;
    }
    // Only direct children are looked at; a pickup nested deeper does not make its parent count as
    // one.
    for (const GameObject* child : replacement->Children()) {
        if (child->GetComponent<ItemInformation>()) continue;
        lines.push_back(
            fmt::format("{}: {}'s replacement {} holds {}, which is no pickup "
                        "(ItemInformation); it shows without being set up",
                        segment.Name(), owner->Name(), replacement->Name(), child->Name()));
    }
}

void CheckContent(const GameObject& segment, const TerrainInformation& information,
                  std::vector<std::string>& lines) {
    if (!information.coinDisplays || !information.coinInsteads) {
        lines.push_back(
            fmt::format("{} (code {}): coinDisplays or coinInsteads is not set; the "
                        "segment carries no coins there",
                        segment.Name(), information.codeTerrain));
    }
    // Barriers and pickups are gathered from the whole segment, so one without a replacement comes
    // up too and passes through CheckReplacement's null case.
    std::vector<BarrierController*> barriers;
    segment.GetComponentsInChildren(barriers, true);
    for (const BarrierController* barrier : barriers) {
        CheckReplacement(&barrier->GetGameObject(), barrier->objectOther.Get(), segment, lines);
    }
    std::vector<ItemInformation*> items;
    segment.GetComponentsInChildren(items, true);
    for (const ItemInformation* item : items) {
        CheckReplacement(&item->GetGameObject(), item->objectOther.Get(), segment, lines);
    }
}

}  // namespace

std::vector<std::string> Templates(const CreatePoolTerrains& pool) {
    std::vector<std::string> lines;
    // Filled completely before the second loop starts, because an alternative may name the code of
    // a template that comes later in the list.
    std::set<std::string, std::less<>> codes;
    for (size_t i = 0; i < pool.listTypeTerrain.size(); ++i) {
        const GameObject* segment = pool.listTypeTerrain[i].Get();
        auto* information = segment ? segment->GetComponent<TerrainInformation>() : nullptr;
        if (!information) {
            lines.push_back(fmt::format("listTypeTerrain[{}] ({}): no TerrainInformation", i,
                                        segment ? segment->Name() : "none"));
            continue;
        }
        // A failed insert means the code is taken. The later template is still checked in the
        // second loop, since its own content can be wrong too.
        if (!codes.insert(information->codeTerrain).second) {
            lines.push_back(
                fmt::format("listTypeTerrain[{}] ({}): code {} is already taken by an "
                            "earlier template, which is used",
                            i, segment->Name(), information->codeTerrain));
        }
    }
    for (size_t i = 0; i < pool.listTypeTerrain.size(); ++i) {
        const GameObject* segment = pool.listTypeTerrain[i].Get();
        auto* information = segment ? segment->GetComponent<TerrainInformation>() : nullptr;
        // Already reported by the first loop.
        if (!information) continue;
        CheckContent(*segment, *information, lines);
        for (size_t a = 0; a < information->listTerrainRan.size(); ++a) {
            const std::string& alternative = information->listTerrainRan[a];
            if (codes.count(alternative)) continue;
            lines.push_back(
                fmt::format("{} (code {}): listTerrainRan[{}] names code \"{}\", which "
                            "no template has; the segment keeps its own code there",
                            segment->Name(), information->codeTerrain, a, alternative));
        }
    }
    return lines;
}

std::vector<std::string> SceneLists(const CreatePoolTerrains& pool, std::vector<int>& normal,
                                    std::vector<int>& bonus, int shown) {
    std::vector<std::string> lines;
    int scenes = static_cast<int>(pool.listSceneTerrain.size());
    // Filters one list in place, keeping order and duplicates. The list is replaced only after the
    // loop, so the index in a message is the entry's place in the list as it was passed in.
    auto keepUsable = [&](std::vector<int>& list, const char* field) {
        std::vector<int> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::vector<std::string>* codes = SceneCodes(pool, list[i]);
            if (!codes) {
                lines.push_back(
                    fmt::format("{}[{}]: scene {} does not exist (the pool has {}); "
                                "left out",
                                field, i, list[i], scenes));
            } else if (codes->empty()) {
                lines.push_back(
                    fmt::format("{}[{}]: scene {} has no segments; left out", field, i, list[i]));
            } else {
                kept.push_back(list[i]);
                // A short scene is reported but stays in the list. With `shown` at 5, a scene of 5
                // segments gets a line and one of 6 does not.
                if (static_cast<int>(codes->size()) <= shown) {
                    lines.push_back(
                        fmt::format("{}[{}]: scene {} has {} segments, not more than "
                                    "the {} laid out at once; it repeats with gaps",
                                    field, i, list[i], codes->size(), shown));
                }
            }
        }
        list = std::move(kept);
    };
    keepUsable(normal, "listIndexScenesNormal");
    keepUsable(bonus, "listIndexScenesBonus");
    // Looks for a scene that differs from the first, as the count alone proves nothing: {3, 3} has
    // two usable entries but one scene. An empty list gives false without front() being called.
    bool twoScenes = std::any_of(normal.begin(), normal.end(),
                                 [&](int scene) { return scene != normal.front(); });
    if (!twoScenes) {
        lines.push_back(
            fmt::format("listIndexScenesNormal: {} usable scene(s), fewer than the two "
                        "different ones a change of scene needs; it keeps the scene",
                        normal.size()));
    }
    return lines;
}

std::string Snapshot(const CreatePoolTerrains& pool, const std::vector<int>& normal, int scene,
                     int position, float point, const std::string& codes) {
    if (std::find(normal.begin(), normal.end(), scene) == normal.end()) {
        return fmt::format("scene {} is not a scene of normal running", scene);
    }
    // The dereference relies on the membership test above: a number left in `normal` by SceneLists
    // has a non-null, non-empty code list in this pool. With an unfiltered list this could be a
    // null pointer.
    const std::vector<std::string>& sceneCodes = *SceneCodes(pool, scene);
    if (position < 0 || position >= static_cast<int>(sceneCodes.size())) {
        return fmt::format("segment {} is outside scene {}'s {} segments", position, scene,
                           sceneCodes.size());
    }
    // The finite test is needed for NaN, which compares false with everything and would slip past
    // the distance test. Exactly 10000 either way still passes.
    if (!std::isfinite(point) || std::abs(point) > farthestPoint) {
        return fmt::format("track point {} is out of reach", point);
    }
    // No recorded codes is a valid snapshot; without this return the loop would refuse it as an
    // empty entry 0.
    if (codes.empty()) return {};
    size_t start = 0;
    for (int entry = 0;; ++entry) {
        size_t cut = codes.find(';', start);
        // For the last entry `cut` is npos, and substr clamps the huge length to the rest of the
        // string. "A;B" gives A, then B, and ends; "A;" leaves an empty entry 1 after the
        // separator and is refused.
        std::string_view code = std::string_view(codes).substr(start, cut - start);
        if (code.empty()) return fmt::format("code list entry {} is empty", entry);
        if (!HasCode(sceneCodes, code)) {
            return fmt::format("code list entry {} \"{}\" is not a code of scene {}", entry, code,
                               scene);
        }
        if (cut == std::string::npos) return {};
        start = cut + 1;
    }
}

}  // namespace TrackSnapshotCheck
