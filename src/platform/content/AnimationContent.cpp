/*
 * Fills the asset library from the JSON files in the clips and controllers folders. Each file is
 * read, its name is checked against the file name, and it is turned into an asset and added. Clips
 * go first because controllers look them up by name in the same library. Problems are collected in
 * the ContentErrors passed through every step, and a bad file is skipped while the rest go on
 * loading.
 */
#include "platform/content/AnimationContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClipJson.h"
#include "platform/anim/AnimatorControllerJson.h"
#include "platform/anim/OpenCloseController.h"
#include "platform/content/AssetLibrary.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/ContentFile.h"
#include "platform/core/FieldType.h"

namespace {

// Lets controller files name the clips already in the library.
class LibraryAssets : public TextContext {
public:
    // Keeps a reference, not a copy, so the library must outlive this object.
    explicit LibraryAssets(const AssetLibrary& library) : assets(library) {}
    // Only assets can be named from a controller file; a lookup of an object finds nothing.
    GameObject* FindObject(std::string_view) const override { return nullptr; }
    std::shared_ptr<const Asset> FindAsset(std::string_view name) const override {
        return assets.Find(name);
    }

private:
    const AssetLibrary& assets;
};

// One parsed document. `shown` is the path used in error messages; `stem`, the file name without
// its extension, is what a name in the document must equal.
struct AnimationFile {
    nlohmann::json document;
    std::string shown;
    std::string stem;
};

// Reads every file of one folder; the documents that parsed, with the shown path and stem.
std::vector<AnimationFile> ReadFolder(const std::filesystem::path& directory, const char* folder,
                                      ContentErrors& errors) {
    std::vector<AnimationFile> files;
    for (const std::filesystem::path& path :
         ContentFile::JsonFilesUnder(directory, folder, errors)) {
        std::string shown = ContentFile::ShownPath(directory, path);
        nlohmann::json document = ContentFile::ReadDocument(path, shown, errors);
        // A document that failed to parse is dropped here, so the later steps get valid JSON. It
        // may still be an array or a plain value, which is why they test for an object themselves.
        if (!document.is_discarded()) {
            files.push_back({std::move(document), std::move(shown), path.stem().string()});
        }
    }
    return files;
}

// Fails only for a string that differs from the stem: "door" in gate.json is an error. A document
// with no name, or whose name is not a string, passes.
bool NameMatchesFile(const AnimationFile& file, ContentErrors& errors) {
    const auto name = file.document.is_object() ? file.document.find("name") : file.document.end();
    if (name != file.document.end() && name->is_string() && *name != file.stem) {
        errors.Add(
            file.shown, "/name",
            "\"" + name->get<std::string>() + "\" is not the file's name \"" + file.stem + "\"");
        return false;
    }
    return true;
}

void AddAsset(AssetRef<Asset> asset, const AnimationFile& file, AssetLibrary& assets,
              ContentErrors& errors) {
    // A refusal by the library is reported against the file being loaded, and loading goes on.
    if (!assets.Add(std::move(asset))) {
        errors.Add(file.shown, "/name", "an asset named \"" + file.stem + "\" already exists");
    }
}

// Returns null both when the entry is missing or not a string and when no such clip is in the
// library. Each case has already added its own error, so the caller need not report it again.
AssetRef<AnimationClip> FindClip(const nlohmann::json& spec, const char* key,
                                 const AnimationFile& file, const AssetLibrary& assets,
                                 ContentErrors& errors) {
    const std::string entry = ContentErrors::Entry("/openClose", key);
    auto value = spec.find(key);
    if (value == spec.end() || !value->is_string()) {
        errors.Add(file.shown, entry, "expected the name of a clip");
        return nullptr;
    }
    auto clip = assets.Find<AnimationClip>(value->get<std::string>());
    if (!clip) errors.Add(file.shown, entry, "no clip named \"" + value->get<std::string>() + "\"");
    return clip;
}

// {"name": ..., "openClose": {"open": CLIP, "close": CLIP, "blend": SECONDS}}
AssetRef<AnimatorController> MakeOpenClose(const AnimationFile& file, const AssetLibrary& assets,
                                           ContentErrors& errors) {
    // Unknown keys are reported but do not stop the work: a file with a stray key and valid clips
    // still gives a controller.
    for (const auto& [key, value] : file.document.items()) {
        if (key != "name" && key != "openClose") {
            errors.Add(file.shown, ContentErrors::Entry("", key),
                       "unknown key; an open/close controller takes name and openClose");
        }
    }
    // The document is const here, so this lookup cannot create a missing key and requires it to
    // exist. LoadControllers calls this function only after finding it.
    const nlohmann::json& spec = file.document["openClose"];
    if (!spec.is_object()) {
        errors.Add(file.shown, "/openClose", "expected {\"open\": ..., \"close\": ...}");
        return nullptr;
    }
    for (const auto& [key, value] : spec.items()) {
        if (key != "open" && key != "close" && key != "blend") {
            errors.Add(file.shown, ContentErrors::Entry("/openClose", key),
                       "unknown key; openClose takes open, close and blend");
        }
    }
    // Both clips are looked up before either result is tested, so a file with two wrong names gets
    // both errors in one load.
    auto open = FindClip(spec, "open", file, assets, errors);
    auto close = FindClip(spec, "close", file, assets, errors);
    float blend = 0.0f;
    if (auto value = spec.find("blend"); value != spec.end()) {
        // `blend` may be left out and is then 0. A value that is not a number, or is below 0, is
        // an error that gives up the controller rather than falling back to 0.
        if (!value->is_number() || value->get<float>() < 0.0f) {
            errors.Add(file.shown, "/openClose/blend", "expected seconds (0 or more)");
            return nullptr;
        }
        blend = value->get<float>();
    }
    // Tested after `blend`, so a missing clip does not hide a bad blend time.
    if (!open || !close) return nullptr;
    return OpenCloseController::Make(file.stem, open, close, blend);
}

void LoadClips(const std::filesystem::path& directory, AssetLibrary& assets,
               ContentErrors& errors) {
    for (const AnimationFile& file : ReadFolder(directory, "clips", errors)) {
        if (!NameMatchesFile(file, errors)) continue;
        AnimationLoadError problem;
        if (auto clip = AnimationClipJson::Parse(file.document, problem)) {
            AddAsset(clip, file, assets, errors);
        } else {
            // A problem without an entry belongs to the whole document and is shown at "/".
            errors.Add(file.shown, problem.entry.empty() ? "/" : problem.entry, problem.what);
        }
    }
}

void LoadControllers(const std::filesystem::path& directory, AssetLibrary& assets,
                     ContentErrors& errors) {
    LibraryAssets clips(assets);
    for (const AnimationFile& file : ReadFolder(directory, "controllers", errors)) {
        if (!NameMatchesFile(file, errors)) continue;
        AssetRef<AnimatorController> controller;
        // The key alone picks the short form, even when its value turns out to be wrong;
        // everything else, including a document that is not an object, goes to the full controller
        // parser.
        if (file.document.is_object() && file.document.contains("openClose")) {
            controller = MakeOpenClose(file, assets, errors);
        } else {
            AnimationLoadError problem;
            controller = AnimatorControllerJson::Parse(file.document, &clips, problem);
            if (!controller) {
                errors.Add(file.shown, problem.entry.empty() ? "/" : problem.entry, problem.what);
            }
        }
        // A null controller only means there is nothing to add: the parse failure was reported
        // above, and MakeOpenClose adds errors for the input it rejects.
        if (controller) AddAsset(controller, file, assets, errors);
    }
}

}  // namespace

void AnimationContent::Load(const std::filesystem::path& directory, AssetLibrary& assets,
                            ContentErrors& errors) {
    // In the other order, an open/close controller naming a clip from this directory would fail
    // with "no clip named" unless the library already held it.
    LoadClips(directory, assets, errors);
    LoadControllers(directory, assets, errors);
}
