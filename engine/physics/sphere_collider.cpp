/*
 * Keeps a Bullet sphere matched to the collider's radius and scale; the setters store their value
 * before calling ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

SphereCollider::SphereCollider() : shape_(std::make_unique<btSphereShape>(0.5f)) {}

SphereCollider::~SphereCollider() = default;

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

btCollisionShape* SphereCollider::Shape() { return shape_.get(); }

void SphereCollider::ApplyScale(glm::vec3 scale) {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Scale (1, -3, 2) with radius 0.5 gives 1.5; the floor stops a zero scale or radius from
    // collapsing the sphere.
    shape_->setUnscaledRadius(std::max(std::abs(radius_) * largest, 1e-6f));
}

}  // namespace eng
