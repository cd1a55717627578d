#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

// The six planes of what a view-projection matrix shows, for skipping draws that lie wholly
// outside it. The planes come from the clip-space inequalities -w <= x, y, z <= w, so any
// projection the renderer uses works, whatever its handedness.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box (local min and max under the model matrix) is certainly
    // outside; a box near a corner may pass, which costs a draw but never hides one.
    bool Overlaps(glm::vec3 localMin, glm::vec3 localMax, const glm::mat4& model) const;

private:
    std::array<glm::vec4, 6> planes_{};
};

}  // namespace eng
