#pragma once

#include <glm/vec3.hpp>

namespace dye {

// A camera placement: world position, Euler rotation in degrees, and a field of view
// (0 or less leaves the camera's own).
struct ZoomData {
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    float FieldOfView = 0.0f;

    ZoomData() = default;
    ZoomData(float x, float y, float z, float rotationX, float rotationY, float rotationZ, float fieldOfView)
        : Position(x, y, z), Rotation(rotationX, rotationY, rotationZ), FieldOfView(fieldOfView) {}
};

}  // namespace dye
