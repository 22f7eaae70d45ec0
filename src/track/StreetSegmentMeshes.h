#pragma once
// The street segments of the placeholder city, made in code: three railway lanes at x = -5, 0
// and 5 between curbs and sidewalks, with a row of buildings on each side. Each segment is one
// merged, vertex-coloured mesh (one draw call), from z = 0 to its length, built the same way
// every run for the same code.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

class StreetSegmentMeshes {
public:
    static constexpr float segmentLength = 20.0f;

    // The codes of the placeholder street, in the order the street lays them.
    static const std::vector<std::string>& Codes();
    // The segment of that code, named "Street.<code>".
    static std::shared_ptr<Mesh> Build(const std::string& code);
};
