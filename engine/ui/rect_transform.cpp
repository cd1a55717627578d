/*
 * Works out where a UI rectangle sits by walking up its parents: the size comes from the parent's
 * size and the anchors, the position from the parent's rectangle, and the screen matrix from the
 * parent's matrix. Nothing is cached, so a query reflects the current fields of this rectangle and
 * its ancestors. The setters rewrite anchors, position and size delta and leave the pivot alone.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace eng {

RectTransform* RectTransform::Create(Scene& scene, std::string name, Object* parent) {
    return scene.CreateObject(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform& RectTransform::Require(Object& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, going from -50 to -30 makes the size 80 and the position 10, so the other corner
// stays at 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    SizeDelta -= change;
    AnchoredPosition += change * (glm::vec2(1.0f) - Pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    SizeDelta += change;
    AnchoredPosition += change * Pivot;
}

void RectTransform::Stretch() {
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    AnchoredPosition = {0.0f, 0.0f};
    SizeDelta = {0.0f, 0.0f};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[axis] : 0.0f;
    // Inverse of SizeIn on one axis: under a parent 400 wide with anchors 0 and 1, a size of 300
    // stores a delta of -100.
    SizeDelta[axis] = size - parentSize * (AnchorMax[axis] - AnchorMin[axis]);
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const { return parentSize * (AnchorMax - AnchorMin) + SizeDelta; }

glm::vec2 RectTransform::PositionIn(const Rect& parentLocalRect) const {
    // With split anchors the reference point lies between them at the pivot's fraction: anchors
    // 0.2 and 0.6 with pivot 0.5 give 0.4.
    const glm::vec2 reference = AnchorMin + (AnchorMax - AnchorMin) * Pivot;
    return parentLocalRect.Min() + glm::vec2(parentLocalRect.width, parentLocalRect.height) * reference +
           AnchoredPosition;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    return SizeIn(parent ? parent->Size() : glm::vec2(0.0f));
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::LocalPositionInParent() const {
    const RectTransform* parent = ParentRect();
    return parent ? PositionIn(parent->LocalRect()) : AnchoredPosition;
}

glm::mat4 RectTransform::LocalToScreen() const {
    const RectTransform* parent = ParentRect();
    const Transform& transform = GetTransform();
    if (!parent) return transform.LocalToWorld();
    const glm::vec2 position = PositionIn(parent->LocalRect());
    // The x and y come from the anchors, since the Transform's own may date from an earlier
    // layout; z is kept from it. Points are scaled first, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(position, transform.LocalPosition().z));
    local *= glm::mat4_cast(transform.LocalRotation());
    local = glm::scale(local, transform.LocalScale());
    return parent->LocalToScreen() * local;
}

glm::vec2 RectTransform::LocalToScreenPoint(glm::vec2 local) const {
    return glm::vec2(LocalToScreen() * glm::vec4(local, 0.0f, 1.0f));
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(LocalToScreen()) * glm::vec4(screen, 0.0f, 1.0f));
}

Rect RectTransform::ScreenRect() const {
    const glm::mat4 toScreen = LocalToScreen();
    const Rect local = LocalRect();
    const std::array<glm::vec2, 4> corners{local.Min(), glm::vec2(local.Max().x, local.y), local.Max(),
                                           glm::vec2(local.x, local.Max().y)};
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 point(toScreen * glm::vec4(corners[i], 0.0f, 1.0f));
        // The first corner seeds both limits; starting from zero would stretch the box to the
        // screen's origin.
        low = i == 0 ? point : glm::min(low, point);
        high = i == 0 ? point : glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::Contains(glm::vec2 screenPoint) const {
    // Testing in local units keeps the hit exact for a rotated rectangle, where ScreenRect would
    // also take in the empty corners of its bounding box.
    return LocalRect().Contains(ScreenToLocalPoint(screenPoint));
}

}  // namespace eng
