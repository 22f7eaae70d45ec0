/*
 * Searches the graph of prefab uses depth first and adds an error for each use that leads back to
 * a prefab still being visited. Report starts a search at each prefab not reached by an earlier
 * one. Visit gathers a file's uses, recurses into the unseen ones and keeps the open names in
 * path, from which the message is built.
 */
#include "platform/content/PrefabCycles.h"

#include <algorithm>

#include "platform/content/ContentCatalog.h"

PrefabCycles::PrefabCycles(const ContentCatalog& content, ContentErrors& errorList)
    : catalog(content), errors(errorList) {
    for (const auto& [name, file] : catalog.Prefabs()) marks.emplace_back(name, Mark::unseen);
}

void PrefabCycles::Report(const ContentCatalog& catalog, ContentErrors& errors) {
    PrefabCycles search(catalog, errors);
    for (const auto& [name, file] : catalog.Prefabs()) {
        if (search.MarkOf(name) == Mark::unseen) search.Visit(*file);
    }
}

// The name must be one the constructor took from the catalog, as the search result is used without
// a test for a miss.
PrefabCycles::Mark& PrefabCycles::MarkOf(std::string_view prefab) {
    // Prefab names arrive sorted from the catalog's map.
    auto found =
        std::lower_bound(marks.begin(), marks.end(), prefab,
                         [](const auto& mark, std::string_view name) { return mark.first < name; });
    return found->second;
}

void PrefabCycles::CollectUses(const ObjectDescription& object, std::vector<Use>& uses) {
    if (object.IsInstance()) uses.push_back({object.prefab, &object.entry});
    for (const ObjectDescription& child : object.children) CollectUses(child, uses);
}

void PrefabCycles::Visit(const ContentFile& file) {
    MarkOf(file.Name()) = Mark::open;
    path.push_back(file.Name());
    std::vector<Use> uses;
    for (const ObjectDescription& root : file.Roots()) CollectUses(root, uses);
    for (const Use& use : uses) {
        const ContentFile* used = catalog.FindPrefabFile(use.prefab);
        if (!used) continue;  // an unknown prefab is the builder's to report
        Mark mark = MarkOf(used->Name());
        if (mark == Mark::unseen) {
            Visit(*used);
        } else if (mark == Mark::open) {
            std::string cycle = "prefab cycle";
            // Only the part of path from the repeated prefab on belongs to the cycle: with A, B, C
            // open and C using B, the text is "prefab cycle B -> C -> B".
            auto start = std::find(path.begin(), path.end(), used->Name());
            for (auto step = start; step != path.end(); ++step)
                cycle.append(" ").append(*step).append(" ->");
            cycle.append(" ").append(used->Name());
            errors.Add(file.ShownPath(), ContentErrors::Entry(*use.entry, "prefab"), cycle);
        }
    }
    path.pop_back();
    // A done prefab is not searched again, and two prefabs sharing a third make no cycle.
    MarkOf(file.Name()) = Mark::done;
}
