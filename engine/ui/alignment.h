#pragma once

#include <glm/vec2.hpp>

namespace eng {

// Where a block sits inside a rectangle: text in its label, children in a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions of the free space: x from the left (0) to the right (1),
// y from the bottom (0) to the top (1).
constexpr glm::vec2 AlignmentFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace eng
