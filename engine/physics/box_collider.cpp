#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/bullet_math.h"

namespace eng {

BoxCollider::BoxCollider() : shape_(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))) {}

BoxCollider::~BoxCollider() = default;

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

btCollisionShape* BoxCollider::Shape() { return shape_.get(); }

void BoxCollider::ApplyScale(glm::vec3 scale) {
    // Set outright rather than through Bullet's scaling, which rescales the last dimensions
    // and drifts when the scale keeps changing.
    const glm::vec3 half = glm::max(glm::abs(0.5f * size_ * scale), glm::vec3(1e-6f));
    // Bullet rounds the corners by the margin; keep it small next to the box.
    const float margin = std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z}));
    shape_->btConvexInternalShape::setMargin(margin);
    shape_->setImplicitShapeDimensions(ToBullet(half - glm::vec3(margin)));
}

}  // namespace eng
