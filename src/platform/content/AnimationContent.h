#pragma once
// The animation files of the content folder, loaded into the asset library before any scene or
// prefab, so that an Animator's `controller` or a ClipPlayer's clips can name them:
//
//     assets/clips/**/NAME.json        one clip each (the format of AnimationClipJson)
//     assets/controllers/**/NAME.json  one animator controller each (AnimatorControllerJson), or
//                                      the standard open/close dialog controller made from two
//                                      clips: {"name": "PanelOpenClose",
//                                              "openClose": {"open": "PanelOpen",
//                                                            "close": "PanelClose",
//                                                            "blend": 0.05}}
//
// Every clip loads before any controller, so a controller names clips of any file. The asset is
// named by the file's "name", which must be the file's own name, so a reader can find the file of
// an asset. Problems are content errors ("FILE: ENTRY: WHAT") like those of scenes and prefabs.
#include <filesystem>

class AssetLibrary;
class ContentErrors;

class AnimationContent {
public:
    static void Load(const std::filesystem::path& directory, AssetLibrary& assets,
                     ContentErrors& errors);
};
