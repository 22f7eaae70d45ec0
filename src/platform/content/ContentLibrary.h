#pragma once
// The game's content: every prefab and scene file under an assets folder, loaded and checked
// at start-up. LoadAll reads the animation clips and controllers (AnimationContent), then
// assets/prefabs/**/*.json and assets/scenes/**/*.json, checks all
// of it (syntax, keys, layers, component types and fields, ids and references, prefabs and
// their cycles) by building it, and returns one line per problem, "FILE: ENTRY: WHAT"; the game
// does not start when there is any. Then:
//   - each scene file is a scene of the world under its file name: World::LoadScene("MainGame")
//     builds assets/scenes/MainGame.json, its "persistent" roots surviving later loads;
//   - each prefab has a template, built once under an inactive persistent holder so that its
//     components never wake; the game copies it with World::Instantiate(*Prefab("Coin"), ...).
// Assets made in code are added to Assets() before LoadAll so that files can name them, and the
// scenes the game cannot do without are named with RequireScene.
// The file format is described in docs/content.md.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentFile.h"

class ContentCatalog;
class ContentErrors;
class GameObject;
class World;

class ContentLibrary {
public:
    // The name of the persistent, inactive object prefab templates live under.
    static constexpr const char* holderName = "[Prefabs]";

    explicit ContentLibrary(World& world);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // The assets files may name; fill before LoadAll.
    AssetLibrary& Assets();

    // A scene the game cannot run without; LoadAll reports it when no file gives it.
    void RequireScene(std::string name);

    // Loads, checks and registers everything under `directory` (once per library). Returns the
    // problems found; scenes are registered with the world only when there are none.
    std::vector<std::string> LoadAll(const std::filesystem::path& directory);

    // The folder LoadAll read (empty before): files the game opens later, such as test tracks,
    // are named relative to it.
    const std::filesystem::path& Directory() const { return contentDirectory; }

    // A prefab's template root (inactive in the hierarchy), or nullptr for an unknown name.
    GameObject* Prefab(std::string_view name) const;
    std::vector<std::string> PrefabNames() const;
    std::vector<std::string> SceneNames() const;

    // Checks a content folder without a running game: loads it into a world of its own with
    // these assets and returns the problems.
    static std::vector<std::string> Check(const std::filesystem::path& directory,
                                          const AssetLibrary& assets = {});

private:
    void ReadFolder(const std::filesystem::path& directory, const char* folder,
                    ContentFile::Kind kind, ContentErrors& errors);
    void AddFile(std::unique_ptr<ContentFile> file, ContentErrors& errors);
    void BuildTemplates(ContentErrors& errors);
    void CheckScenes(ContentErrors& errors);
    void RegisterScenes();

    World& world;
    std::shared_ptr<ContentCatalog> catalog;
    std::vector<std::string> requiredScenes;
    bool loaded = false;
    std::filesystem::path contentDirectory;
};
