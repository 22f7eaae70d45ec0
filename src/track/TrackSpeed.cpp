/*
 * Scales a track's own speed by two shared factors, read from Modules anew on each call.
 */
#include "track/TrackSpeed.h"

#include "state/Modules.h"

namespace TrackSpeed {

float UnitsPerSecond(float baseSpeed) {
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) {
        return 0.0f;
    }
    return baseSpeed * Modules::speedGame * Modules::speedAddMoreUse;
}

}  // namespace TrackSpeed
