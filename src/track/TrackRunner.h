#pragma once
// Where the runner is, for the track's content: the world position of Modules::mainCharacter,
// or the origin (where the runner always stands along the track) when there is none yet.
#include <glm/vec3.hpp>

namespace TrackRunner {

glm::vec3 Position();
// Height of the running surface under the runner, for the menu to stand it there next time.
float GroundHeight();

}  // namespace TrackRunner
