#pragma once
// Console commands of the power-ups:
//   item KIND   hands the runner in play the power-up or pickup KIND (a TypeItems name: sneaker,
//               magnet, jetpack, trampoline, xpoint, hoverbike, coin, ...) as if it had picked
//               it up where it stands (RunFunctionItem with the runner's x, useBuy false); an
//               unknown kind, or no runner, is an error and changes nothing
class Console;

namespace PowerUpCommands {

void Add(Console& console);

}  // namespace PowerUpCommands
