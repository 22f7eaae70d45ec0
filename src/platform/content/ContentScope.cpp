/*
 * Resolves names in field values to objects and assets, and remembers enough about the lookups to
 * explain a refused value. The prefix of an object name picks the route: an id of this file, a
 * part of a prefab template, or a persistent object. Lookups are const yet write mutable state, so
 * the messages depend on call order: Forget, then the lookup, then Problem. Ids have to be added
 * before names that use them are looked up.
 */
#include "platform/content/ContentScope.h"

#include "platform/content/ContentCatalog.h"
#include "platform/core/GameObject.h"

namespace {

constexpr std::string_view prefabPrefix = "prefab:";

// "head/rest" -> {"head", "rest"}; no "/" -> {"head", ""}.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view text) {
    size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {text, {}};
    return {text.substr(0, slash), text.substr(slash + 1)};
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace

// The file name is kept as a view, so the text behind it must outlive the scope.
ContentScope::ContentScope(const ContentCatalog& owner, std::string_view fileName)
    : catalog(owner), file(fileName) {}

GameObject* ContentScope::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    if (name.starts_with('#')) {
        found = FindById(name);
    } else if (name.starts_with(prefabPrefix)) {
        found = FindTemplatePart(name);
    } else {
        found = catalog.FindPersistent(name);
        if (!found) {
            return Missing("no persistent object named " + Quoted(name) +
                           "; name an object of this file as \"#id\"");
        }
    }
    if (found) {
        lastFound.assign(name);
        lastFoundAsset = false;
    }
    return found;
}

GameObject* ContentScope::FindById(std::string_view name) const {
    // For "#door/Body/Lamp" the id is "door", the path is "Body/Lamp", and the head shown in
    // messages is the first 4 + 1 characters, "#door".
    auto [id, path] = SplitFirst(name.substr(1));
    auto found = ids.find(std::string(id));
    if (found == ids.end()) return Missing("no object has id " + Quoted(id) + " in this file");
    return Descend(found->second, name.substr(0, id.size() + 1), path);
}

GameObject* ContentScope::FindTemplatePart(std::string_view name) const {
    auto [prefab, path] = SplitFirst(name.substr(prefabPrefix.size()));
    GameObject* root = catalog.Template(prefab);
    if (!root) return Missing("no prefab named " + Quoted(prefab));
    return Descend(root, name.substr(0, prefabPrefix.size() + prefab.size()), path);
}

GameObject* ContentScope::Descend(GameObject* object, std::string_view head,
                                  std::string_view path) const {
    // Also covers a trailing slash: "#door/" gives the object itself.
    if (path.empty()) return object;
    GameObject* child = object->FindChild(path);
    if (!child) return Missing(Quoted(head) + " has no child " + Quoted(path));
    return child;
}

std::shared_ptr<const Asset> ContentScope::FindAsset(std::string_view name) const {
    auto asset = catalog.Assets().Find(name);
    if (!asset) {
        Missing("no asset named " + Quoted(name));
    } else {
        lastFound.assign(name);
        lastFoundAsset = true;
    }
    return asset;
}

GameObject* ContentScope::Missing(std::string reason) const {
    // The first reason is kept until Forget, so a later failed lookup cannot replace it.
    if (failure.empty()) failure = std::move(reason);
    return nullptr;
}

std::string ContentScope::Problem(std::string_view refusedName) const {
    if (!failure.empty()) return failure;
    // If the refused name is not the last one resolved, there is nothing to say and the result is
    // empty.
    if (lastFound.empty() || lastFound != refusedName) return {};
    return lastFoundAsset ? "asset " + Quoted(lastFound) + " is not of the kind this field holds"
                          : Quoted(lastFound) + " has no component of the type this field holds";
}

void ContentScope::Forget() const {
    // lastFoundAsset can stay as it is: it is read only when lastFound is set, and both are
    // written together.
    failure.clear();
    lastFound.clear();
}
