#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace eng {

class Mesh;

// Simple solids centred on the origin, with normals, uv0 and white vertex colours.
class PrimitiveMeshes {
public:
    static std::shared_ptr<Mesh> Box(glm::vec3 size);
    // Lying in the xz plane, facing +y.
    static std::shared_ptr<Mesh> Plane(float width, float depth);
    // Upright along y, capped at both ends.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 32);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24);
};

}  // namespace eng
