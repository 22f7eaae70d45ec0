#include "track/ItemMeshes.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"
#include "track/CityPalette.h"
#include "track/MeshParts.h"

namespace {

using MeshParts::AddBox;
using MeshParts::AddTurnedBox;

constexpr Color gold{0.96f, 0.74f, 0.16f, 1};
constexpr Color goldLight{1.00f, 0.88f, 0.38f, 1};
constexpr Color goldDeep{0.80f, 0.54f, 0.08f, 1};
// Each pickup has a colour of its own, far from the coins' gold and from the street's greys.
constexpr Color keyBlue{0.22f, 0.62f, 0.98f, 1};
constexpr Color sneakerGreen{0.36f, 0.86f, 0.24f, 1};
constexpr Color magnetRed{0.92f, 0.12f, 0.16f, 1};
constexpr Color steel{0.82f, 0.85f, 0.88f, 1};
constexpr Color jetOrange{0.98f, 0.52f, 0.10f, 1};
constexpr Color padBlue{0.12f, 0.42f, 0.92f, 1};
constexpr Color multiplierPurple{0.66f, 0.24f, 0.92f, 1};
constexpr Color boardTeal{0.10f, 0.78f, 0.74f, 1};
constexpr Color boosterLime{0.70f, 0.94f, 0.16f, 1};
constexpr Color rocketRed{0.95f, 0.22f, 0.28f, 1};
constexpr Color boxViolet{0.42f, 0.22f, 0.78f, 1};
constexpr Color bikePink{0.96f, 0.30f, 0.62f, 1};
constexpr Color tokenCyan{0.14f, 0.84f, 0.92f, 1};
constexpr Color flame{1.00f, 0.80f, 0.24f, 1};

// Any primitive placed by `transform`.
void Add(Mesh& mesh, const std::shared_ptr<Mesh>& part, const glm::mat4& transform) {
    mesh.Append(*part, transform);
}

glm::mat4 At(glm::vec3 center) {
    return glm::translate(glm::mat4(1.0f), center);
}

// A disc of `radius` and `thickness` at `center` whose faces look along z.
void AddDisc(Mesh& mesh, glm::vec3 center, float radius, float thickness, int sides,
             const Color& color) {
    glm::mat4 upright = glm::rotate(At(center), glm::radians(90.0f), glm::vec3(1, 0, 0));
    Add(mesh, Primitives::Cylinder("part", radius, thickness, sides, color), upright);
}

// An upright rod (a cylinder along y) centred on `center`.
void AddRod(Mesh& mesh, glm::vec3 center, float radius, float length, int sides,
            const Color& color) {
    Add(mesh, Primitives::Cylinder("part", radius, length, sides, color), At(center));
}

void BuildCoin(Mesh& mesh) {
    AddDisc(mesh, {0, 0, 0}, 0.55f, 0.12f, 24, gold);       // the body and its rim
    AddDisc(mesh, {0, 0, 0}, 0.42f, 0.16f, 24, goldLight);  // the raised face, catching the light
    AddDisc(mesh, {0, 0, 0}, 0.30f, 0.18f, 24, gold);       // an inner ring
    AddBox(mesh, {0, 0, 0}, {0.11f, 0.38f, 0.22f}, goldDeep);  // the embossed bar
}

void BuildKey(Mesh& mesh) {
    // A square bow with a hole, a long shaft and two bits, upright and facing the runner.
    const float depth = 0.18f;
    AddBox(mesh, {0, 0.55f, 0}, {0.62f, 0.14f, depth}, keyBlue);
    AddBox(mesh, {0, 0.13f, 0}, {0.62f, 0.14f, depth}, keyBlue);
    for (float side : {-1.0f, 1.0f})
        AddBox(mesh, {side * 0.24f, 0.34f, 0}, {0.14f, 0.56f, depth}, keyBlue);
    AddBox(mesh, {0, 0.34f, 0}, {0.18f, 0.18f, depth * 1.2f}, CityPalette::white);  // a gem
    AddBox(mesh, {0, -0.38f, 0}, {0.14f, 0.9f, depth}, keyBlue);
    AddBox(mesh, {0.15f, -0.62f, 0}, {0.18f, 0.12f, depth}, keyBlue);
    AddBox(mesh, {0.12f, -0.78f, 0}, {0.12f, 0.1f, depth}, keyBlue);
}

void BuildSneaker(Mesh& mesh) {
    // A green trainer side on, a thick white sole, laces and a little wing at the heel.
    AddBox(mesh, {0, -0.32f, 0}, {1.1f, 0.16f, 0.44f}, CityPalette::white);
    AddBox(mesh, {-0.12f, -0.08f, 0}, {0.86f, 0.34f, 0.42f}, sneakerGreen);
    AddBox(mesh, {-0.3f, 0.2f, 0}, {0.46f, 0.3f, 0.40f}, sneakerGreen);  // the ankle
    AddTurnedBox(mesh, {0.36f, -0.14f, 0}, {0.34f, 0.26f, 0.42f}, {0, 0, 1}, -25.0f,
                 sneakerGreen);  // the toe
    for (float x : {-0.02f, 0.14f}) {
        AddBox(mesh, {x, 0.1f, 0}, {0.06f, 0.06f, 0.46f}, CityPalette::white);  // laces
    }
    for (int i = 0; i < 3; ++i) {
        float step = static_cast<float>(i);
        AddTurnedBox(mesh, {-0.62f - 0.06f * step, 0.18f + 0.12f * step, 0},
                     {0.34f - 0.06f * step, 0.08f, 0.12f}, {0, 0, 1}, 20.0f + 12.0f * step,
                     CityPalette::white);
    }
}

void BuildMagnet(Mesh& mesh) {
    // A red horseshoe magnet, open end down, with steel poles.
    const float depth = 0.3f;
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.36f, 0.0f, 0}, {0.26f, 0.6f, depth}, magnetRed);
        AddBox(mesh, {side * 0.36f, -0.4f, 0}, {0.26f, 0.22f, depth}, steel);
        AddTurnedBox(mesh, {side * 0.26f, 0.42f, 0}, {0.26f, 0.4f, depth}, {0, 0, 1}, side * 45.0f,
                     magnetRed);
    }
    AddBox(mesh, {0, 0.55f, 0}, {0.4f, 0.26f, depth}, magnetRed);
}

