#pragma once
// The ordered terrain codes of one track scene, and the pooled segments built for them.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"

class GameObject;

struct ListCodeTerrain {
    std::vector<std::string> listTerrain;
};

struct ListUseTerrain {
    std::vector<Ref<GameObject>> listTerrain;
};

// Both read and write as their one list ("A00;A01" for codes).
template <>
struct FieldCodec<ListCodeTerrain> : FieldCodec<std::vector<std::string>> {
    static constexpr const char* kind = "code list";
    static void ToText(const ListCodeTerrain& v, std::string& out) {
        FieldCodec<std::vector<std::string>>::ToText(v.listTerrain, out);
    }
    static bool FromText(ListCodeTerrain& v, std::string_view t, const TextContext* c) {
        return FieldCodec<std::vector<std::string>>::FromText(v.listTerrain, t, c);
    }
    static void ToJson(const ListCodeTerrain& v, nlohmann::json& j) {
        FieldCodec<std::vector<std::string>>::ToJson(v.listTerrain, j);
    }
    static bool FromJson(ListCodeTerrain& v, const nlohmann::json& j, const TextContext* c) {
        return FieldCodec<std::vector<std::string>>::FromJson(v.listTerrain, j, c);
    }
};
