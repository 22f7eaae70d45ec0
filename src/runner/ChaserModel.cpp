/*
 * Assembles the guard, his dog and the police car from coloured boxes. BuildChaser takes the
 * guard's body from RunnerModel, lets DressGuard find bones in it by name to hang the uniform and
 * torch on, then adds the dog beside it. The dog's parts are made through RunnerModel::Bone,
 * nested so that a turning bone carries what hangs from it; the car and the torch lens use Block,
 * with the two materials shared here.
 */
#include "runner/ChaserModel.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "runner/RunnerModel.h"

namespace {

constexpr Color Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

constexpr Color navy = Rgb(0.11f, 0.15f, 0.32f);
constexpr Color hiVis = Rgb(0.98f, 0.86f, 0.10f);
constexpr Color reflective = Rgb(0.82f, 0.84f, 0.86f);
constexpr Color black = Rgb(0.08f, 0.08f, 0.09f);
constexpr Color silver = Rgb(0.78f, 0.80f, 0.84f);
constexpr Color tan = Rgb(0.74f, 0.52f, 0.30f);
constexpr Color saddle = Rgb(0.22f, 0.16f, 0.11f);
constexpr Color collar = Rgb(0.85f, 0.18f, 0.16f);

// The guard: the runners' figure in his uniform, without a backpack, his cap on.
const RunnerLook guardLook{"guard", Rgb(0.86f, 0.66f, 0.50f), navy, Rgb(0.09f, 0.12f, 0.24f),
                           black,   Rgb(0.20f, 0.14f, 0.09f), navy, 4,
                           false};

// Lamps that shine whatever the light: the torch's lens, the car's light bar.
std::shared_ptr<Material> GlowMaterial() {
    // Made on first use and shared by the glowing blocks. Their colours go into the box meshes, so
    // lamps of different colours need no materials of their own, and a change to this one affects
    // them all.
    static auto material = [] {
        auto made = std::make_shared<Material>("ChaserGlow");
        made->unlit = true;
        return made;
    }();
    return material;
}

std::shared_ptr<Material> SolidMaterial() {
    static auto material = std::make_shared<Material>("ChaserSolid");
    return material;
}

// `at` is the middle of the box: a wheel at height 0.35 and 0.7 tall just touches y = 0.
GameObject* Block(World& world, GameObject* parent, const char* name, glm::vec3 at, glm::vec3 size,
                  const Color& color, bool glow = false) {
    GameObject* part = world.CreateObject(name, parent);
    part->GetTransform().SetLocalPosition(at);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->mesh = Primitives::Box(std::string(name) + "Box", size, color);
    renderer->material = glow ? GlowMaterial() : SolidMaterial();
    return part;
}

// `offset` places the joint in the parent's space and `meshOffset` moves the box away from that
// joint, so a limb can turn about its end.
GameObject* Bone(World& world, GameObject* parent, const char* name, glm::vec3 offset,
                 glm::vec3 size, glm::vec3 meshOffset, const Color& color) {
    return RunnerModel::Bone(world, parent, name, offset, size, meshOffset, color);
}

// Depth first, by exact name, without testing `root` itself. The first match wins; null means
// none, and DressGuard then leaves out the parts for that bone.
GameObject* Find(GameObject* root, const char* name) {
    for (GameObject* child : root->Children()) {
        if (child->Name() == name) return child;
        if (GameObject* found = Find(child, name)) return found;
    }
    return nullptr;
}

void DressGuard(World& world, GameObject* body) {
    // The vest over the shirt, with two reflective bands round it: what reads from behind.
    if (GameObject* spine = Find(body, "Spine")) {
        Bone(world, spine, "Vest", {0, 0.27f, 0}, {0.48f, 0.42f, 0.30f}, {}, hiVis);
        // The bands are 0.01 wider and deeper than the vest, so they stand 0.005 proud of it and
        // their faces do not coincide.
        Bone(world, spine, "VestBandLow", {0, 0.14f, 0}, {0.49f, 0.05f, 0.31f}, {}, reflective);
        Bone(world, spine, "VestBandHigh", {0, 0.34f, 0}, {0.49f, 0.05f, 0.31f}, {}, reflective);
        Bone(world, spine, "Belt", {0, 0.02f, 0}, {0.46f, 0.07f, 0.28f}, {}, black);
        Bone(world, spine, "Whistle", {0.08f, 0.43f, 0.16f}, {0.05f, 0.05f, 0.09f}, {}, silver);
        Bone(world, spine, "Radio", {-0.17f, 0.46f, 0.1f}, {0.07f, 0.1f, 0.05f}, {}, black);
    }
    // The torch in the right fist, pointing ahead, its lens lit.
    if (GameObject* forearm = Find(body, "LowerArmR")) {
        GameObject* torch =
            Bone(world, forearm, "Torch", {0, -0.3f, 0.06f}, {0.07f, 0.07f, 0.26f}, {}, black);
        // The torch ends at z = 0.13 and the lens spans 0.125 to 0.145, so it overlaps the tube
        // slightly and shows in front.
        Block(world, torch, "TorchLens", {0, 0, 0.135f}, {0.08f, 0.08f, 0.02f},
              Rgb(1.0f, 0.95f, 0.7f), true);
    }
}

// The names and nesting of Torso, Neck, Head, Tail and the four legs form the paths ChaserClips
// animates; rename or move one only together with its track there.
void BuildDog(World& world, GameObject* parent) {
    GameObject* dog = world.CreateObject("Dog", parent);
    // The clips move Torso, not this object, so the dog keeps its place beside the guard through
    // each of them.
    dog->GetTransform().SetLocalPosition({0.85f, 0, 0.15f});
    dog->AddComponent<BlobShadow>()->radius = 0.5f;
    GameObject* torso = Bone(world, dog, "Torso", {0, 0.56f, 0}, {0.3f, 0.3f, 0.78f}, {}, tan);
    Bone(world, torso, "Saddle", {0, 0.14f, -0.05f}, {0.31f, 0.06f, 0.6f}, {}, saddle);
    GameObject* neck =
        Bone(world, torso, "Neck", {0, 0.12f, 0.36f}, {0.18f, 0.26f, 0.18f}, {0, 0.1f, 0}, tan);
    Bone(world, neck, "Collar", {0, 0.06f, 0}, {0.2f, 0.05f, 0.2f}, {}, collar);
    GameObject* head =
        Bone(world, neck, "Head", {0, 0.24f, 0.04f}, {0.24f, 0.22f, 0.26f}, {0, 0.02f, 0}, tan);
    Bone(world, head, "Snout", {0, -0.03f, 0.18f}, {0.13f, 0.11f, 0.16f}, {}, tan);
    Bone(world, head, "Nose", {0, 0.0f, 0.27f}, {0.06f, 0.05f, 0.03f}, {}, black);
    for (float side : {-1.0f, 1.0f}) {
        Bone(world, head, side < 0 ? "EarL" : "EarR", {side * 0.08f, 0.16f, -0.04f},
             {0.06f, 0.14f, 0.05f}, {}, saddle);
    }
    Bone(world, torso, "Tail", {0, 0.1f, -0.38f}, {0.06f, 0.06f, 0.32f}, {0, 0, -0.15f}, saddle);
    struct Leg {
        const char* name;
        float x, z;
    };
    for (const Leg& leg : {Leg{"LegFL", -0.1f, 0.3f}, Leg{"LegFR", 0.1f, 0.3f},
                           Leg{"LegBL", -0.1f, -0.3f}, Leg{"LegBR", 0.1f, -0.3f}}) {
        // The box hangs 0.22 below its joint, so the leg swings from the top. The joint is at 0.56
        // - 0.08 = 0.48, and the paw, centred 0.45 lower and 0.06 high, rests on y = 0.
        GameObject* bone = Bone(world, torso, leg.name, {leg.x, -0.08f, leg.z},
                                {0.09f, 0.44f, 0.1f}, {0, -0.22f, 0}, tan);
        Bone(world, bone, "Paw", {0, -0.45f, 0.03f}, {0.1f, 0.06f, 0.14f}, {}, saddle);
    }
}

}  // namespace

