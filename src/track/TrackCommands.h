#pragma once
// Console commands of the track:
//   track test FILE   lays out the fixed test track of FILE in front of the runner and starts
//                     it sliding (see TestTrackLoader for the file); a bad file is an error
class Console;
class World;
class ContentLibrary;

namespace TrackCommands {

// `content` gives the obstacle prefabs and must outlive the console.
void Add(Console& console, World& world, const ContentLibrary& content);

}  // namespace TrackCommands
