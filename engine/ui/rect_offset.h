#pragma once

namespace eng {

// Insets from the four edges of a rectangle, in canvas units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

}  // namespace eng
