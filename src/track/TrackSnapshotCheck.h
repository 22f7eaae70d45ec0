#pragma once
// Checks of the track's content and of the saved track position against it. Each problem is
// one line saying where and what; callers log the lines and take the fallback: an entry that
// cannot be used is left out, a saved position that no longer fits gives way to a fresh track.
#include <string>
#include <vector>

class CreatePoolTerrains;

namespace TrackSnapshotCheck {

// The segment templates: one TerrainInformation each, one template a code, alternatives that
// name codes some template has, both coin parents set, replacement groups made of pickups.
std::vector<std::string> Templates(const CreatePoolTerrains& pool);

// The sequencer's scene numbers: each must be a scene of the pool with segments; unusable
// numbers are removed. Also notes a normal list without two different scenes and scenes too
// short for `shown` segments at once.
std::vector<std::string> SceneLists(const CreatePoolTerrains& pool, std::vector<int>& normal,
                                    std::vector<int>& bonus, int shown);

// The saved position (scene, code position, z of the first segment, recorded codes) against
// the built pool; empty when it fits, else what is wrong.
std::string Snapshot(const CreatePoolTerrains& pool, const std::vector<int>& normal, int scene,
                     int position, float point, const std::string& codes);

}  // namespace TrackSnapshotCheck
