#include "track/TrackCommands.h"

#include "platform/core/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "track/TerrainController.h"
#include "track/TestTrackLoader.h"

namespace TrackCommands {

namespace {

// A test track stands in for the endless one: the laid-out segments go out of the way and the
// sequencer stops, so only the test course's obstacles meet the runner; a plain static floor
// (made once) holds the runner up where the street was.
void SetEndlessTrackAside(World& world) {
    if (!world.FindObject("TestFloor")) {
        GameObject* floor = world.CreateObject("TestFloor");
        floor->SetLayer(Layers::NameToLayer("RQX-Terrain"));
        floor->GetTransform().SetPosition({0.0f, -0.5f, 100.0f});
        floor->AddComponent<BoxCollider>()->size = {16.0f, 1.0f, 400.0f};
    }
    GameObject* camera = world.FindObject("MainCamera");
    auto* track = camera ? camera->GetComponent<TerrainController>() : nullptr;
    if (!track) return;
    for (const Ref<GameObject>& segment : track->listShowTerrain) {
        if (GameObject* laid = segment.Get()) laid->SetActive(false);
    }
    track->SetEnabled(false);
}

}  // namespace

void Add(Console& console, World& world, const ContentLibrary& content) {
    console.AddCommand("track", [&world, &content](auto args, auto) -> std::string {
        if (args.size() != 2 || args[0] != "test") return "track takes test FILE";
        std::string error;
        if (!TestTrackLoader(world, content).Load(args[1], error)) return "track test: " + error;
        SetEndlessTrackAside(world);
        return {};
    });
}

}  // namespace TrackCommands
