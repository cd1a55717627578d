/*
 * Extracts clip planes from a matrix and tests transformed boxes against them, inward being
 * positive.
 */
#include "engine/gfx/frustum.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace eng {

Frustum::Frustum(const glm::mat4& viewProjection) {
    // glm indexes columns, so transposing makes rows[i] a matrix row.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip x >= -w becomes dot(rows[3] + rows[0], point) >= 0.
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(glm::vec3 localMin, glm::vec3 localMax, const glm::mat4& model) const {
    const glm::vec3 centre = glm::vec3(model * glm::vec4((localMin + localMax) * 0.5f, 1.0f));
    const glm::vec3 half = (localMax - localMin) * 0.5f;
    const glm::mat3 axes(model);
    // The world box around the transformed one: each world axis gathers every local axis's reach.
    const glm::vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        // The planes are not normalised; distance and reach carry the same factor, so their
        // comparison still holds.
        const float reach = glm::dot(glm::abs(normal), extent);
        if (glm::dot(normal, centre) + plane.w < -reach) return false;
    }
    return true;
}

}  // namespace eng
