/*
 * Loads a content folder in one pass, gathering errors instead of stopping at the first. Files go
 * into a shared catalog, prefab references are checked for cycles, templates are built in the
 * game's world, and scenes are then built once in a throwaway world as a test. The order matters:
 * scenes can hold prefab instances, so templates must exist before scenes are checked. Scene
 * loaders are registered last, only when the error list is empty, and they share ownership of the
 * catalog.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/content/AnimationContent.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/PrefabCycles.h"
#include "platform/core/World.h"

namespace {

// Builds one scene file into the active scene; runs inside LoadSceneNow's construction scope.
void BuildScene(World& world, const ContentCatalog& catalog, const ContentFile& scene) {
    ContentErrors errors;
    ContentBuilder builder(world, catalog, errors);
    // The loop below pairs roots[i] with scene.Roots()[i], so it relies on Build returning one
    // object for each described root, in file order.
    std::vector<GameObject*> roots = builder.Build(scene, nullptr);
    builder.Finish();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (scene.Roots()[i].persistent) world.DontDestroyOnLoad(*roots[i]);
    }
    // Everything was checked at start-up; what can still fail here is a plain name whose
    // persistent object has gone since. The scene loads with that field left as it was.
    for (const std::string& line : errors.Lines()) spdlog::error("content: {}", line);
}

}  // namespace

// The catalog is shared because the scene loaders registered with the world hold it too and may
// outlive this library.
ContentLibrary::ContentLibrary(World& owner)
    : world(owner), catalog(std::make_shared<ContentCatalog>(owner)) {}

ContentLibrary::~ContentLibrary() = default;

AssetLibrary& ContentLibrary::Assets() {
    return catalog->Assets();
}

void ContentLibrary::RequireScene(std::string name) {
    requiredScenes.push_back(std::move(name));
}

std::vector<std::string> ContentLibrary::LoadAll(const std::filesystem::path& directory) {
    ContentErrors errors;
    if (loaded) {
        errors.Add(directory.string(), "/", "content is loaded once per library");
        return errors.Take();
    }
    // Set before the folder is looked at, so a call that fails on a missing folder also uses up
    // the one load.
    loaded = true;
    contentDirectory = directory;
    // With an error_code, is_directory gives false on a file system error instead of throwing, so
    // that case becomes a reported line too.
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        errors.Add(directory.string(), "/", "no content folder here");
        return errors.Take();
    }
    // Clips and controllers must be in the asset library before anything is built, because field
    // values can name them.
    AnimationContent::Load(directory, catalog->Assets(), errors);
    ReadFolder(directory, "prefabs", ContentFile::Kind::prefab, errors);
    ReadFolder(directory, "scenes", ContentFile::Kind::scene, errors);
    // Runs once all prefab files are in the catalog, since a cycle can pass through several of
    // them.
    PrefabCycles::Report(*catalog, errors);
    BuildTemplates(errors);
    CheckScenes(errors);
    // One error from any step leaves every scene unregistered, though templates already built stay
    // in the world.
    if (errors.Empty()) RegisterScenes();
    return errors.Take();
}

void ContentLibrary::ReadFolder(const std::filesystem::path& directory, const char* folder,
                                ContentFile::Kind kind, ContentErrors& errors) {
    for (const std::filesystem::path& path :
         ContentFile::JsonFilesUnder(directory, folder, errors)) {
        std::string shown = ContentFile::ShownPath(directory, path);
        if (auto file = ContentFile::Read(path, std::move(shown), kind, errors)) {
            AddFile(std::move(file), errors);
        }
    }
}

void ContentLibrary::AddFile(std::unique_ptr<ContentFile> file, ContentErrors& errors) {
    bool prefab = file->GetKind() == ContentFile::Kind::prefab;
    // Names are unique per kind, so a prefab and a scene may share one. On a duplicate the file
    // read first keeps the name and the later one is dropped.
    const ContentFile* first =
        prefab ? catalog->FindPrefabFile(file->Name()) : catalog->FindSceneFile(file->Name());
    if (first) {
        errors.Add(file->ShownPath(), "/",
                   std::string(prefab ? "a prefab" : "a scene") + " named \"" + file->Name() +
                       "\" is already in " + first->ShownPath());
        return;
    }
    if (prefab) {
        catalog->AddPrefab(std::move(file));
    } else {
        catalog->AddScene(std::move(file));
    }
}

void ContentLibrary::BuildTemplates(ContentErrors& errors) {
    World::ConstructionScope construction(world);
    GameObject* holder = world.CreateObject(holderName);
    // Switched off before anything is built under it, so no template is active in the hierarchy
    // even for a moment.
    holder->SetActive(false);
    world.DontDestroyOnLoad(*holder);
    catalog->SetHolder(holder);
    ContentBuilder builder(world, *catalog, errors);
    for (const auto& [name, file] : catalog->Prefabs()) {
        std::vector<GameObject*> roots = builder.Build(*file, holder);
        // An empty result leaves this name without a template, and the loop goes on to the other
        // prefabs.
        if (!roots.empty()) catalog->SetTemplate(name, roots.front());
    }
    // Every template exists before any field is set, so "prefab:Name" works in any order.
    builder.Finish();
}

void ContentLibrary::CheckScenes(ContentErrors& errors) {
    // A world of its own, so the check leaves nothing behind; plain names still resolve in the
    // game's world, as they will when the scene loads.
    World scratch;
    // Declared after scratch, so it is destroyed before the world it was opened on; the same holds
    // for the builder.
    World::ConstructionScope construction(scratch);
    GameObject* holder = scratch.CreateObject("[SceneCheck]");
    holder->SetActive(false);
    ContentBuilder builder(scratch, *catalog, errors);
    for (const auto& [name, file] : catalog->Scenes()) builder.Build(*file, holder);
    builder.Finish();
    // The catalog is asked, not the disk, so a required scene whose file could not be read is
    // reported here as well.
    for (const std::string& name : requiredScenes) {
        if (!catalog->FindSceneFile(name)) {
            errors.Add("scenes/" + name + ".json", "/",
                       "the game needs this scene, and there is none");
        }
    }
}

void ContentLibrary::RegisterScenes() {
    // The lambda's raw file pointer is valid only because the catalog captured beside it owns that
    // file.
    for (const auto& [name, file] : catalog->Scenes()) {
        // The builder keeps the catalog alive for as long as the world keeps the builder.
        world.RegisterScene(name, [content = catalog, scene = file.get()](World& target) {
            BuildScene(target, *content, *scene);
        });
    }
}

GameObject* ContentLibrary::Prefab(std::string_view name) const {
    return catalog->Template(name);
}

std::vector<std::string> ContentLibrary::PrefabNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : catalog->Prefabs()) names.push_back(name);
    return names;
}

std::vector<std::string> ContentLibrary::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : catalog->Scenes()) names.push_back(name);
    return names;
}

std::vector<std::string> ContentLibrary::Check(const std::filesystem::path& directory,
                                               const AssetLibrary& assets) {
    // Declared before the library, which keeps a reference to it and so must be destroyed first.
    World world;
    ContentLibrary library(world);
    library.Assets() = assets;
    return library.LoadAll(directory);
}
