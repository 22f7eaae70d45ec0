#pragma once
// A world with the game's content loaded, a floor, and a copy of the runner prefab on it, playing,
// for the runner's tests: the animation, the camera that follows it and its movement.
#include <gtest/gtest.h>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "runner/HeroController.h"
#include "state/Modules.h"
#include "support/GameContent.h"

class HeroFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        Random::InitState(7);
        LoadGameContent(content);
        floor = world.CreateObject("Floor");
        floor->SetLayer(Layers::NameToLayer("RQX-Terrain"));
        floor->GetTransform().SetLocalPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        heroObject = world.Instantiate(*content.Prefab("Hero"));
        hero = heroObject->GetComponent<HeroController>();
        player = heroObject->GetComponent<ClipPlayer>();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(player, nullptr);
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override { Modules::ResetToDefaults(); }

    void RunFrames(int frames, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world.RunFrame(seconds);
    }
    // Runs frames until `done` or `seconds` have passed; the game time it took.
    template <class Done>
    float RunUntil(Done done, float seconds, float frame = 1.0f / 60.0f) {
        float elapsed = 0.0f;
        while (!done() && elapsed < seconds) {
            world.RunFrame(frame);
            elapsed += frame;
        }
        return elapsed;
    }
    // The speed the player gives the clip it plays now.
    float PlayingSpeed() {
        ClipState* state = player->GetState(player->CurrentClipName());
        return state ? state->Speed() : -1.0f;
    }

    World world;
    ContentLibrary content{world};
    GameObject* floor = nullptr;  // the street: its top at y = 0
    GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    ClipPlayer* player = nullptr;
};
