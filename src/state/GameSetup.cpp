#include "state/GameSetup.h"

#include "platform/core/Console.h"
#include "platform/core/World.h"

namespace GameSetup {

void Register(World& world, Console& console) {
    // The game's street scene; its content arrives with the world and track work.
    world.RegisterScene(firstScene, [](World&) {});
    (void)console;
}

}  // namespace GameSetup
