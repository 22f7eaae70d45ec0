#pragma once
// Builds the segment pool before play: every track scene's code list becomes one inactive
// instance per position, one instance per physics step, so a loading bar can follow. The pool
// object survives scene loads and owns the instances for the whole game.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "track/ListCodeTerrain.h"

class CreatePoolTerrains : public Component<CreatePoolTerrains> {
public:
    static constexpr const char* className = "CreatePoolTerrains";

    std::vector<Ref<GameObject>> listTypeTerrain;
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<Ref<GameObject>> listTerrainNow;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<CreatePoolTerrains>& table);

    void CallStart();
    float GetPercent() const;
    // Codes of the scenes that have no template; empty when the content is complete.
    std::vector<std::string> MissingTemplates() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    GameObject* TemplateFor(const std::string& code) const;
    void BuildOne();
};
