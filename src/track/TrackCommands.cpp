#include "track/TrackCommands.h"

#include "platform/core/Console.h"
#include "track/TestTrackLoader.h"

namespace TrackCommands {

void Add(Console& console, World& world, const ContentLibrary& content) {
    console.AddCommand("track", [&world, &content](auto args, auto) -> std::string {
        if (args.size() != 2 || args[0] != "test") return "track takes test FILE";
        std::string error;
        if (!TestTrackLoader(world, content).Load(args[1], error)) return "track test: " + error;
        return {};
    });
}

}  // namespace TrackCommands
