/*
 * Builds a runner out of coloured boxes hung on a tree of named pivots. LookOf picks a row of the
 * looks table by code, and Build walks from the hips outward, creating each joint under the one it
 * moves with and colouring it from that row. Bone makes each piece, and AddHat adds the headwear
 * once the head exists. All pieces share one material, so colour lives in the meshes. The bone
 * names and nesting are a contract with the paths in RunnerPose.
 */
#include "runner/RunnerModel.h"

#include <array>
#include <memory>

#include "platform/core/World.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace {

// Alpha is fixed at 1, so table colours are opaque.
constexpr Color Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// Each row gives code, skin, top, trousers, shoes, hair, accent and hat. The backpack flag is left
// out, so it keeps its default of true. The first row doubles as the fallback in LookOf. Keep the
// array size equal to the number of rows: a larger size would compile and leave looks with an
// empty code at the end.
const std::array<RunnerLook, 7> looks = {{
    {"001", Rgb(0.87f, 0.68f, 0.52f), Rgb(0.16f, 0.55f, 0.55f), Rgb(0.22f, 0.25f, 0.36f),
     Rgb(0.95f, 0.95f, 0.92f), Rgb(0.25f, 0.17f, 0.10f), Rgb(0.89f, 0.30f, 0.22f), 0},
    {"002", Rgb(0.62f, 0.43f, 0.30f), Rgb(0.89f, 0.69f, 0.24f), Rgb(0.30f, 0.22f, 0.40f),
     Rgb(0.20f, 0.20f, 0.22f), Rgb(0.10f, 0.08f, 0.08f), Rgb(0.70f, 0.29f, 0.62f), 3},
    {"003", Rgb(0.95f, 0.80f, 0.66f), Rgb(0.38f, 0.55f, 0.28f), Rgb(0.45f, 0.36f, 0.26f),
     Rgb(0.40f, 0.26f, 0.16f), Rgb(0.78f, 0.50f, 0.20f), Rgb(0.90f, 0.85f, 0.75f), 1},
    {"004", Rgb(0.80f, 0.60f, 0.45f), Rgb(0.85f, 0.25f, 0.35f), Rgb(0.15f, 0.15f, 0.18f),
     Rgb(0.90f, 0.80f, 0.20f), Rgb(0.12f, 0.10f, 0.10f), Rgb(0.20f, 0.20f, 0.25f), 2},
    {"005", Rgb(0.55f, 0.38f, 0.26f), Rgb(0.25f, 0.35f, 0.70f), Rgb(0.70f, 0.70f, 0.72f),
     Rgb(0.85f, 0.30f, 0.20f), Rgb(0.08f, 0.06f, 0.05f), Rgb(0.95f, 0.75f, 0.20f), 0},
    {"006", Rgb(0.90f, 0.72f, 0.58f), Rgb(0.36f, 0.41f, 0.48f), Rgb(0.30f, 0.32f, 0.20f),
     Rgb(0.25f, 0.20f, 0.15f), Rgb(0.60f, 0.60f, 0.60f), Rgb(0.16f, 0.55f, 0.55f), 1},
    {"007", Rgb(0.98f, 0.84f, 0.72f), Rgb(0.93f, 0.60f, 0.70f), Rgb(0.45f, 0.30f, 0.55f),
     Rgb(0.98f, 0.98f, 0.98f), Rgb(0.90f, 0.75f, 0.35f), Rgb(0.55f, 0.80f, 0.90f), 3},
}};

// Made on the first call and shared by every figure afterwards, so changing it changes them all.
// With vertexColor set, each box can show its own colour without a material per colour.
std::shared_ptr<Material> BodyMaterial() {
    static auto material = [] {
        auto made = std::make_shared<Material>("RunnerBody");
        made->vertexColor = true;
        return made;
    }();
    return material;
}

// Lets AddHat, which is outside the class, use the short name. Inside Build the same call finds
// the class member directly.
GameObject* Bone(World& world, GameObject* parent, const char* name, glm::vec3 offset,
                 glm::vec3 size, glm::vec3 meshOffset, const Color& color) {
    return RunnerModel::Bone(world, parent, name, offset, size, meshOffset, color);
}

