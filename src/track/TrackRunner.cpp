#include "track/TrackRunner.h"

#include "platform/core/GameObject.h"
#include "state/Modules.h"

namespace TrackRunner {

glm::vec3 Position() {
    GameObject* runner = Modules::mainCharacter.Get();
    return runner ? runner->GetTransform().Position() : glm::vec3(0.0f);
}

float GroundHeight() {
    // The runner's feet: it stands on the ground whenever a run can end (a crash, a stop).
    return Position().y;
}

}  // namespace TrackRunner
