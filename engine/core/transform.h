/*
 * Stores position, rotation and scale relative to the parent and derives the world values from
 * them. Nothing derived is cached, so moving a parent shows in its descendants at their next read,
 * and each world read costs a walk to the root.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Object;

// Placement of an object relative to its parent. World values walk the parent chain
// on demand; hierarchies here are shallow.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 position) { localPosition_ = position; }
    void SetLocalRotation(glm::quat rotation) { localRotation_ = rotation; }
    void SetLocalScale(glm::vec3 scale) { localScale_ = scale; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    // Changes only the local position, chosen so that the object lands there under its parent's
    // current placement.
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;

    // The object's local +Z axis in world space; scale does not affect it.
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    Object& GetObject() const { return owner_; }

private:
    const Transform* ParentTransform() const;

    // Used to find the parent on each world read, so the owner must outlive this transform.
    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    // The w component comes first, making this the identity rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace eng
