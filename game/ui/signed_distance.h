#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dye {

// Signed distances of flat shapes, negative inside, in pixels; the artwork drawn on the CPU cuts
// its shapes from them.
struct SignedDistance {
    // How much of a pixel a shape covers at this distance from its edge.
    static float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

    static float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        const glm::vec2 corners[3] = {a, b, c};
        float distance = 1e9f;
        int inside = 0;
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 from = corners[i];
            const glm::vec2 edge = corners[(i + 1) % 3] - from;
            const glm::vec2 w = p - from;
            const float h = std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            distance = std::min(distance, glm::length(w - edge * h));
            inside += edge.x * w.y - edge.y * w.x > 0.0f ? 1 : -1;
        }
        return std::abs(inside) == 3 ? -distance : distance;
    }
};

}  // namespace dye
