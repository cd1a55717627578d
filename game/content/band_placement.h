#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {

// Where one rubber band sits on a folded shirt, in the shirt's local frame: a loop standing
// across the bundle, around its middle.
struct BandPlacement {
    // The middle of the loop.
    glm::vec3 Centre{0.0f};
    // Radians about +y; at 0 the loop stands in the x-y plane, wrapping a bundle that runs along z.
    float Yaw = 0.0f;
    // Half the loop's inner width across the bundle, and half its inner height.
    glm::vec2 HalfSize{0.1f, 0.05f};
};

}  // namespace dye