void ChaserModel::BuildChaser(World& world, GameObject* parent) {
    World::ConstructionScope scope(world);
    GameObject* body = RunnerModel::Build(world, guardLook, "Body", parent);
    // Needs the finished figure, since it looks up Spine and LowerArmR in it.
    DressGuard(world, body);
    BuildDog(world, parent);
}

GameObject* ChaserModel::BuildPoliceCar(World& world, GameObject* parent) {
    World::ConstructionScope scope(world);
    const Color white = Rgb(0.95f, 0.95f, 0.93f);
    const Color glass = Rgb(0.16f, 0.22f, 0.30f);
    GameObject* car = world.CreateObject("Car", parent);
    car->AddComponent<BlobShadow>()->radius = 2.2f;
    Block(world, car, "Chassis", {0, 0.55f, 0}, {2.0f, 0.6f, 4.4f}, white);
    // Slightly wider than the chassis, 2.02 against 2.0, so the stripe shows 0.01 out on each
    // side.
    Block(world, car, "DoorStripe", {0, 0.6f, 0.1f}, {2.02f, 0.22f, 2.4f}, navy);
    Block(world, car, "Bumpers", {0, 0.35f, 0}, {2.04f, 0.2f, 4.5f}, black);
    Block(world, car, "Cabin", {0, 1.15f, -0.2f}, {1.8f, 0.6f, 2.3f}, white);
    // Wider than the cabin but shorter, so it shows only at the sides; the front and rear glass
    // are separate panes.
    Block(world, car, "WindowSides", {0, 1.17f, -0.2f}, {1.82f, 0.42f, 2.0f}, glass);
    // The cabin's front is at -0.2 + 1.15 = 0.95, and this pane, 0.02 thick, lies right on it.
    Block(world, car, "Windscreen", {0, 1.17f, 0.96f}, {1.6f, 0.44f, 0.02f}, glass);
    Block(world, car, "RearWindow", {0, 1.17f, -1.36f}, {1.6f, 0.44f, 0.02f}, glass);
    Block(world, car, "LightBar", {0, 1.5f, -0.2f}, {1.2f, 0.1f, 0.3f}, black);
    Block(world, car, "LightRed", {-0.35f, 1.6f, -0.2f}, {0.45f, 0.14f, 0.26f},
          Rgb(1.0f, 0.15f, 0.12f), true);
    Block(world, car, "LightBlue", {0.35f, 1.6f, -0.2f}, {0.45f, 0.14f, 0.26f},
          Rgb(0.15f, 0.45f, 1.0f), true);
    for (float side : {-1.0f, 1.0f}) {
        Block(world, car, side < 0 ? "HeadlightL" : "HeadlightR", {side * 0.7f, 0.62f, 2.21f},
              {0.4f, 0.16f, 0.02f}, Rgb(1.0f, 0.97f, 0.8f), true);
        Block(world, car, side < 0 ? "TailLightL" : "TailLightR", {side * 0.75f, 0.65f, -2.21f},
              {0.3f, 0.14f, 0.02f}, Rgb(0.9f, 0.1f, 0.08f), true);
        for (float end : {-1.0f, 1.0f}) {
            Block(world, car, "Wheel", {side * 0.92f, 0.35f, end * 1.4f}, {0.3f, 0.7f, 0.7f},
                  black);
        }
    }
    return car;
}
