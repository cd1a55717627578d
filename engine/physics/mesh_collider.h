#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/triangle_mesh_shape.h"

class btScaledBvhTriangleMeshShape;

namespace eng {

class Mesh;

// Collides with a snapshot of a mesh's triangles, e.g. a deformed pose baked for painting.
// Triangles are hit from both sides, and a hit reports the texture coordinate interpolated
// from its triangle's uv0.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Copies the mesh's positions, uv0 and triangles; later changes to the mesh are not seen
    // until the next call. An empty mesh leaves nothing to hit; so does a faulty one, which is
    // logged. Returns whether there is something to hit.
    bool SetMesh(const Mesh& mesh);
    // Collides with a shape that other colliders may share; null leaves nothing to hit.
    void SetShape(std::shared_ptr<const TriangleMeshShape> shape);
    // What SetMesh built or SetShape was given; null when there is nothing to hit.
    const std::shared_ptr<const TriangleMeshShape>& GetShape() const { return triangles_; }

    std::size_t TriangleCount() const { return triangles_ ? triangles_->TriangleCount() : 0; }

protected:
    btCollisionShape* Shape() override;
    void ApplyScale(glm::vec3 scale) override;
    void CompleteHit(glm::vec3 origin, glm::vec3 direction, bool sphere, int triangleIndex,
                     RaycastHit& hit) const override;

private:
    std::shared_ptr<const TriangleMeshShape> triangles_;
    // This collider's scale over the shared tree.
    std::unique_ptr<btScaledBvhTriangleMeshShape> shape_;
};

}  // namespace eng
