/*
 * Turns the JSON description of an animation clip into a finished clip, or into one error with a
 * place and a message. Text is parsed into a JSON tree, and a reader made for that one call walks
 * the tree and hands what it finds to an AnimationClipBuilder, which assembles the clip only after
 * the last member was read. The checks here cover the shape of the data: member names, value types
 * and property names. What the builder finds wrong comes back through the same error object. The
 * first failure fills that error and travels up as false or nullptr, so nothing half-read is
 * returned.
 */
#include "platform/anim/AnimationClipJson.h"

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClipBuilder.h"

namespace {

using Json = nlohmann::json;
using Axis = AnimationClipBuilder::Axis;

// What a "property" text names.
struct PropertyChoice {
    AnimatedProperty property = AnimatedProperty::localPosition;
    std::string name;  // colour and number properties
    // -1 means no axis was named; otherwise 0, 1 or 2 for x, y or z, in the order of Axis, because
    // ReadKeys casts it to that type.
    int axis = -1;     // single-axis position or scale
};

// Splits the text into a kind plus either a name or an axis. "color:tint" gives color with name
// "tint"; "localScale.y" gives localScale with axis 1. On false, the choice may already be partly
// filled and must not be used.
bool ParseProperty(std::string_view text, PropertyChoice& choice) {
    // The colon is looked for before the dot, so a dot in a component property name stays part of
    // that name: "float:a.b" has the name "a.b" and no axis.
    size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        std::string_view kind = text.substr(0, colon);
        choice.name.assign(text.substr(colon + 1));
        if (kind == "color")
            choice.property = AnimatedProperty::color;
        else if (kind == "float")
            choice.property = AnimatedProperty::floatValue;
        else
            return false;
        // A bare "color:" or "float:" names nothing to animate and is refused.
        return !choice.name.empty();
    }
    // Without a dot, find gives npos and substr returns the whole text, so base and text have
    // equal sizes and the axis step is skipped.
    std::string_view base = text.substr(0, text.find('.'));
    if (base.size() < text.size()) {
        std::string_view axis = text.substr(base.size() + 1);
        // The size test comes first because axis is empty for a text such as "localScale.", where
        // axis[0] must not be read.
        if (axis.size() != 1 || axis[0] < 'x' || axis[0] > 'z') return false;
        choice.axis = axis[0] - 'x';
    }
    static constexpr std::pair<std::string_view, AnimatedProperty> kinds[] = {
        {"localPosition", AnimatedProperty::localPosition},
        {"localRotation", AnimatedProperty::localRotation},
        {"localScale", AnimatedProperty::localScale},
        {"active", AnimatedProperty::active},
    };
    for (const auto& [known, property] : kinds) {
        if (base != known) continue;
        choice.property = property;
        // An axis was accepted above before the property was known, so "active.x" and
        // "localRotation.x" get this far and are turned down here.
        bool axisAllowed =
            property == AnimatedProperty::localPosition || property == AnimatedProperty::localScale;
        return choice.axis < 0 || axisAllowed;
    }
    return false;
}

bool ReadVec3(const Json& value, glm::vec3& out) {
    return FieldCodec<glm::vec3>::FromJson(out, value, nullptr);
}

