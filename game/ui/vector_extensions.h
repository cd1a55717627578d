/*
 * Each function takes its vector by value and returns a new one, so the vector the caller passed
 * is never changed.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {

// Copies of a vector with one component replaced.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    static constexpr glm::vec2 WithX(glm::vec2 v, float x) { return {x, v.y}; }
    static constexpr glm::vec2 WithY(glm::vec2 v, float y) { return {v.x, y}; }
    static constexpr glm::vec3 WithX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static constexpr glm::vec3 WithY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static constexpr glm::vec3 WithZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    // Drops z, the one function here whose result has fewer components than its argument.
    static constexpr glm::vec2 xy(glm::vec3 v) { return {v.x, v.y}; }
};

}  // namespace dye