void BuildJetpack(Mesh& mesh) {
    // Two orange tanks on a slate back plate, red nozzles and a flame below each.
    AddBox(mesh, {0, 0.05f, 0.18f}, {0.7f, 0.9f, 0.12f}, CityPalette::slate);
    for (float side : {-1.0f, 1.0f}) {
        AddRod(mesh, {side * 0.2f, 0.1f, 0}, 0.17f, 0.8f, 10, jetOrange);
        MeshParts::AddCone(mesh, {side * 0.2f, 0.5f, 0}, 0.17f, 0.22f, 10, jetOrange);
        AddRod(mesh, {side * 0.2f, -0.38f, 0}, 0.12f, 0.16f, 8, rocketRed);
        AddTurnedBox(mesh, {side * 0.2f, -0.58f, 0}, {0.14f, 0.2f, 0.14f}, {0, 1, 0}, 45.0f, flame);
    }
}

void BuildTrampoline(Mesh& mesh) {
    // A round pad lying on the street, a lane wide: a blue bed in a dark ring on short legs.
    for (int i = 0; i < 6; ++i) {
        float angle = glm::radians(60.0f * static_cast<float>(i));
        AddBox(mesh, {1.2f * std::sin(angle), 0.15f, 1.2f * std::cos(angle)}, {0.12f, 0.3f, 0.12f},
               CityPalette::soot, false);
    }
    AddRod(mesh, {0, 0.36f, 0}, 1.45f, 0.14f, 16, CityPalette::soot);
    AddRod(mesh, {0, 0.40f, 0}, 1.2f, 0.14f, 16, padBlue);
    AddRod(mesh, {0, 0.42f, 0}, 0.5f, 0.14f, 16, CityPalette::white);
}

void BuildXPoint(Mesh& mesh) {
    // A purple "x2" badge: a fat cross beside a white two on a round plate.
    AddDisc(mesh, {0, 0, 0.06f}, 0.6f, 0.1f, 16, CityPalette::white);
    AddDisc(mesh, {0, 0, 0}, 0.54f, 0.14f, 16, multiplierPurple);
    for (float turn : {45.0f, -45.0f}) {
        AddTurnedBox(mesh, {-0.18f, 0, -0.06f}, {0.42f, 0.12f, 0.08f}, {0, 0, 1}, turn,
                     CityPalette::white);
    }
    // The two, as three bars and two joints.
    const Color& w = CityPalette::white;
    AddBox(mesh, {0.22f, 0.2f, -0.06f}, {0.24f, 0.08f, 0.08f}, w);
    AddBox(mesh, {0.32f, 0.1f, -0.06f}, {0.08f, 0.16f, 0.08f}, w);
    AddBox(mesh, {0.22f, 0.0f, -0.06f}, {0.24f, 0.08f, 0.08f}, w);
    AddBox(mesh, {0.12f, -0.1f, -0.06f}, {0.08f, 0.16f, 0.08f}, w);
    AddBox(mesh, {0.22f, -0.2f, -0.06f}, {0.24f, 0.08f, 0.08f}, w);
}

void BuildHoverboard(Mesh& mesh) {
    // A teal board stood on its tail, with cream stripes and two glowing pads.
    AddBox(mesh, {0, 0, 0}, {0.5f, 1.3f, 0.1f}, boardTeal);
    for (float y : {-0.66f, 0.66f}) AddRod(mesh, {0, y, 0}, 0.25f, 0.1f, 12, boardTeal);
    for (float y : {-0.3f, 0.0f, 0.3f})
        AddBox(mesh, {0, y, -0.03f}, {0.52f, 0.08f, 0.08f}, CityPalette::cream);
    for (float y : {-0.5f, 0.5f}) AddDisc(mesh, {0, y, 0.07f}, 0.14f, 0.06f, 10, flame);
}

