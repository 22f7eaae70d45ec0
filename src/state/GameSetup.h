#pragma once
// Everything the game adds to the engine at start-up: its component classes, the assets it
// makes in code, and its console targets. Its scenes come from the content files.
class World;
class Console;
class AssetLibrary;

namespace GameSetup {

// The scene the game opens with: the loading screen, which opens "MainGame".
inline constexpr const char* firstScene = "Loading";

// The engine settings of the game: its layer names and the 480x800 reference size its screens
// are laid out on. Before any content is loaded; again is harmless.
void ConfigureEngine();
// The game's collision matrix in the world's physics: the runner's layer meets every layer, the
// track's layers (barriers, terrain, night, items, the chaser, effects) never meet each other.
// Only the runner listens for contacts, and a street full of coins would otherwise test each coin
// against its neighbours and the ground under it every step.
void ConfigurePhysics(World& world);
// Every component class of the game, by name.
void RegisterComponents();
// Meshes and materials the game makes in code, under the names content files use.
void RegisterAssets(AssetLibrary& assets);
// Engine settings, the physics matrix, components, the world's preferences for saved values, the
// save key, build settings and the Modules console target.
void Register(World& world, Console& console);

}  // namespace GameSetup
