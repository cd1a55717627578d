/*
 * Scrolls by comparing the content's bounds with the view's, both in viewport units, and changing
 * the content's anchored position. Every move goes through SetContentPosition, which holds
 * disabled axes still and raises the event, while Offset supplies the correction back into range.
 * A drag starts with BeginDrag, which records the reference points that Drag measures from.
 * LateUpdate tracks the speed during the drag, then uses it to glide or spring once the drag has
 * ended.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// Slack in viewport units, so that rounding errors do not count as an edge out of place.
constexpr float kTolerance = 1e-3f;
// Speeds below this (units per second) count as stopped.
constexpr float kRestSpeed = 1.0f;

// How far an edge follows a pull of `overshoot` past it: less and less the further it goes.
float RubberDelta(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it: in a view of 100, a pull of 100 gives
    // about 35.5. The sign follows the pull.
    return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overshoot < 0.0f ? -1.0f : 1.0f);
}


}  // namespace

RectTransform* ScrollRect::Viewport() const {
    const RectTransform* content = Content.Get();
    return content ? content->ParentRect() : nullptr;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    if (!viewport) return {};
    const Rect rect = viewport->LocalRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    const glm::vec2 position = content->PositionIn(viewport->LocalRect());
    const glm::vec2 scale(content->GetTransform().LocalScale());
    const Rect rect = content->LocalRect();
    // A negative scale swaps the corners, so the lower and upper ones are picked again after
    // scaling.
    Bounds bounds{position + glm::min(rect.Min() * scale, rect.Max() * scale),
                  position + glm::max(rect.Min() * scale, rect.Max() * scale)};
    // Content smaller than the view is widened to match it, shared out by the pivot. In a view 300
    // high, content 100 high with pivot y 1 gains 200 below and nothing above, so its range holds
    // it at the top.
    const glm::vec2 excess = ViewBounds().Size() - bounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        bounds.min[axis] -= excess[axis] * content->Pivot[axis];
        bounds.max[axis] += excess[axis] * (1.0f - content->Pivot[axis]);
    }
    return bounds;
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (Movement == ScrollMovement::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) continue;
        // The bounds are never smaller than the view, so at most one edge can be inside it and one
        // correction is enough. With a view from 0 to 100 and content from 20 to 220, the offset
        // is -20.
        const float min = content.min[axis] + delta[axis];
        const float max = content.max[axis] + delta[axis];
        if (min > view.min[axis] + kTolerance) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis] - kTolerance) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        if (hidden <= kTolerance) {
            // Nothing is hidden, so there is no range to divide by; the answer is one end or the
            // other, depending on whether the content has been pushed towards the lower edge.
            result[axis] = view.min[axis] > content.min[axis] + kTolerance ? 1.0f : 0.0f;
        } else {
            // With a view of 100 and content of 300, 200 is hidden; content starting 50 before the
            // view gives 0.25. Content pulled past an edge gives values outside 0 to 1.
            result[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* content = Content.Get();
    if (!content || !Viewport()) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float targetMin = view.min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition;
    // Bounds and anchored position move one for one, so the shift needed by the lower edge can be
    // added directly. The value is not clamped here: one outside 0 to 1 puts the content past its
    // edge.
    position[axis] += targetMin - bounds.min[axis];
    SetContentPosition(position);
}

// The axes move one after the other, so listeners may be called twice, the first time with only x
// changed.
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetAxisNormalized(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetAxisNormalized(1, value); }

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = Content.Get();
    if (!content) return;
    if (!Horizontal) position.x = content->AnchoredPosition.x;
    if (!Vertical) position.y = content->AnchoredPosition.y;
    // An unchanged position raises no event, so content at rest does not notify listeners every
    // frame.
    if (position == content->AnchoredPosition) return;
    content->AnchoredPosition = position;
    if (const RectTransform* viewport = Viewport()) {
        Transform& transform = content->GetTransform();
        // Brings the Transform up to date at once, before listeners run, instead of leaving it
        // stale until the canvas next lays out.
        transform.SetLocalPosition(glm::vec3(content->PositionIn(viewport->LocalRect()), transform.LocalPosition().z));
    }
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::BeginDrag(glm::vec2 screenPoint) {
    const RectTransform* content = Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    velocity_ = {0.0f, 0.0f};
    // Measured in the viewport, which stays put, and not in the content, which moves under the
    // pointer during the drag.
    pointerStart_ = viewport->ScreenToLocalPoint(screenPoint);
    contentStart_ = content->AnchoredPosition;
    dragging_ = true;
}

void ScrollRect::Drag(glm::vec2 screenPoint) {
    const RectTransform* content = Content.Get();
    const RectTransform* viewport = Viewport();
    // A drag cut short by OnDisable stays ended: further calls do nothing until the next
    // BeginDrag.
    if (!dragging_ || !content || !viewport) return;
    glm::vec2 delta = viewport->ScreenToLocalPoint(screenPoint) - pointerStart_;
    if (!Horizontal) delta.x = 0.0f;
    if (!Vertical) delta.y = 0.0f;
    // Worked out from the start of the drag instead of adding up steps, so errors do not build up
    // and the resistance applies to the whole pull.
    glm::vec2 position = contentStart_ + delta;
    const glm::vec2 offset = Offset(position - content->AnchoredPosition);
    position += offset;
    if (Movement == ScrollMovement::Elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            // The position is now at the edge and the offset points back inside, so subtracting
            // lets the content out again by the reduced amount. An offset of -100 in a view of 100
            // leaves it about 35.5 past the edge.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0.0f, 0.0f};
}

void ScrollRect::LateUpdate() {
    const RectTransform* content = Content.Get();
    const float dt = GetScene().GetTime().DeltaTime();
    // A frame with no elapsed time is skipped, as the speed measurement divides by dt.
    if (!content || !Viewport() || dt <= 0.0f) return;
    const glm::vec2 offset = Offset({0.0f, 0.0f});
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->AnchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (!AxisEnabled(axis)) {
                velocity_[axis] = 0.0f;
            } else if (Movement == ScrollMovement::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the edge itself, the current position plus the offset. The glide
                // speed goes in as the starting speed, so content flung past an edge does not stop
                // dead there.
                position[axis] = eng::SmoothDamp(position[axis], position[axis] + offset[axis], speed, Elasticity, dt);
                velocity_[axis] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (Inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second however many frames that took.
                velocity_[axis] *= std::pow(DecelerationRate, dt);
                if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The glide step may have crossed an edge, so the new position is corrected before it is
        // applied.
        if (Movement == ScrollMovement::Clamped) position += Offset(position - content->AnchoredPosition);
        SetContentPosition(position);
    }
    if (dragging_ && Inertia) {
        const glm::vec2 measured = (content->AnchoredPosition - previousPosition_) / dt;
        // Blends towards the measured speed, by a share of 0.2 at a dt of 0.02, which evens out
        // jittery input. Holding the pointer still drains the speed, so a release after a pause
        // does not fling the content. The cap of 1 keeps long frames from overshooting the
        // measurement.
        velocity_ += (measured - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    // Recorded outside drags too, so the first measurement of a drag does not include earlier
    // movement.
    previousPosition_ = content->AnchoredPosition;
}

glm::vec2 ScrollRect::CentringPosition(const RectTransform& child) const {
    const RectTransform* content = Content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {0.0f, 0.0f};
    // Going through screen space handles a child nested at any depth, with its own scale or
    // rotation.
    const glm::vec2 childCentre = viewport->ScreenToLocalPoint(child.LocalToScreenPoint(child.LocalRect().Center()));
    const Bounds view = ViewBounds();
    glm::vec2 target = content->AnchoredPosition + (view.min + view.max) * 0.5f - childCentre;
    if (!Horizontal) target.x = content->AnchoredPosition.x;
    if (!Vertical) target.y = content->AnchoredPosition.y;
    return target + Offset(target - content->AnchoredPosition);
}

void ScrollRect::CentreOn(const RectTransform& child) {
    // Leftover glide speed would otherwise carry the content off the target in the next
    // LateUpdate.
    StopMovement();
    SetContentPosition(CentringPosition(child));
}

std::shared_ptr<Tween> ScrollRect::ScrollToCentre(const RectTransform& child, float duration) {
    StopMovement();
    // Fixed when the scroll starts: if the child or the layout moves during the tween, the target
    // does not follow.
    const glm::vec2 target = CentringPosition(child);
    // The callbacks hold a Ref and check it on each call, so they do nothing once it yields null.
    const Ref<ScrollRect> self(this);
    auto tween = GetScene().Tweens().To<glm::vec2>(
        [self] {
            const ScrollRect* scroll = self.Get();
            const RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
            return content ? content->AnchoredPosition : glm::vec2(0.0f);
        },
        [self](const glm::vec2& position) {
            if (ScrollRect* scroll = self.Get()) scroll->SetContentPosition(position);
        },
        target, duration);
    tween->SetTarget(this);
    return tween;
}

}  // namespace eng
