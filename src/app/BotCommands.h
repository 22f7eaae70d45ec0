#pragma once
// Console commands of the bot player:
//   bot on | bot off   lets the bot drive the runner in every run, or hands it back
//   bot                prints whether it drives and how many obstacles it got past
//   bot run            starts a run on the endless track with the bot driving (BotEndlessRun)
//   bot map            prints the lanes ahead as the bot saw them last (BotLaneMap::Picture)
//   bot reset          sets that count to 0
class Console;
class World;

namespace BotCommands {

void Add(Console& console, World& world);

}  // namespace BotCommands
