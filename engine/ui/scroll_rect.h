#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class Tween;

enum class ScrollMovement {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it can be pulled past its edges and springs back
    Clamped,       // it stops at its edges
};

// Scrolls Content inside its parent rectangle (the viewport, usually with a RectMask)
// when the pointer drags on it; the viewport needs a raycast-target graphic (a clear
// image will do) to catch drags between the children. After a drag the content glides
// on and slows down; past an edge it springs back within about Elasticity seconds.
// Normalised positions run from 0 (left, bottom) to 1 (right, top) over the part of the
// content that does not fit.
class ScrollRect : public Component {
public:
    Ref<RectTransform> Content;
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    float Elasticity = 0.1f;
    bool Inertia = true;
    // Share of the glide speed left after one second.
    float DecelerationRate = 0.135f;
    // Raised with the normalised position whenever the content moves.
    Event<glm::vec2> OnValueChanged;

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Content units per second.
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging_; }

    // The content's anchored position that puts the child's centre at the viewport's
    // centre, kept within the content's range unless the movement is unrestricted.
    glm::vec2 CentringPosition(const RectTransform& child) const;
    // Moves there at once, or over duration seconds with the default easing.
    void CentreOn(const RectTransform& child);
    std::shared_ptr<Tween> ScrollToCentre(const RectTransform& child, float duration);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class EventSystem;

    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };

    void BeginDrag(glm::vec2 screenPoint);
    void Drag(glm::vec2 screenPoint);
    void EndDrag() { dragging_ = false; }

    RectTransform* Viewport() const;
    // Both in the viewport's units, relative to its pivot. Content smaller than the
    // viewport counts as filling it, placed by its pivot.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content, moved by delta, must go back to sit within its range.
    glm::vec2 Offset(glm::vec2 delta) const;
    bool AxisEnabled(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    void SetAxisNormalized(int axis, float value);
    void SetContentPosition(glm::vec2 position);

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
};

}  // namespace eng
