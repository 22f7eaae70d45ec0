#pragma once
// A loaded asset (sound clip, image, font), shared by everyone who uses it and named so data and
// the console can refer to it. Fields hold AssetRef<T>; an empty one is "none".
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

class Asset {
public:
    explicit Asset(std::string assetName) : name(std::move(assetName)) {}
    virtual ~Asset() = default;
    const std::string& Name() const { return name; }

private:
    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

// Assets print by name and are found by name among the loaded assets ("none" clears one).
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<const T>> {
    static constexpr const char* kind = "asset";
    static void ToText(const AssetRef<T>& asset, std::string& out) {
        out += asset ? asset->Name() : std::string("none");
    }
    static bool FromText(AssetRef<T>& asset, std::string_view text, const TextContext* context) {
        if (text == "none" || text.empty()) {
            asset.reset();
            return true;
        }
        auto found =
            context ? std::dynamic_pointer_cast<const T>(context->FindAsset(text)) : nullptr;
        if (!found) return false;
        asset = std::move(found);
        return true;
    }
    static void ToJson(const AssetRef<T>& asset, nlohmann::json& j) {
        j = asset ? nlohmann::json(asset->Name()) : nlohmann::json(nullptr);
    }
    static bool FromJson(AssetRef<T>& asset, const nlohmann::json& j, const TextContext* c) {
        if (j.is_null()) return FromText(asset, "none", c);
        return j.is_string() && FromText(asset, j.get<std::string>(), c);
    }
};
