#pragma once
// The street under the track's segments, made in code: one merged, vertex-coloured mesh a
// segment (one draw call), centred on the segment's middle (z from -length / 2 to +length / 2)
// like the segment object itself. Three lanes at x = -5, 0 and 5 run down the middle; beside them
// each look lays its own sidewalks, props and road markings, a row of buildings, rows behind it
// and a skyline, so that a wide view reads as a city all the way into the fog.
//
// Looks, and the meshes of each (named "Street.<key>"):
//   Downtown  tram rails in asphalt, lane lines, shops and offices, towers behind
//             Downtown1, Downtown2 (a zebra crossing with lights), Downtown3 (a footbridge),
//             DowntownLong (60 long, a bus stop and a little square)
//   Harbour   railway on ballast, warehouses and silos on the left, the quay, containers,
//             cranes, water and ships on the right
//             Harbour1, Harbour2 (a container yard), HarbourLong (60 long)
//   Park      railway between grass verges, picket fences, houses with gardens, a park with a
//             pond, trees, hills and a church behind
//             Park1, Park2 (the park side), ParkLong (60 long)
//   Bonus     a golden road over the clouds
//             Bonus1, Bonus2
// The same key builds the same mesh every run.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

//
// Each street comes in two meshes: the near one ("Street.<key>": the lanes, sidewalks, props and
// the first row of buildings) and the far one ("Street.<key>.Far": the rows behind, skylines,
// hills, ships and clouds), which a segment shows as its `objectTwoSide`, the decoration the
// lowest effects level leaves out.
class StreetSegmentMeshes {
public:
    // Every street's key, in the order above.
    static const std::vector<std::string>& Codes();
    // Every mesh's key: each street's, then its ".Far" part's.
    static const std::vector<std::string>& MeshKeys();
    // How long the street of that key (or its far part) is along z; 0 for an unknown key.
    static float Length(const std::string& key);
    // The mesh of that key, named "Street.<key>"; an empty mesh for an unknown key.
    static std::shared_ptr<Mesh> Build(const std::string& key);
};
