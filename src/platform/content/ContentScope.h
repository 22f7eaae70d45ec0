#pragma once
// How the names written in one built copy of a content file resolve, as field values see them:
//   "#id"             the object of this file with that id
//   "#id/Child/Path"  a descendant of it, such as a part of a prefab instance
//   "prefab:Name"     the template of a prefab ("prefab:Name/Child" a part of it)
//   "none" or null    no object
//   any other name    a persistent object of the world with that name (made in code)
// Assets resolve by name in the catalog's asset library. When a lookup fails the scope keeps
// why, so the loader can say more than "cannot take this value".
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/FieldType.h"

class ContentCatalog;
class GameObject;

class ContentScope : public TextContext {
public:
    ContentScope(const ContentCatalog& catalog, std::string_view file);

    std::string_view File() const { return file; }
    void AddId(const std::string& id, GameObject& object) { ids[id] = &object; }

    GameObject* FindObject(std::string_view name) const override;
    std::shared_ptr<const Asset> FindAsset(std::string_view name) const override;

    // What went wrong in the lookups since the last Forget: a failed lookup's reason, or, when
    // the refused value is the one name that did resolve, that it resolved to the wrong kind
    // (an object without the component the field holds, an asset of another type).
    std::string Problem(std::string_view refusedName) const;
    void Forget() const;

private:
    GameObject* FindById(std::string_view name) const;
    GameObject* FindTemplatePart(std::string_view name) const;
    GameObject* Descend(GameObject* object, std::string_view head, std::string_view path) const;
    GameObject* Missing(std::string reason) const;

    const ContentCatalog& catalog;
    std::string_view file;
    std::unordered_map<std::string, GameObject*> ids;
    mutable std::string failure;
    mutable std::string lastFound;  // the last name that did resolve, for wrong-kind messages
    mutable bool lastFoundAsset = false;
};
