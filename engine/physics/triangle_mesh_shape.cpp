/*
 * Turns a mesh into a shared collision tree: the mesh is checked first, then its data is copied,
 * then Bullet's triangle array and tree are built over the copies. Each stage points into the one
 * before it.
 */
#include "engine/physics/triangle_mesh_shape.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <numeric>

#include "engine/gfx/mesh.h"

namespace eng {
namespace {

std::string NonFinitePosition(const std::vector<glm::vec3>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 p = positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return "position " + std::to_string(i) + " is not finite";
        }
    }
    return {};
}

}  // namespace

TriangleMeshShape::~TriangleMeshShape() = default;

std::shared_ptr<const TriangleMeshShape> TriangleMeshShape::Build(const Mesh& mesh, std::string& fault) {
    fault = mesh.Fault();
    if (fault.empty()) fault = NonFinitePosition(mesh.Positions());
    if (!fault.empty() || mesh.Positions().empty()) return nullptr;

    std::shared_ptr<TriangleMeshShape> shape(new TriangleMeshShape());
    shape->positions_ = mesh.Positions();
    shape->uv0_ = mesh.Uv0();
    // Without indices, each three positions in a row form a triangle: six positions get indices 0
    // to 5, so two triangles.
    if (mesh.Indices().empty()) {
        shape->indices_.resize(shape->positions_.size());
        std::iota(shape->indices_.begin(), shape->indices_.end(), 0);
    } else {
        shape->indices_.assign(mesh.Indices().begin(), mesh.Indices().end());
    }
    // Bullet keeps these pointers instead of copying, so neither vector may be resized from here
    // on. The strides are in bytes: three ints per triangle, one vec3 per position.
    shape->triangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape->TriangleCount()), shape->indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(shape->positions_.size()), &shape->positions_.front().x, static_cast<int>(sizeof(glm::vec3)));
    shape->tree_ = std::make_unique<btBvhTriangleMeshShape>(shape->triangles_.get(), true);
    return shape;
}

}  // namespace eng
