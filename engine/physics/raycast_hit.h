#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Collider;

// What a ray or sphere cast met. The collider stays valid until the end of the frame.
struct RaycastHit {
    // The contact on the surface: where the ray crosses it, or where the swept sphere first touches it.
    glm::vec3 point{0.0f};
    // Unit surface normal turned towards where the cast came from, so a face hit from behind
    // reports the side that was hit.
    glm::vec3 normal{0.0f};
    // How far the ray's origin (or the sphere's centre) travelled to the contact.
    float distance = 0.0f;
    Collider* collider = nullptr;
    // Channel 0 texture coordinate of a mesh collider at the contact; zero on other shapes.
    glm::vec2 textureCoord{0.0f};
    // The mesh triangle hit, as an index into its triangle list; -1 on other shapes.
    int triangleIndex = -1;
};

}  // namespace eng
