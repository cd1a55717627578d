#pragma once

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

class btCollisionObject;
class btCollisionShape;

namespace eng {

class PhysicsWorld;
struct RaycastHit;

// A shape of the scene's physics world. Solid colliders are what rays and sphere casts hit;
// a trigger collider is a volume that reports what enters and leaves it (ITriggerListener)
// and is passed through by casts. The collider takes its layer from its object and follows
// the object's world placement and scale; disabled, inactive or destroyed it leaves the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;

    // The shape in its own frame; null while there is nothing to hit.
    virtual btCollisionShape* Shape() = 0;
    // Fits the shape to the object's world scale (never zero on any axis).
    virtual void ApplyScale(glm::vec3 scale) = 0;
    // Where the shape's frame sits in the object's local space.
    virtual glm::vec3 ShapeOffset() const { return glm::vec3(0.0f); }
    // Adds what only the shape knows to a hit the world found on it: the ray or sphere cast
    // started at origin along the unit direction.
    virtual void CompleteHit(glm::vec3 origin, glm::vec3 direction, bool sphere, int triangleIndex,
                             RaycastHit& hit) const;

    // To be called when Shape() returns another shape or the shape's size changed.
    void ShapeChanged();

    // The placement last given to the world: the shape frame's rotation and position, and the
    // object's world scale.
    glm::quat PlacedRotation() const { return rotation_; }
    glm::vec3 PlacedPosition() const { return position_; }
    glm::vec3 PlacedScale() const { return scale_; }

private:
    friend class PhysicsWorld;

    // Brings layer, placement and scale up to date; true when the placement changed.
    bool Sync();

    std::unique_ptr<btCollisionObject> body_;
    PhysicsWorld* world_ = nullptr;
    glm::mat4 placedMatrix_{1.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position_{0.0f};
    glm::vec3 scale_{1.0f};
    // Registration order in the world: orders trigger events the same way on every run.
    std::uint64_t order_ = 0;
    std::uint32_t layerBit_ = 0;
    bool isTrigger_ = false;
    bool inWorld_ = false;
    bool inBullet_ = false;
    bool placed_ = false;
};

}  // namespace eng
