/*
 * Turns a JSON file into a moving row of obstacles. Load reads the document and has PlanReader
 * check it into a Plan before anything in the world changes, so a file with a problem leaves the
 * present test track running. Once the plan holds, earlier test tracks are retired, and a new root
 * with a TestTrack component is created with the obstacles as its children. Checking stops at the
 * first problem, and its text goes back through the caller's error string.
 */
#include "track/TestTrackLoader.h"

#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentErrors.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "track/TestTrack.h"

namespace {

// Distance in x between neighbouring lanes: lanes -1, 0 and 1 stand at x = -5, 0 and 5.
constexpr float laneSpacing = 5.0f;

// One checked obstacle. The prefab is borrowed from the content library, not owned.
struct Placement {
    const GameObject* prefab = nullptr;
    std::string name;
    glm::vec3 position{0.0f};
};

// The speed here is what a file without a "speed" key gets.
struct Plan {
    float speed = 10.0f;
    std::vector<Placement> placements;
};

// Keys the object takes; the first other key is a problem (a typo such as "lame").
std::string UnknownKey(const nlohmann::json& object, const std::set<std::string_view>& keys) {
    for (const auto& [key, value] : object.items()) {
        if (!keys.contains(key)) return key;
    }
    return {};
}

// A number that fits a float; absent leaves `value` as it is.
bool ReadNumber(const nlohmann::json& object, const char* key, float& value) {
    // Absence counts as success, so a caller that requires the key has to test for it separately,
    // as is done for z.
    if (!object.contains(key)) return true;
    if (!object[key].is_number()) return false;
    float read = object[key].get<float>();
    if (!std::isfinite(read)) return false;  // 1e39 would put an obstacle at infinity
    value = read;
    return true;
}

class PlanReader {
public:
    PlanReader(const ContentLibrary& library, std::string shown, ContentErrors& problems)
        : content(library), file(std::move(shown)), errors(problems) {}

    // On false the plan may already hold the speed and the obstacles before the bad one, so it is
    // usable only when no error was recorded.
    bool Read(const nlohmann::json& document, Plan& plan) {
        if (!document.is_object()) return Fail("/", "a test track is a JSON object");
        if (std::string key = UnknownKey(document, {"speed", "obstacles"}); !key.empty())
            return Fail(ContentErrors::Entry("", key), "unknown key");
        // Zero is accepted and gives a track that stands still.
        if (!ReadNumber(document, "speed", plan.speed) || plan.speed < 0)
            return Fail("/speed", "speed is a number of units a second, at least 0");
        if (!document.contains("obstacles") || !document["obstacles"].is_array())
            return Fail("/obstacles", "obstacles is a list of {prefab, lane, z}");
        const nlohmann::json& obstacles = document["obstacles"];
        for (size_t i = 0; i < obstacles.size(); ++i) {
            Placement placement;
            if (!ReadObstacle(obstacles[i], ContentErrors::Entry("/obstacles", i), placement))
                return false;
            plan.placements.push_back(std::move(placement));
        }
        return true;
    }

private:
    bool ReadObstacle(const nlohmann::json& entry, const std::string& at, Placement& placement) {
        if (!entry.is_object()) return Fail(at, "an obstacle is {prefab, lane, z}");
        if (std::string key = UnknownKey(entry, {"prefab", "lane", "z", "y", "name"}); !key.empty())
            return Fail(ContentErrors::Entry(at, key), "unknown key");
        if (!entry.contains("prefab") || !entry["prefab"].is_string())
            return Fail(ContentErrors::Entry(at, "prefab"), "prefab names an obstacle prefab");
        std::string prefab = entry["prefab"].get<std::string>();
        placement.prefab = content.Prefab(prefab);
        if (!placement.prefab)
            return Fail(ContentErrors::Entry(at, "prefab"), "no prefab named \"" + prefab + "\"");
        // Without a "name" key the obstacle is called after its prefab.
        placement.name = prefab;
        if (entry.contains("name")) {
            if (!entry["name"].is_string() || entry["name"].get<std::string>().empty())
                return Fail(ContentErrors::Entry(at, "name"), "name is a text");
            placement.name = entry["name"].get<std::string>();
        }
        const nlohmann::json* lane = entry.contains("lane") ? &entry["lane"] : nullptr;
        // The null test comes first because the later ones dereference lane. A fractional literal
        // fails even when whole: 1.0 is not an integer here.
        if (!lane || !lane->is_number_integer() || lane->get<long long>() < -1 ||
            lane->get<long long>() > 1)
            return Fail(ContentErrors::Entry(at, "lane"), "lane is -1, 0 or 1");
        placement.position.x = static_cast<float>(lane->get<long long>()) * laneSpacing;
        // The key is required and 0 is refused, so each obstacle starts ahead of the root.
        if (!entry.contains("z") || !ReadNumber(entry, "z", placement.position.z) ||
            !(placement.position.z > 0))
            return Fail(ContentErrors::Entry(at, "z"), "z is a distance ahead, above 0");
        // Optional: without it the obstacle keeps y = 0. Negative heights are allowed.
        if (!ReadNumber(entry, "y", placement.position.y))
            return Fail(ContentErrors::Entry(at, "y"), "y is a number");
        return true;
    }

    // Returns false so that a check can report and leave in one statement. An empty entry is
    // reported as the document root.
    bool Fail(std::string_view entry, std::string_view what) {
        errors.Add(file, entry.empty() ? "/" : entry, what);
        return false;
    }

    // The library and error list are references, so both must outlive the reader; Load uses it as
    // a temporary within one statement.
    const ContentLibrary& content;
    std::string file;
    ContentErrors& errors;
};

}  // namespace

TestTrackLoader::TestTrackLoader(World& gameWorld, const ContentLibrary& library)
    : world(gameWorld), content(library) {}

// Returns the new root, or null with error set to the first problem; on success error is left
// untouched.
GameObject* TestTrackLoader::Load(const std::filesystem::path& file, std::string& error) {
    ContentErrors errors;
    std::string shown = file.string();
    nlohmann::json document = ContentFile::ReadDocument(file, shown, errors);
    Plan plan;
    // A document that failed to parse comes back discarded and is not examined; the error list
    // alone then decides whether to go on.
    if (!document.is_discarded()) PlanReader(content, shown, errors).Read(document, plan);
    if (!errors.Empty()) {
        error = errors.Lines().front();
        return nullptr;
    }

    // One test track at a time. The old one goes at the end of the frame; switched off now, it
    // is out of the way of lookups by name at once.
    std::vector<GameObject*> old;
    // Tracks are collected first, so the walk over the world's objects is finished before any is
    // changed. Those already being destroyed, as after two loads in one frame, are passed over.
    world.ForEachObject([&old](GameObject& object) {
        if (object.GetComponent<TestTrack>() && !object.IsDestroying()) old.push_back(&object);
    });
    for (GameObject* object : old) {
        object->SetActive(false);
        world.Destroy(object);
    }

    // Built in one scope, the obstacles wake where they stand, their bodies made there.
    World::ConstructionScope scope(world);
    GameObject* root = world.CreateObject("TestTrack");
    root->AddComponent<TestTrack>()->speed = plan.speed;
    for (const Placement& placement : plan.placements) {
        GameObject* obstacle = world.Instantiate(*placement.prefab, root);
        obstacle->SetName(placement.name);
        // Relative to the root, so moving the root carries the obstacle along: lane -1 with z 30
        // and no y gives (-5, 0, 30). It must be set while the scope is still open, before the
        // obstacle wakes.
        obstacle->GetTransform().SetLocalPosition(placement.position);
    }
    return root;
}
