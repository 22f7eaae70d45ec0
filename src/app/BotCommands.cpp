/*
 * Ties the console to the bot through a single command, `bot`, which picks its action from the
 * first word and the number of arguments. No state is kept here: switch, count and map belong to
 * the BotPlayer looked up from the world.
 */
#include "app/BotCommands.h"

#include <ostream>

#include "platform/core/Console.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Random.h"
#include "runner/BotEndlessRun.h"
#include "runner/BotPlayer.h"

namespace BotCommands {

void Add(Console& console, World& world) {
    // The handler holds references, so the world must still exist whenever the command runs. It
    // returns text only for misuse or failure; results are printed.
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
        } else if (!args.empty() && args.size() <= 2 && args[0] == "run") {
            // A seed makes the run's draws (its track, its alternatives) those of that seed.
            int seed = 0;
            if (args.size() == 2 && !FieldText::ParseInt(args[1], seed)) {
                return "bot run takes a whole number as its seed";
            }
            if (args.size() == 2) Random::InitState(seed);
            std::string error;
            if (!BotEndlessRun::Start(world, error)) return "bot run: " + error;
            // Reached only after a successful start: a failed one returns before the switch and
            // count are touched here, though a given seed has already been applied.
            bot.SetEnabled(true);
            bot.ResetCount();
        } else if (args.size() == 1 && args[0] == "map") {
            console.Out() << bot.LaneMap().Picture();
        } else if (args.size() == 1 && args[0] == "reset") {
            bot.ResetCount();
        } else {
            return "bot takes on, off, run [SEED], map or reset";
        }
        return {};
    });
}

}  // namespace BotCommands
