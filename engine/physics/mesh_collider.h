#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

class btBvhTriangleMeshShape;
class btScaledBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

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

    std::size_t TriangleCount() const { return indices_.size() / 3; }

protected:
    btCollisionShape* Shape() override;
    void ApplyScale(glm::vec3 scale) override;
    void CompleteHit(glm::vec3 origin, glm::vec3 direction, bool sphere, int triangleIndex,
                     RaycastHit& hit) const override;

private:
    // Drops the triangle data; the shape that read it must be gone already.
    void Clear();

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uv0_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
    std::unique_ptr<btScaledBvhTriangleMeshShape> shape_;
};

}  // namespace eng