void BuildScoreBooster(Mesh& mesh) {
    // A lime arrow pointing up, in a dark frame: the score climbs.
    AddBox(mesh, {0, -0.2f, 0}, {0.3f, 0.6f, 0.2f}, boosterLime);
    MeshParts::AddCone(mesh, {0, 0.1f, 0}, 0.46f, 0.5f, 4, boosterLime);
    AddBox(mesh, {0, -0.56f, 0}, {0.8f, 0.1f, 0.22f}, CityPalette::soot);
}

void BuildHeadStart(Mesh& mesh) {
    // A little white rocket with a red nose, fins and a window.
    AddRod(mesh, {0, -0.05f, 0}, 0.22f, 0.8f, 12, CityPalette::white);
    MeshParts::AddCone(mesh, {0, 0.35f, 0}, 0.22f, 0.4f, 12, rocketRed);
    AddDisc(mesh, {0, 0.1f, -0.2f}, 0.09f, 0.06f, 10, keyBlue);
    for (float turn : {0.0f, 90.0f}) {
        AddTurnedBox(mesh, {0, -0.38f, 0}, {0.8f, 0.26f, 0.06f}, {0, 1, 0}, turn, rocketRed);
    }
    AddTurnedBox(mesh, {0, -0.58f, 0}, {0.18f, 0.18f, 0.18f}, {0, 1, 0}, 45.0f, flame);
}

void BuildMysteryBox(Mesh& mesh) {
    // A violet gift box tied with gold ribbons and a bow.
    AddBox(mesh, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, boxViolet);
    AddBox(mesh, {0, 0, 0}, {0.84f, 0.84f, 0.16f}, gold);
    AddBox(mesh, {0, 0, 0}, {0.16f, 0.84f, 0.84f}, gold);
    for (float turn : {30.0f, -30.0f})
        AddTurnedBox(mesh, {0, 0.5f, 0}, {0.2f, 0.2f, 0.34f}, {1, 0, 0}, turn, goldLight);
}

void BuildHoverbike(Mesh& mesh) {
    // A pink hoverbike side on: a long body, a seat, handlebars and two dark rotor pads.
    AddBox(mesh, {0, 0, 0}, {1.3f, 0.22f, 0.4f}, bikePink);
    AddBox(mesh, {-0.2f, 0.16f, 0}, {0.5f, 0.1f, 0.3f}, CityPalette::soot);
    AddTurnedBox(mesh, {0.45f, 0.25f, 0}, {0.08f, 0.5f, 0.08f}, {0, 0, 1}, -20.0f,
                 CityPalette::slate);
    AddBox(mesh, {0.52f, 0.48f, 0}, {0.08f, 0.08f, 0.6f}, CityPalette::slate);
    for (float x : {-0.5f, 0.5f}) {
        AddRod(mesh, {x, -0.2f, 0}, 0.3f, 0.12f, 12, CityPalette::soot);
        AddRod(mesh, {x, -0.27f, 0}, 0.18f, 0.04f, 12, flame);
    }
}

void BuildMissionToken(Mesh& mesh) {
    // A cyan hexagonal medal with a white star-like cross: nothing else on the street is hexagonal.
    AddDisc(mesh, {0, 0, 0}, 0.55f, 0.14f, 6, tokenCyan);
    AddDisc(mesh, {0, 0, 0}, 0.4f, 0.18f, 6, CityPalette::teal);
    for (float turn : {0.0f, 60.0f, 120.0f}) {
        AddTurnedBox(mesh, {0, 0, 0}, {0.56f, 0.1f, 0.22f}, {0, 0, 1}, turn, CityPalette::white);
    }
}

void BuildChallengeBase(Mesh& mesh) {
    // A cream tile in a brick frame that a letter stands on, facing the runner.
    AddBox(mesh, {0, 0, 0.04f}, {1.0f, 1.0f, 0.12f}, CityPalette::brick);
    AddBox(mesh, {0, 0, 0}, {0.84f, 0.84f, 0.16f}, CityPalette::cream);
}

struct Kind {
    const char* name;
    void (*build)(Mesh&);
};

constexpr Kind kinds[] = {
    {"Coin", BuildCoin},
    {"Key", BuildKey},
    {"Sneaker", BuildSneaker},
    {"Magnet", BuildMagnet},
    {"Jetpack", BuildJetpack},
    {"Trampoline", BuildTrampoline},
    {"XPoint", BuildXPoint},
    {"Hoverboard", BuildHoverboard},
    {"ScoreBooster", BuildScoreBooster},
    {"HeadStart", BuildHeadStart},
    {"MysteryBox", BuildMysteryBox},
    {"Hoverbike", BuildHoverbike},
    {"MissionToken", BuildMissionToken},
    {"ChallengeBase", BuildChallengeBase},
};

}  // namespace

const std::vector<std::string>& ItemMeshes::Kinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Kind& kind : kinds) all.emplace_back(kind.name);
        return all;
    }();
    return names;
}

std::shared_ptr<Mesh> ItemMeshes::Build(const std::string& kind) {
    auto mesh = std::make_shared<Mesh>("Item." + kind);
    for (const Kind& entry : kinds) {
        if (kind == entry.name) entry.build(*mesh);
    }
    mesh->UpdateBounds();
    return mesh;
}
