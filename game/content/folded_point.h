#pragma once

#include <glm/vec2.hpp>

namespace dye {

// Where a point of cloth lies once its tie is fully folded: a table position in the shirt's
// local frame and the layer of the stack it is in (0 at the bottom).
struct FoldedPoint {
    glm::vec2 Table{0.0f};
    int Layer = 0;
};

}  // namespace dye
