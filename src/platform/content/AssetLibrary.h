#pragma once
// The assets content can name: sounds, images, meshes, clips, each under its own name. Whoever
// loads or makes an asset (a synthesised sound, a generated mesh) adds it here before content
// loads; scene and prefab files then refer to it by that name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"

class AssetLibrary {
public:
    // Adds an asset under its own name. A name is given once: a second asset of the same name is
    // refused (false, and a log line), so two makers cannot silently replace each other.
    bool Add(AssetRef<Asset> asset);
    // The asset of that name, or nullptr.
    AssetRef<Asset> Find(std::string_view name) const;
    // The asset of that name when it is a T, or nullptr.
    template <class T>
    AssetRef<T> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<const T>(Find(name));
    }
    size_t Count() const { return assets.size(); }
    // Every name, in alphabetical order.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, AssetRef<Asset>, std::less<>> assets;
};
