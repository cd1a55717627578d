/*
 * Plain float rectangle whose corners, centre and hit test are computed from the stored corner and
 * size.
 */
#pragma once

#include <glm/vec2.hpp>

namespace eng {

// Axis-aligned rectangle: position is its lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: x = 0, width = 10 contains 0 but not 10, and zero width contains nothing.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace eng
