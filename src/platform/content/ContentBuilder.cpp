/*
 * Turns object descriptions into world objects, then fills in their component fields from a queue.
 * Build walks each tree depth first, expanding prefabs by recursion, and queues a job wherever a
 * component has field values. Finish runs the jobs in queue order, once the ids of all files built
 * so far are in their scopes. Jobs hold bare pointers to components, scopes and the descriptions
 * inside content files, so all of these must stay alive and in place until Finish.
 */
#include "platform/content/ContentBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/ContentCatalog.h"
#include "platform/core/Mathf.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

// "a float", "an int": field kinds named in messages.
std::string WithArticle(std::string_view kind) {
    // front() may not be called on an empty text, hence the check before it.
    bool vowel =
        !kind.empty() && std::string_view("aeiou").find(kind.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(kind);
}

// Compares class descriptors by address, so a component of a derived class does not match. With
// several of the same class, the first in component order is taken.
Behaviour* FirstOfClass(const GameObject& object, const ComponentClass& type) {
    for (const auto& component : object.Components()) {
        if (&component->Class() == &type) return component.get();
    }
    return nullptr;
}

}  // namespace

ContentBuilder::ContentBuilder(World& target, const ContentCatalog& content,
                               ContentErrors& errorList)
    : world(target), catalog(content), errors(errorList) {}

ContentBuilder::~ContentBuilder() = default;

ContentScope& ContentBuilder::NewScope(std::string_view file) {
    // Scopes are held by pointer so that the references handed out, and those kept in jobs,
    // survive growth of the vector.
    scopes.push_back(std::make_unique<ContentScope>(catalog, file));
    return *scopes.back();
}

std::vector<GameObject*> ContentBuilder::Build(const ContentFile& file, GameObject* parent) {
    ContentScope& scope = NewScope(file.ShownPath());
    // A prefab that holds an instance of itself is a cycle like any other.
    bool prefab = file.GetKind() == ContentFile::Kind::prefab;
    if (prefab) expanding.push_back(file.Name());
    std::vector<GameObject*> roots;
    roots.reserve(file.Roots().size());
    for (const ObjectDescription& root : file.Roots()) {
        roots.push_back(BuildObject(root, parent, scope));
    }
    if (prefab) expanding.pop_back();
    return roots;
}

// For an instance, ExpandPrefab comes back here with the prefab's root, so the prefab's own
// components and jobs exist before the outer description is laid over them.
GameObject* ContentBuilder::BuildObject(const ObjectDescription& object, GameObject* parent,
                                        ContentScope& scope) {
    GameObject* made = object.IsInstance() ? ExpandPrefab(object, parent, scope) : nullptr;
    bool expanded = made != nullptr;
    // An instance that cannot be expanded still gets an object, so that its ids, children and
    // references are checked too.
    if (!made) made = world.CreateObject(object.name.value_or(object.prefab), parent);
    Describe(*made, object);
    // An instance's id goes into the scope of the file that places it, while ids written inside
    // the prefab stay in the expansion's own scope.
    if (!object.id.empty()) scope.AddId(object.id, *made);
    AddComponents(*made, object, scope);
    // Overrides are looked up before the instance's extra children are built, so a child path
    // finds only what the prefab made. A failed expansion skips them, since there is nothing to
    // override.
    if (expanded) AddOverrides(*made, object, scope);
    for (const ObjectDescription& child : object.children) BuildObject(child, made, scope);
    return made;
}

GameObject* ContentBuilder::ExpandPrefab(const ObjectDescription& object, GameObject* parent,
                                         const ContentScope& scope) {
    const ContentFile* prefab = catalog.FindPrefabFile(object.prefab);
    if (!prefab) {
        errors.Add(scope.File(), object.PrefabEntry(), "no prefab named " + Quoted(object.prefab));
        return nullptr;
    }
    // Cycles are reported once, by PrefabCycles, before anything is built.
    if (std::find(expanding.begin(), expanding.end(), prefab->Name()) != expanding.end()) {
        return nullptr;
    }
    if (prefab->Roots().empty()) return nullptr;
    // The stack holds only the current chain, so one prefab may stand twice side by side. If A
    // holds B and B holds A, the stack is A, B when the inner A is met; null is returned there and
    // a plain object ends the recursion.
    expanding.push_back(prefab->Name());
    GameObject* root = BuildObject(prefab->Roots().front(), parent, NewScope(prefab->ShownPath()));
    expanding.pop_back();
    return root;
}

