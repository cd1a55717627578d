#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

class btSphereShape;

namespace eng {

// A sphere in the object's local space; its radius grows with the object's largest scale axis.
class SphereCollider : public Collider {
public:
    SphereCollider();
    ~SphereCollider() override;

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);

protected:
    btCollisionShape* Shape() override;
    void ApplyScale(glm::vec3 scale) override;
    glm::vec3 ShapeOffset() const override { return center_; }

private:
    std::unique_ptr<btSphereShape> shape_;
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace eng
