#pragma once

namespace eng {
class RectTransform;
}  // namespace eng

namespace dye {

// A rectangle's left and right edge insets, as its offsets hold them.
class RectEdgeExtensions {
public:
    RectEdgeExtensions() = delete;

    // Lower-left offset becomes (left, its old y).
    static void SetLeft(eng::RectTransform& rect, float left);
    // Upper-right offset becomes (-right, its old y).
    static void SetRight(eng::RectTransform& rect, float right);
};

}  // namespace dye
