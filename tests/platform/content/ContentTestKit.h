#pragma once
// What the content tests share: two small component classes that files can name, a sound-like
// asset, and writing fixture files into a test's temporary folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/World.h"

namespace ContentTestKit {

class TestSound : public Asset {
public:
    using Asset::Asset;
};

class TestPicture : public Asset {
public:
    using Asset::Asset;
};

// A component with a field of every kind the tests need, which notes what it saw on waking.
class ContentSpinner : public Component<ContentSpinner> {
public:
    static constexpr const char* className = "ContentSpinner";
    float speed = 0.0f;
    int laps = 0;
    bool clockwise = false;
    std::string label = "none";
    Color tint;
    Ref<GameObject> target;
    Ref<ContentSpinner> peer;
    std::vector<Ref<GameObject>> targets;
    Ref<GameObject> spawn;
    AssetRef<TestSound> sound;
    int awakeCount = 0;
    float speedAtAwake = -1.0f;

    void Reflect(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("laps", laps, {0, 100});
        v.Field("clockwise", clockwise);
        v.Field("label", label);
        v.Field("tint", tint);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("targets", targets);
        v.Field("spawn", spawn);
        v.Field("sound", sound);
    }

protected:
    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
    }
};

class ContentLamp : public Component<ContentLamp> {
public:
    static constexpr const char* className = "ContentLamp";
    float intensity = 1.0f;
    void Reflect(FieldVisitor& v) override { v.Field("intensity", intensity); }
};

inline void RegisterComponents() {
    ComponentRegistry::Add<ContentSpinner>();
    ComponentRegistry::Add<ContentLamp>();
}

// Writes `text` to folder/relative, making the folders on the way.
inline void WriteFile(const std::filesystem::path& folder, const std::string& relative,
                      const std::string& text) {
    std::filesystem::path path = folder / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace ContentTestKit
