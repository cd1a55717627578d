/*
 * Keeps one Bullet collision object per collider in step with its engine object. Enabling hands
 * the collider to the scene's physics world and disabling takes it out; in between, the world
 * calls Sync, which refits the shape and moves the body when the object's matrix changed or
 * placed_ was cleared.
 */
#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

// Bullet divides by the scale, so a flattened object keeps a sliver of thickness.
glm::vec3 Sliver(glm::vec3 scale) {
    constexpr float kThinnest = 1e-6f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) < kThinnest) scale[axis] = std::signbit(scale[axis]) ? -kThinnest : kThinnest;
    }
    return scale;
}

}  // namespace

Collider::Collider() : body_(std::make_unique<btCollisionObject>()) {
    body_->setUserPointer(this);
    // Nothing here ever sleeps: there is no simulation to wake it again.
    body_->setActivationState(DISABLE_DEACTIVATION);
}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    if (inWorld_) {
        world_->ChangeTrigger(*this, isTrigger);
    } else {
        // Outside the world there is no trigger count or broadphase group to correct; Add reads
        // the flag later.
        isTrigger_ = isTrigger;
    }
}

void Collider::OnEnable() {
    world_ = &GetScene().Service<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (inWorld_) world_->Remove(*this);
}

void Collider::CompleteHit(glm::vec3, glm::vec3, bool, int, RaycastHit&) const {}

void Collider::ShapeChanged() {
    placed_ = false;
    if (inWorld_) world_->Reinsert(*this);
}

bool Collider::Sync() {
    // Read before the early return, because a new layer leaves the matrix as it was.
    layerBit_ = PhysicsWorld::LayerBit(GetObject().Layer());
    const Transform& transform = GetTransform();
    const glm::mat4 matrix = transform.LocalToWorld();
    if (placed_ && matrix == placedMatrix_) return false;
    placedMatrix_ = matrix;
    placed_ = true;
    rotation_ = glm::normalize(transform.Rotation());
    scale_ = Sliver(transform.LossyScale());
    // The offset is scaled, then rotated: scale 2 and offset 1 along x put the shape 2 units along
    // the object's turned x axis.
    position_ = glm::vec3(matrix[3]) + rotation_ * (scale_ * ShapeOffset());
    ApplyScale(scale_);
    body_->setWorldTransform(btTransform(ToBullet(rotation_), ToBullet(position_)));
    return true;
}

}  // namespace eng
