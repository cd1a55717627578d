#pragma once

namespace eng {

class RectTransform;

// Lays out a UI subtree: first the groups that fit their content, innermost first, so
// outer groups see their children's new sizes; then every group's children, outermost
// first; and each rectangle's position into its Transform. Canvases run it every time
// they lay out; code that reads placements before the next frame can run it at once.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void Rebuild(RectTransform& root);

private:
    static void Fit(RectTransform& node);
    static void Arrange(RectTransform& node);
};

}  // namespace eng
