#include "app/BotCommands.h"

#include <ostream>

#include "platform/core/Console.h"
#include "runner/BotEndlessRun.h"
#include "runner/BotPlayer.h"

namespace BotCommands {

void Add(Console& console, World& world) {
    console.AddCommand("bot", [&world, &console](auto args, auto) -> std::string {
        BotPlayer& bot = BotPlayer::Of(world);
        if (args.empty()) {
            console.Out() << "bot " << (bot.Enabled() ? "on" : "off") << ", "
                          << bot.ObstaclesPassed() << " obstacles passed\n";
            return {};
        }
        if (args.size() == 1 && args[0] == "on") {
            bot.SetEnabled(true);
        } else if (args.size() == 1 && args[0] == "off") {
            bot.SetEnabled(false);
        } else if (args.size() == 1 && args[0] == "run") {
            std::string error;
            if (!BotEndlessRun::Start(world, error)) return "bot run: " + error;
            bot.SetEnabled(true);
            bot.ResetCount();
        } else if (args.size() == 1 && args[0] == "map") {
            console.Out() << bot.LaneMap().Picture();
        } else if (args.size() == 1 && args[0] == "reset") {
            bot.ResetCount();
        } else {
            return "bot takes on, off, run, map or reset";
        }
        return {};
    });
}

}  // namespace BotCommands
