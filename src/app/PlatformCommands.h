#pragma once
// Console commands of the platform services: the preferences store and the device clock.
//   prefs get KEY | prefs has KEY | prefs set KEY TEXT | prefs set-int KEY N | prefs delete KEY
//   clock set YYYY-MM-DD HH:MM:SS | clock advance SECONDS
//   key NAME (a press and a release of a physical key through the world's input queue)
//   tap X Y (a press and a release at a point of the 480x800 layout, origin lower left)
//   swipe left|right|up|down (a press mid-screen, a drag over four frames, a release)
// and the target RenderSettings (the world's fog, sky, curved world) for get/set/expect.
// Preference changes are written to the database before the next command runs.
class Console;
class PreferencesStore;
class World;

namespace PlatformCommands {

void Add(Console& console, World& world, PreferencesStore& store);

}  // namespace PlatformCommands
