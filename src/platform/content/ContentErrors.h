#pragma once
// The problems found in content files, one line each: "FILE: ENTRY: WHAT", where FILE is the
// file's path under the assets folder and ENTRY the place in it as a JSON pointer
// ("/objects/3/components/1/fields/speed", "/" for the whole file) or "line L, column C" for a
// syntax error. A prefab met many times reports each of its own problems once.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class ContentErrors {
public:
    void Add(std::string_view file, std::string_view entry, std::string_view what);
    bool Empty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }
    std::vector<std::string> Take() { return std::move(lines); }

    // A JSON pointer one step deeper: "/objects" + 3 -> "/objects/3"; "~" and "/" in keys are
    // escaped as the pointer syntax wants ("Body/Lamp" -> "Body~1Lamp").
    static std::string Entry(std::string_view parent, std::string_view key);
    static std::string Entry(std::string_view parent, size_t index);

private:
    std::vector<std::string> lines;
    std::unordered_set<std::string> seen;
};
