#pragma once
// Lays out a fixed test track from a small JSON file (comments allowed):
//
//     {"speed": 10,
//      "obstacles": [{"prefab": "BarrierLow", "lane": 0, "z": 20},
//                    {"prefab": "TrainCar", "lane": -1, "z": 45, "y": 0, "name": "Car"}]}
//
// `speed` (the speed factor of TrackSpeed, at least 0; default 10); each obstacle names an obstacle
// prefab, a lane (-1, 0 or 1; x = lane * 5), a distance ahead z (> 0) and optionally a height
// y (default 0) and an object name (default the prefab's). The obstacles are copies of the
// prefabs under one root object "TestTrack" of the active scene, which carries the TestTrack
// component that slides it. A file is checked whole before anything is made.
#include <filesystem>
#include <string>

class World;
class ContentLibrary;
class GameObject;

class TestTrackLoader {
public:
    TestTrackLoader(World& world, const ContentLibrary& content);

    // The new track's root, replacing a test track laid out before; nullptr with `error` set
    // ("FILE: ENTRY: WHAT", ENTRY a JSON pointer) when the file is unreadable or wrong.
    GameObject* Load(const std::filesystem::path& file, std::string& error);

private:
    World& world;
    const ContentLibrary& content;
};
