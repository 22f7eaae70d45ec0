#pragma once
// How fast the track slides toward the runner. One function, so that whatever lays out the track
// (a test track now, the endless sequencer later) reads the same speed.
namespace TrackSpeed {

// Units a second toward -z for a track's own speed factor: baseSpeed x Modules::speedGame x
// Modules::speedAddMoreUse while a run is under way (`play` or `bonusEffect`), 0 otherwise (the
// menu, a crash, a pause).
float UnitsPerSecond(float baseSpeed);

}  // namespace TrackSpeed
