#include "track/ItemMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"
#include "track/MeshParts.h"

namespace {

constexpr Color gold{0.96f, 0.74f, 0.16f, 1};
constexpr Color goldLight{1.00f, 0.88f, 0.38f, 1};
constexpr Color goldDeep{0.80f, 0.54f, 0.08f, 1};

// A disc of `radius` and `thickness` whose faces look along z.
void AddDisc(Mesh& mesh, float radius, float thickness, const Color& color) {
    auto disc = Primitives::Cylinder("part", radius, thickness, 24, color);
    glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    mesh.Append(*disc, upright);
}

void BuildCoin(Mesh& mesh) {
    AddDisc(mesh, 0.55f, 0.12f, gold);       // the body and its rim
    AddDisc(mesh, 0.42f, 0.16f, goldLight);  // the raised face, catching the light
    AddDisc(mesh, 0.30f, 0.18f, gold);       // an inner ring
    MeshParts::AddBox(mesh, {0, 0, 0}, {0.11f, 0.38f, 0.22f}, goldDeep);  // the embossed bar
}

}  // namespace

const std::vector<std::string>& ItemMeshes::Kinds() {
    static const std::vector<std::string> kinds{"Coin"};
    return kinds;
}

std::shared_ptr<Mesh> ItemMeshes::Build(const std::string& kind) {
    auto mesh = std::make_shared<Mesh>("Item." + kind);
    if (kind == "Coin") BuildCoin(*mesh);
    mesh->UpdateBounds();
    return mesh;
}
