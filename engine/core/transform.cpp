/*
 * Computes world placement by recursing up the parent chain and stores only local values. World
 * setters convert their input into the parent's space before storing it. Points go through the
 * full matrix, while directions and rotations use the quaternions alone.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/object.h"
#include "engine/core/rotation.h"

namespace eng {

const Transform* Transform::ParentTransform() const {
    const Object* parent = owner_.Parent();
    // Null at a root, which ends each recursion.
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = QuaternionFromEuler(degrees); }

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    // Scale applies to a point first, then rotation, then translation.
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    // With an unrotated parent at x = 10 and scale 2, a local x of 1 gives 12.
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    // Multiplies per axis and ignores rotation, so it is inexact when a rotated child sits under a
    // non-uniformly scaled parent.
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = ParentTransform();
    // Inverts the parent's matrix, so no scale up the chain may have a zero axis.
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = ParentTransform();
    // Solves world = parent * local for local, which is why the inverse stands on the left.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

}  // namespace eng
