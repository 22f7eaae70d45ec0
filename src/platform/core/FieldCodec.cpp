/*
 * Does the non-template part of turning field values into text or JSON and back: numbers, word
 * splitting, object names, hex colours and rotations. The codecs in the header call the FieldText
 * functions for their smallest parts, and FieldRef reaches those codecs again through the function
 * pointers in its FieldType. A read goes from FieldRef::FromText or FromJson through
 * ReadWithinRange into the codec, and bad input comes back as false. Split, Trim and AfterWords
 * return views into the caller's text, which must outlive them.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace FieldText {

void AppendFloat(float value, std::string& out) {
    char buffer[32];
    // to_chars writes no terminating zero, so the append must stop at result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendDouble(double value, std::string& out) {
    char buffer[32];
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // 32 bytes are enough and result.ec needs no test.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

namespace {

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    // from_chars takes a leading minus but not a plus, so a plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The pointer test refuses leftover text such as "12abc". from_chars skips no leading spaces,
    // and a number too large for T gives an error code instead of wrapping.
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

bool ParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool ParseInt64(std::string_view text, long long& out) {
    return ParseWhole(text, out);
}

bool ParseFloat(std::string_view text, float& out) {
    float parsed = 0;
    // from_chars also reads "inf" and "nan", which isfinite keeps out.
    if (!ParseWhole(text, parsed) || !std::isfinite(parsed)) return false;
    out = parsed;
    return true;
}

bool ParseDouble(std::string_view text, double& out) {
    double parsed = 0;
    if (!ParseWhole(text, parsed) || !std::isfinite(parsed)) return false;
    out = parsed;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // On the last item end is npos and substr cuts the length to what is left. Empty items are
        // kept: "a,,b" gives three and "a," gives two, which lets the tuple codec notice a missing
        // number.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string_view AfterWords(std::string_view text, int skip) {
    for (int i = 0; i < skip; ++i) {
        // Trimming at the start of a round makes a run of spaces before a word count as one gap.
        // Spaces after the last skipped word are not trimmed, and too few words leave an empty
        // text.
        text = Trim(text);
        size_t space = text.find(' ');
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    return text;
}

const std::string& NameOf(const Object& object) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string unnamed = "none";
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object))
        return gameObject->Name();
    if (const auto* component = dynamic_cast<const Behaviour*>(&object)) {
        return component->GetGameObject().Name();
    }
    return unnamed;
}

GameObject* ObjectOf(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return gameObject;
    if (auto* component = dynamic_cast<Behaviour*>(&object)) return &component->GetGameObject();
    return nullptr;
}

// Takes the first component the test accepts, or null. The test is a plain function pointer, so
// the loop can live here while the Ref codec passes a lambda without captures.
Behaviour* FindComponent(GameObject& object, bool (*matches)(Behaviour&)) {
    for (const auto& component : object.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace FieldText

namespace {

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    // Alpha starts at 1, so "#ff8000" becomes 1, 0.502, 0, 1: seven characters let the loop run
    // three times, nine let it run four.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        auto begin = text.data() + 1 + i * 2;
        auto result = std::from_chars(begin, begin + 2, value, 16);
        // Both characters must be hex digits; "1g" stops after one and is refused. The colour is
        // assigned only after the loop, so a bad digit leaves it alone.
        if (result.ec != std::errc{} || result.ptr != begin + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

bool FieldCodec<Color>::FromText(Color& c, std::string_view t, const TextContext* context) {
    if (!t.empty() && t.front() == '#') return ParseHexColor(t, c);
    return FloatTupleCodec::FromText(c, t, context);
}

bool FieldCodec<Color>::FromJson(Color& c, const nlohmann::json& j, const TextContext* context) {
    if (j.is_string()) return ParseHexColor(j.get<std::string>(), c);
    return FloatTupleCodec::FromJson(c, j, context);
}

void FieldCodec<glm::quat>::ToText(const glm::quat& q, std::string& out) {
    FieldCodec<glm::vec3>::ToText(Mathf::QuatToEuler(q), out);
}

bool FieldCodec<glm::quat>::FromText(glm::quat& q, std::string_view t, const TextContext* c) {
    glm::vec3 degrees{0.0f};
    if (!FieldCodec<glm::vec3>::FromText(degrees, t, c)) return false;
    q = Mathf::EulerToQuat(degrees);
    return true;
}

void FieldCodec<glm::quat>::ToJson(const glm::quat& q, nlohmann::json& j) {
    FieldCodec<glm::vec3>::ToJson(Mathf::QuatToEuler(q), j);
}

bool FieldCodec<glm::quat>::FromJson(glm::quat& q, const nlohmann::json& j, const TextContext* c) {
    glm::vec3 degrees{0.0f};
    if (!FieldCodec<glm::vec3>::FromJson(degrees, j, c)) return false;
    q = Mathf::EulerToQuat(degrees);
    return true;
}

std::string FieldRef::ToText() const {
    std::string text;
    type->toText(field, text);
    return text;
}

namespace {

// Reads a value with `read` into a copy of the field first, so that a value outside the range
// never reaches the field (nor anything that watches it). Only the console and loading read
// values, so the copy's allocation costs nothing that matters.
template <class Read>
bool ReadWithinRange(const FieldRef& ref, Read read) {
    // Without a range, or for a type that has no number form, the codec writes straight to the
    // field.
    if (!ref.range || !ref.type->toNumber) return read(ref.field);
    void* trial = ref.type->clone(ref.field);
    // With a range of 0 to 10 and the text "12", the copy becomes 12, Contains refuses it and the
    // field keeps its old value. The number is looked at only if the read succeeded.
    bool accepted = read(trial) && ref.range->Contains(ref.type->toNumber(trial));
    if (accepted) ref.type->copy(trial, ref.field);
    // The copy came from the type's clone, so the same type's destroy must release it, whether or
    // not it was accepted.
    ref.type->destroy(trial);
    return accepted;
}

}  // namespace

bool FieldRef::FromText(std::string_view text, const TextContext* context) const {
    return ReadWithinRange(*this,
                           [&](void* target) { return type->fromText(target, text, context); });
}

bool FieldRef::FromJson(const nlohmann::json& value, const TextContext* context) const {
    return ReadWithinRange(*this,
                           [&](void* target) { return type->fromJson(target, value, context); });
}

namespace {

// Whole limits in plain digits ("1000000000" rather than "1e+09"), others in shortest form.
void AppendLimit(double value, std::string& out) {
    // Below 1e15 a whole double is exact and fits a long long. Infinity and larger values fail
    // this test, which keeps them away from a cast that could not hold them.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        out += std::to_string(static_cast<long long>(value));
    } else {
        FieldText::AppendDouble(value, out);
    }
}

}  // namespace

std::string FieldRange::ToText() const {
    std::string text;
    AppendLimit(min, text);
    text += " to ";
    AppendLimit(max, text);
    return text;
}

std::string FieldRef::RangeText() const {
    // Starts with a space so that it can be joined to the end of a sentence, as in " from 0 to
    // 10"; a field without a range adds nothing.
    return range ? " from " + range->ToText() : std::string();
}