bool ReadFloat(const Json& value, float& out) {
    // JSON booleans are not numbers to the library, so true is refused here, while an integer such
    // as 1 is accepted and converted.
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadBool(const Json& value, bool& out) {
    // The comma operator makes this return true for a successful read even when the flag read is
    // false; the result says whether the value had the right type, not what it was.
    if (value.is_boolean()) return out = value.get<bool>(), true;
    if (!value.is_number()) return false;
    // Numbers work as flags too: 0 is false and anything else, such as 0.5, is true.
    out = value.get<double>() != 0.0;
    return true;
}

// Reads one clip description into a builder, stopping at the first problem.
class ClipReader {
public:
    // Keeps a reference to the caller's error, which must outlive the reader.
    explicit ClipReader(AnimationLoadError& problem) : error(problem) {}

    AssetRef<AnimationClip> Read(const Json& data) {
        if (!data.is_object()) return Fail("", "an animation clip is a JSON object");
        // contains() has to come before the lookup: the data is const, and operator[] on a const
        // JSON object must not be given a missing key. The same order is kept for the optional and
        // required members further down.
        if (!data.contains("name") || !data["name"].is_string() ||
            data["name"].get<std::string>().empty()) {
            return Fail("/name", "an animation clip needs a \"name\" text");
        }
        // The name is taken before the loop so that a problem in any other member can be reported
        // with it, wherever the name stands in the object.
        clipName = data["name"].get<std::string>();
        AnimationClipBuilder builder(clipName);
        for (const auto& [key, value] : data.items()) {
            if (!ReadMember(key, value, builder)) return nullptr;
        }
        return builder.BuildChecked(error);
    }

private:
    AssetRef<AnimationClip> Fail(std::string entry, const std::string& what) {
        error.entry = std::move(entry);
        // clipName is still empty while the name itself is being checked, so those messages go out
        // without the clip prefix.
        error.what = clipName.empty() ? what : "clip \"" + clipName + "\": " + what;
        return nullptr;
    }
    // Same as Fail, for the readers that return bool.
    bool Failed(std::string entry, const std::string& what) {
        Fail(std::move(entry), what);
        return false;
    }

    bool ReadMember(const std::string& key, const Json& value, AnimationClipBuilder& builder) {
        if (key == "name") return true;
        if (key == "length") {
            float seconds = 0;
            if (!ReadFloat(value, seconds))
                return Failed("/length", "\"length\" is a number of seconds");
            builder.Length(seconds);
            return true;
        }
        if (key == "wrap") {
            WrapMode mode{};
            if (!FieldCodec<WrapMode>::FromJson(mode, value, nullptr)) {
                return Failed("/wrap", "\"wrap\" is \"once\", \"loop\" or \"clampForever\"");
            }
            builder.Wrap(mode);
            return true;
        }
        if (key == "curves") return ReadList(value, "curves", &ClipReader::ReadCurve, builder);
        if (key == "events") return ReadList(value, "events", &ClipReader::ReadEvent, builder);
        return Failed("/" + key,
                      "unknown member \"" + key + "\" (name, length, wrap, curves, events)");
    }

    using ItemReader = bool (ClipReader::*)(const Json&, size_t, AnimationClipBuilder&);
    // Runs one member function over each item, passing the index for use in messages, and stops at
    // the first item that fails. An empty list is accepted.
    bool ReadList(const Json& list, const std::string& key, ItemReader read,
                  AnimationClipBuilder& builder) {
        if (!list.is_array()) return Failed("/" + key, "\"" + key + "\" is a list");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!(this->*read)(list[i], i, builder)) return false;
        }
        return true;
    }

    bool ReadCurve(const Json& curve, size_t index, AnimationClipBuilder& builder);
    bool ReadKeys(const Json& keys, const PropertyChoice& choice, const std::string& path,
                  const std::string& where, const std::string& entry,
                  AnimationClipBuilder& builder);
    bool ReadEvent(const Json& event, size_t index, AnimationClipBuilder& builder);

    AnimationLoadError& error;
    std::string clipName;
};

bool ClipReader::ReadCurve(const Json& curve, size_t index, AnimationClipBuilder& builder) {
    std::string entry = "/curves/" + std::to_string(index);
    std::string where = "curve " + std::to_string(index);
    if (!curve.is_object()) return Failed(entry, where + " is not a JSON object");
    // Unknown members are looked for before the required ones, so a misspelt "proprety" is
    // reported under that spelling and not as a missing "property".
    for (const auto& [key, value] : curve.items()) {
        if (key != "path" && key != "property" && key != "keys") {
            return Failed(entry + "/" + key,
                          where + ": unknown member \"" + key + "\" (path, property, keys)");
        }
    }
    std::string path;
    if (curve.contains("path")) {
        if (!curve["path"].is_string())
            return Failed(entry + "/path", where + ": \"path\" is a text");
        path = curve["path"].get<std::string>();
    }
    // The text passed to ParseProperty is a temporary that lives until the condition has been
    // evaluated; that is enough because the name is copied into choice.
    PropertyChoice choice;
    if (!curve.contains("property") || !curve["property"].is_string() ||
        !ParseProperty(curve["property"].get<std::string>(), choice)) {
        return Failed(entry + "/property",
                      where + " (\"" + path +
                          "\"): \"property\" is one of localPosition[.x|.y|.z], "
                          "localRotation, localScale[.x|.y|.z], active, color:NAME, float:NAME");
    }
    where += " (\"" + path + "\" " + curve["property"].get<std::string>() + ")";
    // From here on, messages also carry the path and property, as in: curve 1 ("Panel"
    // localPosition.y). Empty key lists stop here because a curve needs at least one key.
    if (!curve.contains("keys") || !curve["keys"].is_array() || curve["keys"].empty()) {
        return Failed(entry + "/keys", where + ": \"keys\" is a list of [time, value], not empty");
    }
    return ReadKeys(curve["keys"], choice, path, where, entry + "/keys", builder);
}