void AddHat(World& world, GameObject* head, const RunnerLook& look) {
    switch (look.hat) {
        case 0:  // a cap with its peak to the front
            Bone(world, head, "Cap", {0, 0.2f, 0}, {0.36f, 0.1f, 0.36f}, {}, look.accent);
            Bone(world, head, "CapPeak", {0, 0.17f, 0.22f}, {0.3f, 0.04f, 0.16f}, {}, look.accent);
            break;
        case 1:  // a beanie
            Bone(world, head, "Beanie", {0, 0.2f, 0}, {0.37f, 0.16f, 0.37f}, {}, look.accent);
            break;
        case 2:  // headphones over the ears
            Bone(world, head, "Headband", {0, 0.21f, 0}, {0.38f, 0.05f, 0.08f}, {}, look.accent);
            // The head box reaches 0.16 to each side. An ear piece centred at 0.2 and 0.07 wide
            // starts at 0.165, just clear of it.
            for (float side : {-0.2f, 0.2f}) {
                Bone(world, head, side < 0 ? "EarL" : "EarR", {side, 0.02f, 0},
                     {0.07f, 0.16f, 0.16f}, {}, look.accent);
            }
            break;
        case 4:  // a guard's peaked cap: a band, a flat crown wider than the head, a badge
            Bone(world, head, "CapBand", {0, 0.22f, 0}, {0.35f, 0.08f, 0.35f}, {}, look.accent);
            Bone(world, head, "CapCrown", {0, 0.29f, -0.01f}, {0.42f, 0.07f, 0.42f}, {},
                 look.accent);
            // The peak takes the shoe colour to stand apart from the accent-coloured crown, and
            // the badge colour is the same for every look.
            Bone(world, head, "CapPeak", {0, 0.19f, 0.22f}, {0.32f, 0.03f, 0.14f}, {}, look.shoes);
            Bone(world, head, "CapBadge", {0, 0.24f, 0.18f}, {0.08f, 0.07f, 0.02f}, {},
                 {0.95f, 0.78f, 0.25f, 1.0f});
            break;
        // Covers hat 3 and also any number without a case of its own.
        default:  // hair in a bun
            Bone(world, head, "Hair", {0, 0.17f, -0.02f}, {0.36f, 0.1f, 0.36f}, {}, look.hair);
            Bone(world, head, "Bun", {0, 0.27f, -0.1f}, {0.16f, 0.14f, 0.16f}, {}, look.hair);
            break;
    }
}

}  // namespace

// Makes two objects: the pivot, which is returned and which clips turn, and a child holding the
// box. Shifting only the child lets a limb swing from its end: an upper arm 0.3 long with its mesh
// at -0.15 spans 0 to -0.3 below the shoulder. Size goes into the mesh rather than the transform,
// so child bones are not scaled.
GameObject* RunnerModel::Bone(World& world, GameObject* parent, const char* name, glm::vec3 offset,
                              glm::vec3 size, glm::vec3 meshOffset, const Color& color) {
    GameObject* bone = world.CreateObject(name, parent);
    bone->GetTransform().SetLocalPosition(offset);
    GameObject* part = world.CreateObject(std::string(name) + "Mesh", bone);
    part->GetTransform().SetLocalPosition(meshOffset);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->mesh = Primitives::Box(std::string(name) + "Box", size, color);
    renderer->material = BodyMaterial();
    return bone;
}

// The code must match exactly. The reference points into the static table, so callers may keep it.
const RunnerLook& RunnerModel::LookOf(const std::string& code) {
    for (const RunnerLook& look : looks) {
        if (look.code == code) return look;
    }
    return looks.front();
}

GameObject* RunnerModel::Build(World& world, const RunnerLook& look, const std::string& name,
                               GameObject* parent) {
    World::ConstructionScope scope(world);
    GameObject* root = world.CreateObject(name, parent);
    root->AddComponent<BlobShadow>()->radius = 0.7f;
    GameObject* hips =
        Bone(world, root, "Hips", {0, 0.95f, 0}, {0.42f, 0.2f, 0.26f}, {}, look.trousers);
    // The pivot sits on top of the hips box, 0.1 above its centre, so the trunk bends at the
    // waist.
    GameObject* spine =
        Bone(world, hips, "Spine", {0, 0.1f, 0}, {0.44f, 0.5f, 0.26f}, {0, 0.25f, 0}, look.top);
    GameObject* head =
        Bone(world, spine, "Head", {0, 0.62f, 0}, {0.32f, 0.34f, 0.32f}, {0, 0.12f, 0}, look.skin);
    Bone(world, head, "HairBack", {0, 0.12f, -0.13f}, {0.33f, 0.3f, 0.08f}, {}, look.hair);
    AddHat(world, head, look);
    // Centred at -0.2 and 0.14 deep, the pack's front face is at -0.13, flush with the back of the
    // trunk.
    if (look.backpack)
        Bone(world, spine, "Backpack", {0, 0.3f, -0.2f}, {0.34f, 0.38f, 0.14f}, {}, look.accent);
    // One pass per side; side flips only the x offsets, and negative x is the left.
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        GameObject* upperArm =
            Bone(world, spine, left ? "UpperArmL" : "UpperArmR", {side * 0.29f, 0.45f, 0},
                 {0.13f, 0.3f, 0.13f}, {0, -0.15f, 0}, look.top);
        GameObject* lowerArm =
            Bone(world, upperArm, left ? "LowerArmL" : "LowerArmR", {0, -0.3f, 0},
                 {0.11f, 0.28f, 0.11f}, {0, -0.14f, 0}, look.skin);
        (void)lowerArm;
        GameObject* upperLeg =
            Bone(world, hips, left ? "UpperLegL" : "UpperLegR", {side * 0.12f, -0.06f, 0},
                 {0.17f, 0.42f, 0.18f}, {0, -0.21f, 0}, look.trousers);
        GameObject* lowerLeg =
            Bone(world, upperLeg, left ? "LowerLegL" : "LowerLegR", {0, -0.42f, 0},
                 {0.15f, 0.4f, 0.16f}, {0, -0.2f, 0}, look.trousers);
        // The leg offsets add up to the hips' height: 0.95 - 0.06 - 0.42 - 0.43 leaves the foot's
        // centre at 0.04, its sole about on the ground. Changing one of them means adjusting the
        // others, and the standing hipsY in RunnerPose.
        Bone(world, lowerLeg, left ? "FootL" : "FootR", {0, -0.43f, 0.05f}, {0.16f, 0.1f, 0.28f},
             {}, look.shoes);
    }
    return root;
}
