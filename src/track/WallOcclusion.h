#pragma once
// What the street's buildings hide from a camera in the street. The buildings are solid boxes
// standing on the ground beside the track, their street faces in upright planes of constant x
// (x = +-12.5 for a downtown row). A box behind such a plane is hidden when every line of sight
// to it that is in the camera's view passes through the plane inside a building's face: the
// box's shadow on the plane (its corners projected from the eye, and their hull), cut to what
// the view shows, must lie within the faces and under each face's top.
//
// Between two buildings is a narrow slot, open to the street. A line of sight that enters a slot
// leaves it through the end wall of one of the two within a short way when it runs along the
// street steeply enough, so a slot counts as closed, up to the lower of its walls less what the
// line can climb on that way, for a box whose every line of sight runs that steeply; the slot's
// end walls must stand at least `walledSlotDepth` deep from the face. A line of sight that passes
// under the faces' feet meets the street's floor first, which reaches up to the faces.
//
// The bend (world.y -= bend * d * d, d how far past `bias` a point lies ahead of the eye along
// z) is what is drawn, so it is what is tested: the box as the bend lowers it at the least and
// the faces as it lowers them at the most. Only a bend downwards, and none sideways, is known.
//
// Made once; each view clears it, adds the buildings and asks about boxes. The lists keep their
// capacity, so a steady frame allocates nothing.
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

class WallOcclusion {
public:
    struct View {
        glm::vec3 eye{0.0f};
        glm::mat4 viewProjection{1.0f};  // of the camera, to cut shadows to what it shows
        float bend = 0.0f;               // downwards; 0 for a flat world
        float bias = 0.0f;
    };

    explicit WallOcclusion(float walledSlotDepth);

    // Forgets the buildings: the view of the coming questions.
    void Clear(const View& view);
    // A solid box standing on the ground, to one side of the eye; others are left out.
    void AddBuilding(const glm::vec3& low, const glm::vec3& high);
    // Whether every line of sight in view from the eye to the box passes through a building.
    bool Hides(const glm::vec3& low, const glm::vec3& high) const;
    int BuildingCount() const;

private:
    struct Face {
        float z0, z1;
        float top;
        float depth;  // how far the building reaches back from its face
    };
    // The faces in one upright plane of constant x, on one side of the eye.
    struct Plane {
        float x = 0.0f;
        float side = 0.0f;        // +1: right of the eye (x larger), -1: left
        std::vector<Face> faces;  // by z0
    };
    struct Shadow;

    bool Covers(const Plane& plane, const glm::vec3& low, const glm::vec3& high) const;
    // How far the bend lowers a point at that z.
    float Lowering(float z) const;

    float walledSlotDepth;
    View view;
    std::array<glm::vec4, 4> frustumSides{};  // left, right, bottom, top: inside where >= 0
    std::array<Plane, 4> planes;
    int planeCount = 0;
};
