#pragma once
// Registers the engine's own component classes by name, for data and the console.
namespace PlatformComponents {

void Register();

}  // namespace PlatformComponents