// Only values that are present are set. On an instance, whatever the outer file leaves out keeps
// the value from the prefab's root.
void ContentBuilder::Describe(GameObject& made, const ObjectDescription& object) {
    if (object.name) made.SetName(*object.name);
    if (object.tag) made.SetTag(*object.tag);
    if (object.layer) made.SetLayer(*object.layer);
    if (object.active) made.SetActive(*object.active);
    Transform& transform = made.GetTransform();
    if (object.position) transform.SetLocalPosition(*object.position);
    if (object.rotation) transform.SetLocalRotation(Mathf::EulerToQuat(*object.rotation));
    if (object.scale) transform.SetLocalScale(*object.scale);
}

void ContentBuilder::AddComponents(GameObject& made, const ObjectDescription& object,
                                   const ContentScope& scope) {
    for (const ObjectDescription::Component& component : object.components) {
        if (!component.type) continue;
        Behaviour* added = made.AddComponent(*component.type);
        if (!component.enabled) added->SetEnabled(false);
        if (component.fields)
            jobs.push_back({added, component.fields, &scope, &component.fieldsEntry});
    }
}

void ContentBuilder::AddOverrides(GameObject& instance, const ObjectDescription& object,
                                  const ContentScope& scope) {
    for (const ObjectDescription::Override& change : object.overrides) {
        std::string owner = "prefab " + Quoted(object.prefab);
        GameObject* target = &instance;
        if (!change.childPath.empty()) {
            target = instance.FindChild(change.childPath);
            if (!target) {
                errors.Add(scope.File(), change.entry,
                           owner + " has no child " + Quoted(change.childPath));
                continue;
            }
            // For child path Body/Lamp of prefab Car, a missing component reads: "Body/Lamp" of
            // prefab "Car" has no Light component.
            owner = Quoted(change.childPath) + " of " + owner;
        }
        Behaviour* component = FirstOfClass(*target, *change.type);
        if (!component) {
            errors.Add(scope.File(), change.entry,
                       owner + " has no " + change.typeName + " component");
            continue;
        }
        // Queued behind the prefab's jobs: if the prefab sets a speed of 3 and the instance 5,
        // both are applied in turn and 5 remains.
        jobs.push_back({component, change.fields, &scope, &change.entry});
    }
}

void ContentBuilder::Finish() {
    for (const FieldJob& job : jobs) ApplyFields(job);
    jobs.clear();
}

void ContentBuilder::ApplyFields(const FieldJob& job) {
    for (const auto& [name, value] : job.fields->items()) ApplyField(job, name, value);
}

void ContentBuilder::ApplyField(const FieldJob& job, const std::string& name,
                                const nlohmann::json& value) {
    FieldRef field = Reflection::FindField(Reflection::Of(*job.component), name);
    if (!field) {
        errors.Add(job.scope->File(), ContentErrors::Entry(*job.fieldsEntry, name),
                   std::string(job.component->Class().name) + " has no field " + Quoted(name));
        return;
    }
    // One scope serves many fields, so Forget runs before each conversion and Problem is asked
    // right after a failed one, with no other field in between.
    job.scope->Forget();
    if (field.FromJson(value, job.scope)) return;
    std::string problem =
        job.scope->Problem(value.is_string() ? value.get_ref<const std::string&>() : "");
    // The scope's own explanation wins; without one, a general message is made, such as: value
    // true does not fit a float field, followed by the field's range text.
    if (problem.empty()) {
        problem = "value " + value.dump() + " does not fit " + WithArticle(field.type->kind) +
                  " field" + field.RangeText();
    }
    errors.Add(job.scope->File(), ContentErrors::Entry(*job.fieldsEntry, name), problem);
}
