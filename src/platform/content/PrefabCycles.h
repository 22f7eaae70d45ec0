#pragma once
// Finds prefabs that contain themselves, directly or through other prefabs, before anything
// is built: each cycle is reported once, at the instance that closes it, as
// "prefab cycle A -> B -> A".
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentErrors.h"

class ContentCatalog;
class ContentFile;
struct ObjectDescription;

class PrefabCycles {
public:
    static void Report(const ContentCatalog& catalog, ContentErrors& errors);

private:
    enum class Mark { unseen, open, done };
    struct Use {
        std::string_view prefab;
        const std::string* entry;
    };

    PrefabCycles(const ContentCatalog& catalog, ContentErrors& errors);
    void Visit(const ContentFile& file);
    static void CollectUses(const ObjectDescription& object, std::vector<Use>& uses);
    Mark& MarkOf(std::string_view prefab);

    const ContentCatalog& catalog;
    ContentErrors& errors;
    std::vector<std::pair<std::string_view, Mark>> marks;
    std::vector<std::string_view> path;  // the prefabs open right now, outermost first
};
