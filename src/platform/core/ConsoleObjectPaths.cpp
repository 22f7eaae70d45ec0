// The console's object paths: "@NAME.FIELD" reaches an object's placement and active flag,
// "@NAME/COMPONENT.FIELD" and "@NAME/COMPONENT.METHOD" a component on it, for get, set, expect
// and call. Paths that do not start with "@" go to the commands as they were.
#include <cmath>
#include <optional>
#include <ostream>

#include "platform/core/ComponentClass.h"
#include "platform/core/Console.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

// "@Crate/Rigidbody.mass" -> ("Crate", "Rigidbody", "mass"). The member is after the last dot
// and the component after the last slash (neither has either), so an object's name may hold
// dots.
struct ObjectPath {
    std::string object;
    std::string component;  // empty: the object itself
    std::string member;
};

std::string ParsePath(std::string_view text, ObjectPath& path) {
    std::string problem =
        "expected @NAME.FIELD or @NAME/COMPONENT.FIELD, got '" + std::string(text) + "'";
    std::string_view body = text.substr(1);
    size_t dot = body.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == body.size()) return problem;
    std::string_view head = body.substr(0, dot);
    path.member = body.substr(dot + 1);
    size_t slash = head.rfind('/');
    if (slash == std::string_view::npos) {
        path.object = head;
        return {};
    }
    if (slash == 0 || slash + 1 == head.size()) return problem;
    path.object = head.substr(0, slash);
    path.component = head.substr(slash + 1);
    return {};
}

// Degrees turned back from a quaternion carry float noise (89.99999): a ten-thousandth of a
// degree is shown as what it is.
glm::vec3 TidyDegrees(glm::vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        float rounded = std::round(degrees[i] * 1e4f) / 1e4f + 0.0f;  // + 0: no "-0"
        degrees[i] = rounded >= 360.0f ? rounded - 360.0f : rounded;
    }
    return degrees;
}

// An object's own fields, as copies the console reads and writes, put back with Apply: world
// position, local position, world rotation in Euler degrees, local scale and its own active flag.
struct ObjectFields {
    glm::vec3 position, localPosition, rotation, scale;
    bool active;

    explicit ObjectFields(const GameObject& object)
        : position(object.GetTransform().Position()),
          localPosition(object.GetTransform().LocalPosition()),
          rotation(TidyDegrees(object.GetTransform().EulerAngles())),
          scale(object.GetTransform().LocalScale()),
          active(object.ActiveSelf()) {}

    void Reflect(FieldVisitor& v) {
        v.Field("position", position);
        v.Field("localPosition", localPosition);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
        v.Field("active", active);
    }

    // Writes the named field back to the object.
    void Apply(std::string_view field, GameObject& object) const {
        Transform& transform = object.GetTransform();
        if (field == "position") transform.SetPosition(position);
        if (field == "localPosition") transform.SetLocalPosition(localPosition);
        if (field == "rotation") transform.SetEulerAngles(rotation);
        if (field == "scale") transform.SetLocalScale(scale);
        if (field == "active") object.SetActive(active);
    }
};

// The text after the first argument of a command's raw text, which may be "quoted".
std::string_view AfterPath(std::string_view rest) {
    rest = FieldText::Trim(rest);
    size_t end = rest.starts_with('"') ? rest.find('"', 1) : rest.find(' ');
    if (end == std::string_view::npos) return {};
    return FieldText::Trim(rest.substr(end + 1));
}

class ObjectPathCommand {
public:
    ObjectPathCommand(World& gameWorld, std::ostream& output, const TextContext& names)
        : world(gameWorld), out(output), context(names) {}

    std::string Run(std::string_view command, std::span<const std::string> args,
                    std::string_view rest) {
        const std::string& text = args[0];
        if (std::string problem = Resolve(text); !problem.empty()) return problem;
        if (command == "call") return Call(args);
        FieldRef field = Reflection::FindField(reflect, path.member);
        std::string owner = text.substr(0, text.rfind('.'));
        if (!field) return owner + " has no field '" + path.member + "'";
        if (command == "get") {
            if (args.size() != 1) return "get takes TARGET.FIELD";
            out << text << '=' << field.ToText() << '\n';
            return {};
        }
        std::string_view value = AfterPath(rest);
        if (command == "set") {
            if (!field.FromText(value, &context)) {
                return "cannot set " + text + " to '" + std::string(value) + "' (a " +
                       field.type->kind + ")";
            }
            if (fields) fields->Apply(path.member, *object);
            return {};
        }
        int equal = field.type->equalsText(field.field, value, &context);
        if (equal < 0) {
            return "'" + std::string(value) + "' is not a valid " + field.type->kind + " for " +
                   text;
        }
        if (equal == 0) return text + " is " + field.ToText() + ", expected " + std::string(value);
        return {};
    }

private:
    std::string Resolve(std::string_view text) {
        if (std::string problem = ParsePath(text, path); !problem.empty()) return problem;
        object = world.FindObject(path.object);
        if (!object) return "no active object named '" + path.object + "' in the loaded scenes";
        if (path.component.empty()) {
            fields.emplace(*object);
            reflect = [this](FieldVisitor& v) { fields->Reflect(v); };
            return {};
        }
        componentClass = ComponentRegistry::Find(path.component);
        if (!componentClass) return "unknown component class '" + path.component + "'";
        for (const auto& held : object->Components()) {
            if (&held->Class() == componentClass) {
                component = held.get();
                break;
            }
        }
        if (!component) return "'" + path.object + "' has no " + path.component;
        reflect = Reflection::Of(*component);
        return {};
    }

    std::string Call(std::span<const std::string> args) {
        if (!component) return "call takes @NAME/COMPONENT.METHOD [ARG ...]";
        const MethodEntry* method = componentClass->methods.Find(path.member);
        std::string owner = args[0].substr(0, args[0].rfind('.'));
        if (!method) return owner + " has no method '" + path.member + "'";
        std::vector<Value> values(args.begin() + 1, args.end());
        std::string result, error;
        if (!method->invoke(component, values, &context, &result, error)) {
            return args[0] + ": " + error;
        }
        if (method->returnsValue) out << args[0] << '=' << result << '\n';
        return {};
    }

    World& world;
    std::ostream& out;
    const TextContext& context;
    ObjectPath path;
    GameObject* object = nullptr;
    std::optional<ObjectFields> fields;
    const ComponentClass* componentClass = nullptr;
    Behaviour* component = nullptr;
    Reflection::Reflector reflect;
};

}  // namespace

void Console::AddObjectPaths() {
    for (const char* name : {"get", "set", "expect", "call"}) {
        Handler plain = commands[name];
        commands[name] = [this, plain, command = std::string(name)](
                             std::span<const std::string> args,
                             std::string_view rest) -> std::string {
            if (args.empty() || !args[0].starts_with('@')) return plain(args, rest);
            return ObjectPathCommand(world, out, *this).Run(command, args, rest);
        };
    }
}
