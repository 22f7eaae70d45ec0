/*
 * Keeps assets in a map sorted by name and answers lookups from it, with null for a name not
 * found.
 */
#include "platform/content/AssetLibrary.h"

#include <spdlog/spdlog.h>

bool AssetLibrary::Add(AssetRef<Asset> asset) {
    if (!asset) return false;
    auto [place, added] = assets.try_emplace(asset->Name(), asset);
    // Adding the same asset object again changes nothing and still returns true; a different
    // object under a taken name is refused.
    if (!added && place->second != asset) {
        spdlog::error("asset \"{}\" is already in the library; the second one is ignored",
                      asset->Name());
        return false;
    }
    return true;
}

AssetRef<Asset> AssetLibrary::Find(std::string_view name) const {
    auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second;
}

std::vector<std::string> AssetLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(assets.size());
    for (const auto& [name, asset] : assets) names.push_back(name);
    return names;
}
