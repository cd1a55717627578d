#pragma once

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace eng {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class GreyOut;
class LayoutGroup;
class RectMask;
class Scene;

// The rectangle of a UI object, placed relative to its parent's rectangle: anchors are
// fractions of the parent (lower-left is 0, 0), the pivot a fraction of this rectangle,
// and the anchored position and size delta are canvas units. Lives next to the
// object's Transform, whose rotation and scale it keeps and whose local position it
// writes when the canvas lays out. Under a screen-space canvas, world space is screen
// pixels from the lower-left corner.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    // From the anchor reference point to the pivot.
    glm::vec2 AnchoredPosition{0.0f, 0.0f};
    // Size beyond what the anchors span.
    glm::vec2 SizeDelta{100.0f, 100.0f};

    // The UI components on the same object, kept by those components so that the
    // canvas walk never searches for them.
    struct Parts {
        Graphic* graphic = nullptr;
        Button* button = nullptr;
        CanvasGroup* group = nullptr;
        GreyOut* greyOut = nullptr;
        RectMask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        Canvas* canvas = nullptr;
    };

    // A new object with a rectangle, under parent.
    static RectTransform* Create(Scene& scene, std::string name, Object* parent = nullptr);
    // The object's rectangle, added when it has none.
    static RectTransform& Require(Object& object);

    // Lower-left and upper-right corners relative to the anchors' corners.
    glm::vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    glm::vec2 OffsetMax() const { return AnchoredPosition + SizeDelta * (glm::vec2(1.0f) - Pivot); }
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Anchors on the parent's corners and no offsets: fills the parent.
    void Stretch();
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle of the parent object, null at the top of a UI tree.
    RectTransform* ParentRect() const;
    glm::vec2 Size() const;
    // This rectangle in its own units, relative to the pivot.
    Rect LocalRect() const;
    // Where the pivot sits in the parent's units, relative to the parent's pivot.
    glm::vec2 LocalPositionInParent() const;

    // The same two for a known parent size or rectangle, for walks that carry them down.
    glm::vec2 SizeIn(glm::vec2 parentSize) const;
    glm::vec2 PositionIn(const Rect& parentLocalRect) const;

    // Local units to screen pixels, from the current values (not last frame's layout).
    glm::mat4 LocalToScreen() const;
    glm::vec2 LocalToScreenPoint(glm::vec2 local) const;
    glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const;
    // Bounding box of the four corners on screen.
    Rect ScreenRect() const;
    bool Contains(glm::vec2 screenPoint) const;

    Parts& Attached() { return parts_; }
    const Parts& Attached() const { return parts_; }

private:
    Parts parts_;
};

}  // namespace eng
