#pragma once
// The loading screen: publishes the two object pools, builds the segment pool while a progress
// bar fills from colorStart to colorEnd, plays the closing transition, then opens the game scene.
// CallStart is run by the loading scene (its data calls it, at start).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

class Image;

class LoadController : public Component<LoadController> {
public:
    static constexpr const char* className = "LoadController";

    std::string nameSceneLoad = "MainGame";
    Ref<GameObject> poolTerrains;
    Ref<GameObject> poolOthers;
    Ref<Image> imgProgress;
    Color colorStart{1.0f, 0.35f, 0.2f, 1.0f};
    Color colorEnd{0.3f, 0.85f, 0.35f, 1.0f};
    Ref<GameObject> effectPanel;
    bool startOnAwake = true;  // the loading scene's data starts it at once

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<LoadController>& table);

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

protected:
    void Start() override;
};
