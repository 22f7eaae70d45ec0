#pragma once
// Flat-shaded primitive meshes (each face has its own vertices and normal), centred on the
// origin unless said otherwise, in one colour. Sizes are full extents.
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace Primitives {

std::shared_ptr<Mesh> Box(const std::string& name, glm::vec3 size, Color color = {});
// A horizontal rectangle facing up (+y).
std::shared_ptr<Mesh> Plane(const std::string& name, glm::vec2 size, Color color = {});
// A rectangle facing -z (towards a camera looking down +z), for sprites and particles.
std::shared_ptr<Mesh> Quad(const std::string& name, glm::vec2 size, Color color = {});
// Upright along y.
std::shared_ptr<Mesh> Cylinder(const std::string& name, float radius, float height, int sides,
                               Color color = {});
std::shared_ptr<Mesh> Sphere(const std::string& name, float radius, int rings, int segments,
                             Color color = {});
std::shared_ptr<Mesh> Capsule(const std::string& name, float radius, float height, int sides,
                              Color color = {});
// A ramp rising along +z from 0 to `size.y` over `size.z`, `size.x` wide, base on y = 0.
std::shared_ptr<Mesh> Wedge(const std::string& name, glm::vec3 size, Color color = {});

}  // namespace Primitives