bool ClipReader::ReadKeys(const Json& keys, const PropertyChoice& choice, const std::string& path,
                          const std::string& where, const std::string& entry,
                          AnimationClipBuilder& builder) {
    // The property and axis are the same for the whole curve, so just one of these four lists is
    // filled, and the switch below must pass on that same one.
    std::vector<AnimationClipBuilder::Key<glm::vec3>> vectors;
    std::vector<AnimationClipBuilder::Key<float>> numbers;
    std::vector<AnimationClipBuilder::Key<bool>> flags;
    std::vector<AnimationClipBuilder::Key<Color>> colors;
    for (size_t k = 0; k < keys.size(); ++k) {
        const Json& key = keys[k];
        std::string keyEntry = entry + "/" + std::to_string(k);
        std::string keyWhere = where + ": key " + std::to_string(k);
        float time = 0;
        if (!key.is_array() || key.size() != 2 || !ReadFloat(key[0], time)) {
            return Failed(keyEntry, keyWhere + " is [time, value] with the time in seconds");
        }
        const Json& value = key[1];
        bool read = false;
        const char* wanted = "";
        if (choice.property == AnimatedProperty::color) {
            Color c;
            read = FieldCodec<Color>::FromJson(c, value, nullptr);
            // The key is stored before its read result is checked; a failed read returns below,
            // and the lists are dropped with it.
            colors.push_back({time, c});
            wanted = "4 numbers (r, g, b, a) or \"#rrggbb[aa]\"";
        } else if (choice.property == AnimatedProperty::active) {
            bool b = false;
            read = ReadBool(value, b);
            flags.push_back({time, b});
            wanted = "true or false";
        } else if (choice.property == AnimatedProperty::floatValue || choice.axis >= 0) {
            float f = 0;
            read = ReadFloat(value, f);
            numbers.push_back({time, f});
            wanted = "a number";
        } else {
            glm::vec3 v(0.0f);
            read = ReadVec3(value, v);
            vectors.push_back({time, v});
            wanted = "3 numbers";
        }
        // The added "/1" points at the value, the second element of the pair: a bad value in key 2
        // of curve 0 gives "/curves/0/keys/2/1".
        if (!read) return Failed(keyEntry + "/1", keyWhere + ": the value must be " + wanted);
    }
    // max turns the -1 of "no axis" into a valid enum value; it isn't used then, since the cases
    // below test choice.axis again.
    Axis axis = static_cast<Axis>(std::max(choice.axis, 0));
    switch (choice.property) {
        case AnimatedProperty::localPosition:
            if (choice.axis >= 0)
                builder.PositionAxis(path, axis, numbers);
            else
                builder.Position(path, vectors);
            break;
        case AnimatedProperty::localScale:
            if (choice.axis >= 0)
                builder.ScaleAxis(path, axis, numbers);
            else
                builder.Scale(path, vectors);
            break;
        case AnimatedProperty::localRotation:
            builder.Rotation(path, vectors);
            break;
        case AnimatedProperty::active:
            builder.Active(path, flags);
            break;
        case AnimatedProperty::color:
            builder.ColorProperty(path, choice.name, colors);
            break;
        case AnimatedProperty::floatValue:
            builder.FloatProperty(path, choice.name, numbers);
            break;
    }
    return true;
}

bool ClipReader::ReadEvent(const Json& event, size_t index, AnimationClipBuilder& builder) {
    std::string entry = "/events/" + std::to_string(index);
    std::string where = "event " + std::to_string(index);
    if (!event.is_object()) return Failed(entry, where + " is not a JSON object");
    for (const auto& [key, value] : event.items()) {
        if (key != "time" && key != "method" && key != "argument") {
            return Failed(entry + "/" + key,
                          where + ": unknown member \"" + key + "\" (time, method, argument)");
        }
    }
    float time = 0;
    if (!event.contains("time") || !ReadFloat(event["time"], time)) {
        return Failed(entry + "/time", where + ": \"time\" is a number of seconds");
    }
    if (!event.contains("method") || !event["method"].is_string()) {
        return Failed(entry + "/method", where + ": \"method\" is the name of the method to call");
    }
    // Stays default-constructed when the argument is absent or null, so both mean the same.
    Value argument;
    if (event.contains("argument")) {
        const Json& given = event["argument"];
        if (given.is_boolean())
            argument = given.get<bool>();
        else if (given.is_number_integer())
            argument = given.get<int>();
        else if (given.is_number())
            argument = given.get<float>();
        else if (given.is_string())
            argument = given.get<std::string>();
        else if (!given.is_null()) {
            return Failed(entry + "/argument", where + ": \"argument\" is a number, flag or text");
        }
    }
    builder.Event(time, event["method"].get<std::string>(), std::move(argument));
    return true;
}

}  // namespace

AssetRef<AnimationClip> AnimationClipJson::Parse(const nlohmann::json& data,
                                                 AnimationLoadError& error) {
    // A new reader for each call, so no clip name is left over from an earlier one.
    return ClipReader(error).Read(data);
}

AssetRef<AnimationClip> AnimationClipJson::ParseText(std::string_view text,
                                                     AnimationLoadError& error) {
    Json data;
    try {
        // parse() throws on bad syntax; the catch turns that into the error and nullptr result
        // that other failures give, with an empty entry because there is no tree to point into.
        data = Json::parse(text);
    } catch (const Json::parse_error& syntax) {
        // The library's message carries the line and column.
        error = {"", std::string("animation clip: not valid JSON: ") + syntax.what()};
        return nullptr;
    }
    return Parse(data, error);
}
