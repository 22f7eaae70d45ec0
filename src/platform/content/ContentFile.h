#pragma once
// One scene or prefab file, read and checked for shape: its name (the file's stem), its path
// under the assets folder (what error lines start with), the JSON it was read from and the
// object trees described in it. A prefab file holds one tree; a scene file a list of roots.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentErrors.h"
#include "platform/content/ObjectDescription.h"

class ContentFile {
public:
    enum class Kind { scene, prefab };
    // The deepest a file may nest objects and lists ({"children": [{...}]} is two levels); a file
    // that goes deeper is a content error at the bracket that opens level maxNesting + 1.
    static constexpr int maxNesting = 64;

    // Reads `path` (shown in errors as `shownPath`). Returns nullptr when the file cannot be
    // read or is not valid JSON; shape problems are reported and the file is still returned, so
    // that what is sound in it can be checked further.
    static std::unique_ptr<ContentFile> Read(const std::filesystem::path& path,
                                             std::string shownPath, Kind kind,
                                             ContentErrors& errors);
    // The same from text in memory.
    static std::unique_ptr<ContentFile> Parse(const std::string& text, std::string shownPath,
                                              std::string name, Kind kind, ContentErrors& errors);

    // The JSON of a hand-written content file (comments allowed), or a discarded value with the
    // problem reported: unreadable, nested deeper than maxNesting, or a syntax error at its line
    // and column.
    static nlohmann::json ReadDocument(const std::filesystem::path& path,
                                       const std::string& shownPath, ContentErrors& errors);
    static nlohmann::json ParseDocument(const std::string& text, const std::string& shownPath,
                                        ContentErrors& errors);
    // Every .json file under directory/folder and its subfolders, in path order (none when the
    // folder is absent). What cannot be looked at or read there (a folder without permission, a
    // link round a loop or to nothing, a .json that is not a file) is reported under its path;
    // linked folders are not followed.
    static std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& directory,
                                                             const std::filesystem::path& folder,
                                                             ContentErrors& errors);
    // A path under `directory` as errors show it: "prefabs/track/A00.json".
    static std::string ShownPath(const std::filesystem::path& directory,
                                 const std::filesystem::path& path);

    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    Kind GetKind() const { return kind; }
    const std::string& Name() const { return name; }
    const std::string& ShownPath() const { return shownPath; }
    // A prefab's root is roots[0].
    const std::vector<ObjectDescription>& Roots() const { return roots; }

private:
    ContentFile(std::string shownPath, std::string name, Kind kind);
    static std::unique_ptr<ContentFile> Adopt(nlohmann::json document, std::string shownPath,
                                              std::string name, Kind kind, ContentErrors& errors);
    void Describe(ContentErrors& errors);
    void DescribeScene(ContentErrors& errors);

    std::string shownPath;
    std::string name;
    Kind kind;
    nlohmann::json document;  // descriptions point into it: it never moves
    std::vector<ObjectDescription> roots;
};
