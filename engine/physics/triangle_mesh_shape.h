#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace eng {

class Mesh;

// A snapshot of a mesh's triangles with its bounding-volume tree, built once and shared by
// every MeshCollider given it: the tree is most of the cost of a collider, and colliders of
// one pose need only one.
class TriangleMeshShape {
public:
    // Null, with the fault (empty when the mesh merely has no triangles) written to fault.
    static std::shared_ptr<const TriangleMeshShape> Build(const Mesh& mesh, std::string& fault);

    TriangleMeshShape(const TriangleMeshShape&) = delete;
    TriangleMeshShape& operator=(const TriangleMeshShape&) = delete;
    ~TriangleMeshShape();

    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    // Empty when the mesh had no texture coordinates.
    const std::vector<glm::vec2>& Uv0() const { return uv0_; }
    const std::vector<int>& Indices() const { return indices_; }
    // Bullet's tree; it only reads it, through the scaled shape of each collider.
    btBvhTriangleMeshShape& Tree() const { return *tree_; }

private:
    TriangleMeshShape() = default;

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> uv0_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace eng
