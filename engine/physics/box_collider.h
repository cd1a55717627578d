#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

class btBoxShape;

namespace eng {

// A box in the object's local space, scaled with the object.
class BoxCollider : public Collider {
public:
    BoxCollider();
    ~BoxCollider() override;

    // Edge lengths before the object's scale; negative ones count by their size.
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);

protected:
    btCollisionShape* Shape() override;
    void ApplyScale(glm::vec3 scale) override;
    glm::vec3 ShapeOffset() const override { return center_; }

private:
    std::unique_ptr<btBoxShape> shape_;
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace eng
