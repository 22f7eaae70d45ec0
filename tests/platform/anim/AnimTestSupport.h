#pragma once
// What the animation tests share: a component that records the clip events it receives and
// takes animated colours and numbers, and a small figure to animate.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Asset.h"
#include "platform/core/FieldType.h"
#include "platform/core/World.h"

namespace animtest {

class EventLog : public Component<EventLog>, public AnimatedProperties {
public:
    static constexpr const char* className = "AnimTestEventLog";

    std::vector<std::string> calls;
    Color tint{1, 1, 1, 1};
    float fill = 0.0f;

    void Step() { calls.push_back("Step"); }
    void Mark(std::string label) { calls.push_back(label); }
    void Count(int number) { calls.push_back("Count:" + std::to_string(number)); }
    // What a dialog's "hide at the end of closing" event does.
    void HideObject() {
        calls.push_back("HideObject");
        GetGameObject().SetActive(false);
    }
    static void DeclareMethods(MethodTable<EventLog>& table) {
        table.Add("Step", &EventLog::Step);
        table.Add("Mark", &EventLog::Mark);
        table.Add("Count", &EventLog::Count);
        table.Add("HideObject", &EventLog::HideObject);
    }

    bool SetAnimatedColor(std::string_view property, const Color& value) override {
        if (property != "tint") return false;
        tint = value;
        return true;
    }
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != "fill") return false;
        fill = value;
        return true;
    }
};

// A root with a "Body" child that has an "ArmL" child, and an event log on the root.
struct Figure {
    explicit Figure(World& world, const std::string& name = "figure")
        : root(world.CreateObject(name)),
          body(world.CreateObject("Body", root)),
          arm(world.CreateObject("ArmL", body)),
          log(root->AddComponent<EventLog>()) {}

    GameObject* root;
    GameObject* body;
    GameObject* arm;
    EventLog* log;
};

// Frames of a quarter second keep every time in these tests exact in binary.
constexpr float quarter = 0.25f;

inline void RunFrames(World& world, int count, float seconds = quarter) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
}

// Loaded assets by name, as the content loader offers them to reflected fields and controller
// files.
class AssetList : public TextContext {
public:
    GameObject* FindObject(std::string_view) const override { return nullptr; }
    std::shared_ptr<const Asset> FindAsset(std::string_view name) const override {
        for (const auto& asset : assets) {
            if (asset->Name() == name) return asset;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<const Asset>> assets;
};

}  // namespace animtest
