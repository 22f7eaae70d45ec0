/*
 * A test makes its segment kinds with Template, then calls Track, which turns all of them into a
 * pool and starts a sequencer on it. Codes and Zs read what that sequencer has laid out, so they
 * need Track to have run. The game state is static and outlives a test, while the world and its
 * objects are new for each one.
 */
#pragma once
// A small track for tests: segment templates made in code, a pool built from scene code lists,
// and the sequencer on a "MainCamera" object, with the game state reset around each test.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

class TrackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::ResetToDefaults();
        Modules::gameGuide = "NO";
        PlayerPrefs& prefs = world.Services().Get<PlayerPrefs>();
        // What SaveLoadData writes lands in this fixture's own store, where a test can read it
        // back.
        prefs.Bind(&store);
        SaveLoadData::UsePrefs(&prefs);
        // A fixed seed gives each test the same sequence of random draws.
        Random::InitState(7);
        templates = world.CreateObject("Templates");
        templates->SetActive(false);
    }
    void TearDown() override {
        // The preferences live in this test's world, so the static pointer must be dropped before
        // the world goes.
        SaveLoadData::UsePrefs(nullptr);
        Modules::ResetToDefaults();
    }

    TerrainInformation* Template(const std::string& code, float length = 5.0f,
                                 std::vector<std::string> alternatives = {}, int percent = 0) {
        GameObject* segment = world.CreateObject("Segment" + code, templates);
        auto* information = segment->AddComponent<TerrainInformation>();
        information->codeTerrain = code;
        information->lengthTerrain = length;
        information->listTerrainRan = std::move(alternatives);
        information->percentRan = percent;
        return information;
    }

    // Builds the pool of these scenes from the templates made so far, then the sequencer.
    TerrainController* Track(std::vector<std::vector<std::string>> scenes,
                             std::vector<int> normal = {0, 1}, std::vector<int> bonus = {}) {
        GameObject* poolObject = world.CreateObject("Pool");
        pool = poolObject->AddComponent<CreatePoolTerrains>();
        // Takes the templates in the order they were made, so one made after this call is not in
        // the pool.
        for (GameObject* segment : templates->Children())
            pool->listTypeTerrain.emplace_back(segment);
        for (auto& codes : scenes) pool->listSceneTerrain.push_back({std::move(codes)});
        Modules::poolTerrains = poolObject;
        // The pool is built over several frames; the sequencer is added only once it reports 1,
        // that is complete.
        pool->CallStart();
        while (pool->GetPercent() < 1.0f) world.RunFrame(0.02f);
        GameObject* camera = world.CreateObject("MainCamera");
        controller = camera->AddComponent<TerrainController>();
        // Set before the frame that runs Start. The numbers index scenes, so the default {0, 1}
        // needs two; a test with one scene passes {0}.
        controller->listIndexScenesNormal = std::move(normal);
        controller->listIndexScenesBonus = std::move(bonus);
        world.RunFrame(0.02f);  // its Start
        return controller;
    }

    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (const auto& segment : controller->listShowTerrain) {
            codes.push_back(segment->GetComponent<TerrainInformation>()->codeTerrain);
        }
        return codes;
    }
    // Local z of the segments in the same order as Codes, so equal indexes mean the same segment.
    std::vector<float> Zs() const {
        std::vector<float> zs;
        for (const auto& segment : controller->listShowTerrain) {
            zs.push_back(segment->GetTransform().LocalPosition().z);
        }
        return zs;
    }

    World world;
    PreferencesStore store;
    GameObject* templates = nullptr;
    CreatePoolTerrains* pool = nullptr;
    TerrainController* controller = nullptr;
};
